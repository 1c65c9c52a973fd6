// Score, counters, misses, wrong presses and the health they cost.
#include <cmath>

#include "battle/controller/GameController.h"
#include "battle/health/HealthBar.h"
#include "battle/music/MusicController.h"
#include "battle/music/MusicPlayer.h"
#include "battle/notes/BoxBase.h"
#include "battle/score/ScoreRules.h"
#include "engine/core/Transform.h"
#include "engine/core/Log.h"
#include "frame/config/GameConfig.h"
#include "frame/views/Boosts.h"
#include "frame/views/characters/Character.h"
#include "songdata/maps/MapData.h"

namespace game {

// The boosted points are cut toward zero: 35 points at a boost of 1.5 give 52.5 and add 52. With
// no lucky item view the points are added unchanged.
void GameController::AddScore(int points) {
  if (LuckyItemManagerView* lucky = LuckyItemManagerView::ins.get())
    points = static_cast<int>(std::trunc(points * lucky->GetScoreBoost()));
  updateScore(score + points);
}

// Sets the total rather than adding to it, and keeps the controller, the play session and the
// display on the same number.
void GameController::updateScore(int newScore) {
  score = newScore;
  playSession_->score = score;
  UpdateScoreInfo();
}

int GameController::GetScoreTouchedBonus(BonusState rating) const { return TouchedBonus(rating, hitCount); }

int GameController::GetScoreBonusBySpeed() const { return BonusBySpeed(boxSpeed, baseBoxSpeed); }

int GameController::GetScoreBonusByGameSpeed() const { return BonusByGameSpeed(gameSpeed); }

void GameController::countBoxPass(bool isPlayer) {
  ++numBoxPassed;
  if (isPlayer) ++numPlayerBoxPassed;
}

// Any rating other than PERFECT, GOOD or COOL counts as bad, yet still extends hitCount.
// GetScoreTouchedBonus reads hitCount, so asking for the bonus before or after this call uses a
// different streak.
void GameController::CountRating(BonusState rating) {
  switch (rating) {
    case BonusState::PERFECT: ++perfectCount; break;
    case BonusState::GOOD: ++goodCount; break;
    case BonusState::COOL: ++coolCount; break;
    default: ++badCount; break;
  }
  ++hitCount;
  playSession_->coolCount = coolCount;
  playSession_->goodCount = goodCount;
  playSession_->perfectCount = perfectCount;
}

float GameController::GetAccuracy() const {
  return Accuracy({perfectCount, goodCount, coolCount, badCount, missCount});
}

// Measured against the player's own passed boxes from countBoxPass, not against all boxes.
float GameController::GetPerfectPercent() const { return PerfectPercent(perfectCount, numPlayerBoxPassed); }

int GameController::GetTopPercent() const { return TopPercent(GetAccuracy(), GetPerfectPercent()); }

// Without a map the values come from a default MapDataConfig, and -1 replaces the map's own
// wrong-press damage. GameConfig::missDamage is the fallback given to both damage rules.
void GameController::ApplyDifficultyConfig(DifficultMode difficulty) {
  hpBonusByLongNoteRatio_ = GameConfig::longNoteHealthBonusRatio;
  const MapData* map = mapData.get();
  const MapDataConfig config = map ? map->mapDataConfig : MapDataConfig{};
  const MapDataConfig::Values v = config.For(difficulty);
  heroDamageReceivedRatio = v.heroDamageReceivedRatio;
  minTimeBetweenTwoNote = v.minTimeBetweenTwoNote;
  minTimeBetweenTwoSpecialNote = v.minTimeBetweenTwoSpecialNote;
  maxHealth = v.maxHealth;
  const float fallback = static_cast<float>(GameConfig::missDamage);
  damageReceivedWhenMissNote_ = MissDamage(v.damageReceivedWhenMissNote, fallback);
  damageReceivedWhenPressWrongNote = WrongPressDamage(
      v.damageReceivedWhenPressWrongNote, map ? static_cast<float>(map->hpReduceWhenPressWrong) : -1.0f, fallback);
}

// The reason is stored before the damage, so code reacting to the health drop already reads
// MISS_NOTE.
void GameController::MissNote(int lane, int damage) {
  preGameOverReason = LossCause::MISS_NOTE;
  ApplyMiss(lane, damage);
}

// Shared by missed notes and wrong presses. The miss is counted and the streak ends even when
// DecreaseHP refuses the damage, for instance under notDie. Listeners run last and see the new
// missCount and a hitCount of 0.
void GameController::ApplyMiss(int lane, int damage) {
  DecreaseHP(static_cast<float>(damage), 0);
  if (MapData* map = mapData.get())
    if (Character* player = map->myPlayer.get()) player->MissNote(lane);
  if (MusicController* music = musicController.get())
    if (MusicPlayer* player = music->musicPlayer.get()) player->SetVolume(true, 0);
  ++missCount;
  playSession_->missCount = missCount;
  UpdateScoreInfo();
  hitCount = 0;
  onMissOrWrongTapBox.Invoke(nullptr);
}

// The touch animation plays even for a forgiven press, but GhostTap or the lucky item then returns
// before health, missCount or the streak change.
void GameController::MissPressButton(int lane, bool downToUp) {
  PlayTouchAnim(lane, downToUp);
  const LuckyItemManagerView* lucky = LuckyItemManagerView::ins.get();
  if (ActiveBoosts::GhostTap || (lucky && lucky->IsNotLoseHpWhenTouchWrong())) return;
  // The fraction is dropped: 2.9 costs 2, and 0.9 costs no health but still counts as a miss.
  ApplyMiss(lane, static_cast<int>(std::trunc(damageReceivedWhenPressWrongNote)));
  wrongTouchedLane = lane;
  preGameOverReason = LossCause::WRONG_NOTE;
}

void GameController::DecreaseHP(float amount, float minRemain) {
  // A NaN or infinite amount would spoil the health value for good, so it is dropped before it
  // reaches the bar.
  if (!std::isfinite(amount)) {
    engine::Log().warn("Game: ignored a non-finite damage ({})", amount);
    return;
  }
  LuckyItemManagerView* lucky = LuckyItemManagerView::ins.get();
  // Any of these protections also skips the lucky star below, which is only generated for damage
  // above 0 that got this far.
  if (notDie || IsUnDying() || (lucky && lucky->IsNotLoseHpWhenMissNote())) return;
  if (HealthBar* bar = healthBar.get()) bar->Decrease(amount, minRemain);
  if (amount > 0 && lucky) lucky->GenerateLuckyItem(LuckyItemType::LuckyStar);
}

bool GameController::IsUnDying() const { return MusicTime() < unDyingUntil; }

// A player's note heals 1; an opponent's note costs enemyDamage times the difficulty's ratio, so 4
// at 0.5 takes 2, with the map's minimum passed as the floor. This goes to the bar directly, so
// the protections and lucky star of DecreaseHP do not apply.
void GameController::HandleTouchSuccessNote(BoxBase& note) {
  HealthBar* bar = healthBar.get();
  if (!bar) return;
  if (!note.isOpponent) {
    bar->Increase(1);
    return;
  }
  const MapData* map = mapData.get();
  if (map && map->enemyDamage > 0)
    bar->Decrease(map->enemyDamage * heroDamageReceivedRatio, static_cast<float>(map->minHPRemainWhenEnemyDamage));
}

// The boost is spent only once an item has been requested; with no lucky item view it stays active
// for a later call.
void GameController::GenerateLuckyStarItem() {
  LuckyItemManagerView* lucky = LuckyItemManagerView::ins.get();
  if (!ActiveBoosts::LuckyStar || !lucky) return;
  lucky->GenerateLuckyItem(LuckyItemType::LuckyStarItemBoost);
  ActiveBoosts::LuckyStar = false;
}

}  // namespace game
