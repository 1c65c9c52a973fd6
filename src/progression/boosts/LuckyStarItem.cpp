/*
 * Drops a star down the lanes and, once it is tapped, flies it to the health bar. Tick counts
 * beats and picks the next lane, ChangeLane only sets a sideways speed and a target, and Update
 * carries the movement out frame by frame. Start adds the object to the music controller and
 * OnDestroy takes it off again. A star that falls past kEndY ends and can be reused.
 */
#include "progression/boosts/LuckyStarItem.h"

#include "battle/controller/GameController.h"
#include "battle/controller/GameScene.h"
#include "battle/music/MusicController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "progression/boosts/LuckyItemPlacement.h"

namespace game {

namespace {

// Prefers the x of the battle's own lane anchor; without a battle, with an index outside the list
// or with an empty anchor, the fixed layout decides.
float LaneX(int lane) {
  const GameController* battle = GameController::THIS.get();
  if (battle && lane >= 0 && static_cast<std::size_t>(lane) < battle->defaulBoxPos.size())
    if (const engine::GameObject* anchor = battle->defaulBoxPos[static_cast<std::size_t>(lane)].get())
      return anchor->transform().position().x;
  return BattleLayout::LaneX(lane);
}

float NoteSpeed() {
  const GameController* battle = GameController::THIS.get();
  return battle ? battle->boxSpeed : 0.0f;
}

}  // namespace

int LuckyStarItem::NextLane(int lane, bool coin) {
  // The outer lanes have a single neighbour, so the coin is ignored there. A lane outside the
  // range is pulled back inside: -1 gives 1 and 5 gives 2.
  if (lane <= 0) return 1;
  if (lane >= 3) return 2;
  return coin ? lane + 1 : lane - 1;
}

void LuckyStarItem::Start() {
  if (GameController* battle = GameController::THIS.get())
    if (MusicController* music = battle->musicController.get()) {
      music->Add(&gameObject());
      listening_ = true;
    }
}

void LuckyStarItem::OnDestroy() {
  StopTweens();
  if (!listening_) return;
  // Looked up again instead of remembered from Start, since the battle or its music may be gone
  // before the star.
  if (GameController* battle = GameController::THIS.get())
    if (MusicController* music = battle->musicController.get()) music->Remove(&gameObject());
}

void LuckyStarItem::StopTweens() {
  engine::tween::Kill(engine::TweenId(gameObject()));
}

void LuckyStarItem::Init(const LuckyItemInfo& itemInfo) {
  StopTweens();
  LuckyItem::Init(itemInfo);
  beatCounter = 0;
  lane = engine::Rng().Range(0, 4);
  targetX = LaneX(lane);
  // The note speed is read once per start, so a later change does not affect a star already
  // falling. At note speed 5 and rate 2 it moves at -10 units per second.
  velocity = {0, -NoteSpeed() * speedRate, 0};
  transform().SetPosition({targetX, defaultPosY, 0});
  transform().SetLocalScale({1, 1, 1});
  if (auto* r = gameObject().GetComponentInChildren<engine::SpriteRenderer>(true)) r->SetAlpha(1);
}

void LuckyStarItem::Update() {
  // Runs before the started check because a tapped star is no longer started but still needs its
  // expiry noticed.
  LuckyItem::Update();
  if (!started) return;
  const float dt = engine::GameTime().deltaTime;
  engine::Vec3 p = transform().position();
  p = {p.x + velocity.x * dt, p.y + velocity.y * dt, p.z + velocity.z * dt};
  // The test depends on direction because a frame can step past the lane: from x 0.98 at speed 3
  // with dt 0.02 the star reaches 1.04 and is put back on a target of 1.
  if ((velocity.x > 0 && p.x >= targetX) || (velocity.x < 0 && p.x < targetX)) {
    p.x = targetX;
    velocity.x = 0;
    velocity.z = 0;
  }
  transform().SetPosition(p);
  if (p.y < kEndY) End();
}

void LuckyStarItem::Tick(int) {
  if (!started) return;
  // With numBpmChangeLane 4, three beats only count and the fourth moves the star; at 1 or less it
  // moves on each beat.
  if (++beatCounter < info.numBpmChangeLane) return;
  beatCounter = 0;
  ChangeLane(NextLane(lane, engine::Rng().Range(0, 2) == 1));
}

void LuckyStarItem::ChangeLane(int newLane) {
  // The direction comes from lane numbers, so lane x must grow with the index; otherwise Update
  // would see the target as already passed and the star would jump there.
  velocity.x = newLane > lane ? speedChangeLane : newLane < lane ? -speedChangeLane : 0;
  // Updated at the start of the hop, so the next choice counts from the lane being headed for,
  // even if the star has not arrived.
  lane = newLane;
  targetX = LaneX(newLane);
}

void LuckyStarItem::OnActivate() {
  if (activating) return;
  // Makes Update and Tick leave the position alone, so they do not work against the flight below.
  started = false;
  const engine::Vec3 to = LuckyItemPlacement::BesideHealthBar(gameMode == GameMode::Challenge ? 0.8f : 0.0f, 110.0f);
  const engine::Handle<LuckyStarItem> self(this);
  engine::tween::Move(transform(), to, 0.5f);
  // The pulse waits for the shrink to 0.5 to finish, as it changes the same scale. The handle
  // covers a star destroyed during the flight.
  engine::tween::Scale(transform(), 0.5f, 0.5f).OnComplete([self] {
    LuckyStarItem* star = self.get();
    if (!star) return;
    LuckyItemPlacement::Pulse(star->transform());
  });
  LuckyItemPlacement::PlaySound(activateSoundEff);
  // The active time starts at the tap, so the 0.5 s flight counts towards it.
  LuckyItem::OnActivate();
}

void LuckyStarItem::OnFinishActivating() {
  StopTweens();
  gameObject().SetActive(false);
}

}  // namespace game
