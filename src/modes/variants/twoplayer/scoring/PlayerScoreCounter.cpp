/*
 * Keeps one player's running totals as hits and misses come in. AddJudgement turns a rating into
 * points, scales them by the multiplier and adds the rounded result to the score; AddMiss ends the
 * streak and leaves the score alone. Both share the combo, which feeds the bonus of the next
 * perfect hit.
 */
#include "modes/variants/twoplayer/scoring/PlayerScoreCounter.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "battle/controller/GameController.h"
#include "frame/config/GameConfig.h"
#include "platform/text/Uuid.h"

namespace game {

// Splits off the floor, then looks at the rest: 7.5 gives 7 and 0.5, and 7 is odd, so 8. Negative
// values work too, as floor goes down: -2.5 gives -3 and 0.5, so -2.
int RoundHalfToEven(double value) {
  const double down = std::floor(value);
  const double rest = value - down;
  double out = rest > 0.5 ? down + 1 : down;
  if (rest == 0.5) out = std::fmod(down, 2.0) == 0 ? down : down + 1;
  return static_cast<int>(out);
}

PlayerScoreCounter::PlayerScoreCounter(std::string name, std::string tag, int totalUnits, int noteCount,
                                       engine::SpritePtr icon, float multiplier)
    : id_(platform::NewUuid()),
      name_(std::move(name)),
      tag_(std::move(tag)),
      icon_(std::move(icon)),
      totalUnits_(totalUnits),
      noteCount_(noteCount),
      noteScore_(totalUnits > 0 ? static_cast<float>(GameConfig::playerScoreBase) / static_cast<float>(totalUnits) : 0.f),
      multiplier_(multiplier) {}

// The combo rises before the points are worked out, so the first perfect after a miss already
// earns a bonus of 1 if the cap allows it. It rises by one per call, however many notes `touched`
// stands for.
void PlayerScoreCounter::AddJudgement(int touched, BonusState rating) {
  hit_ += touched;
  combo_ += 1;
  int points = 0;
  switch (rating) {
    case BonusState::PERFECT:
      ++perfect_;
      points = GameController::SCORE_TOUCHED_PERFECT + std::clamp(combo_, 0, GameConfig::perfectStreakBonusCap);
      break;
    case BonusState::GOOD:
      ++good_;
      points = GameController::SCORE_TOUCHED_GOOD;
      break;
    case BonusState::COOL:
      ++cool_;
      points = GameController::SCORE_TOUCHED_COOL;
      break;
    case BonusState::BAD:  // a bad hit earns the cool points
      ++bad_;
      points = GameController::SCORE_TOUCHED_COOL;
      break;
  }
  score_ += RoundHalfToEven(static_cast<double>(multiplier_) * points);
}

void PlayerScoreCounter::AddMiss() {
  combo_ = 0;
  ++miss_;
  --hit_;
}

std::string PlayerScoreCounter::ToString() const {
  return fmt::format("miss: {}, hit: {}, perfect: {}, total notes: {}, note score: {}", miss_, hit_, perfect_,
                     totalUnits_, noteScore_);
}

}  // namespace game
