/*
 * Runs the ball's side of a battle: a reset prepares the road and ball, a routine tied to the
 * music releases the ball, and each landing is turned into points. The score and its text go
 * through the controller found in gameController, while perfectCount is kept here. The release
 * waits on both roadReady, set by the reset, and the music time, so the two may arrive in either
 * order.
 */
#include "modes/action/ball/game/GlimberGameManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "frame/pool/Pool.h"
#include "frame/ui/effects/RoundRingEffect.h"
#include "frame/views/Boosts.h"
#include "modes/action/ball/chart/GlimberMusicController.h"
#include "modes/action/ball/game/GlimberGameController.h"
#include "modes/action/ball/road/LevelGenerator.h"
#include "modes/action/ball/theme/GameTheme.h"
#include "modes/action/ball/world/Player.h"

namespace game {

void GlimberGameManager::Awake() { ins = engine::Handle<GlimberGameManager>(this); }

void GlimberGameManager::OnDestroy() {
  // Clears the shared handle only while it still points here, so a manager that woke later keeps
  // its place.
  if (ins.get() == this) ins = {};
}

void GlimberGameManager::Reset() {
  score = 0;
  perfectCount = 0;
  isRevival = false;
  star = 0;
  round = 1;
  revivalTime = 0;
  if (LevelGenerator* road = levelGenerator.get()) {
    road->Init();
    roadReady = true;
  }
  if (Player* p = player.get()) p->Reset();
  if (GameTheme* theme = gameTheme.get()) theme->RandomTheme();
}

void GlimberGameManager::InitGame() { Reset(); }

void GlimberGameManager::Replay() { Reset(); }

void GlimberGameManager::StartGame() {
  // A resume calls this again, so the earlier routine is stopped first; otherwise two could wait
  // and both would start the ball.
  StopRoutine(moving_);
  moving_ = StartRoutine(MovingRoutine());
}

engine::Routine GlimberGameManager::MovingRoutine() {
  Glimber::GlimberGameController* c = gameController.get();
  MusicController* music = c ? c->musicController.get() : nullptr;
  if (!music) co_return;
  // Playback starts before the wait, because the wait below reads the music time.
  music->PlayMusic();
  const engine::Handle<Glimber::GlimberGameController> controller(c);
  const engine::Handle<GlimberGameManager> self(this);
  // A controller or manager that has gone ends the wait instead of leaving it pending forever; the
  // check after it then returns without touching the player.
  engine::Until passed([controller, self] {
    Glimber::GlimberGameController* live = controller.get();
    const Glimber::GlimberMusicController* m = live ? live->glimberMusic() : nullptr;
    if (!live || !self) return true;
    const float start = m && m->glimberData ? m->glimberData->startTime : 0;
    return self->roadReady && live->MusicTime() > start;
  });
  co_await passed;
  if (!controller || !self) co_return;
  if (Player* p = player.get()) p->StartMoving();
}

BonusState GlimberGameManager::RatingFor(float distance) {
  // The limits are inclusive and tested from the smallest up: 0.6 is PERFECT, 0.7 is GOOD, 1.3 is
  // BAD.
  if (distance <= DnbGameConfig::perfectDistance) return BonusState::PERFECT;
  if (distance <= DnbGameConfig::goodDistance) return BonusState::GOOD;
  if (distance <= DnbGameConfig::coolDistance) return BonusState::COOL;
  return BonusState::BAD;
}

void GlimberGameManager::AddScore(float distance) {
  if (Pool* rings = roundRingPool.get()) {
    engine::GameObject* ring = rings->GetItem();
    if (auto* effect = ring ? ring->GetComponent<RoundRingEffect>() : nullptr) {
      const GameTheme* theme = gameTheme.get();
      effect->Init(*rings, theme ? GameTheme::GetColor(theme->currentGameColor, -1) : engine::Color::white());
    }
  }
  const BonusState rating = RatingFor(distance);
  if (rating == BonusState::PERFECT) ++perfectCount;
  Glimber::GlimberGameController* c = gameController.get();
  // The ring and the perfect count come before this check, so they do not depend on a controller.
  if (!c) return;
  c->updateScore(c->score + c->GetScoreTouchedBonus(rating));
  c->PlayBoxTouchedEffectTextByState(rating);
}

}  // namespace game
