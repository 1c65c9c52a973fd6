/*
 * Turns counters and speeds into points, percentages and damage without keeping state. Accuracy
 * and PerfectPercent both cut to two decimals, and TopPercent takes two such percentages, so a
 * change in the rounding can shift the top percent as well.
 */
#include "battle/score/ScoreRules.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

// The original rules compute in single precision and cut off after two decimals; doing the
// same keeps 66.666... at 66.66 rather than rounding it up.
float TruncHundredths(double ratio) { return static_cast<float>(std::trunc(ratio * 10000.0) / 100.0); }

}  // namespace

int TouchedBonus(BonusState rating, int hitCount) {
  constexpr int kPerfect = 3, kGood = 2, kCool = 1;
  switch (rating) {
    case BonusState::PERFECT: return hitCount + kPerfect - 1;
    case BonusState::GOOD: return kGood;
    case BonusState::COOL: return kCool;
    default: return 0;
  }
}

int BonusBySpeed(float boxSpeed, float baseBoxSpeed) {
  return static_cast<int>(std::floor(std::max(0.0f, boxSpeed - baseBoxSpeed)));
}

// Unlike BonusBySpeed this isn't floored at 0: a speed of 1.25 gives 2, while 0.75 gives -2.
int BonusByGameSpeed(float gameSpeed) { return static_cast<int>(std::trunc((gameSpeed - 1) * 10)); }

float Accuracy(const PlayCounts& c) {
  const int n = c.perfect + c.good + c.cool + c.bad + c.miss;
  if (n <= 0) return 100;
  const double weighted = c.perfect + 0.75 * c.good + 0.5 * c.cool + 0.25 * c.bad;
  return TruncHundredths(weighted / n);
}

float PerfectPercent(int perfect, int passedPlayerNotes) {
  if (passedPlayerNotes <= 0) return 0;
  return TruncHundredths(static_cast<double>(perfect) / passedPlayerNotes);
}

// Lower is better: 70 accuracy with 40 perfect gives 200 - 140 - 20 = 40. A flawless play computes
// -50 and is clamped to 1.
int TopPercent(float accuracy, float perfectPercent) {
  const double top = std::trunc(200.0 - 2.0 * accuracy - 0.5 * perfectPercent);
  return static_cast<int>(std::clamp(top, 1.0, 99.0));
}

// Only exactly -1 means not set, so a configured 0 is kept.
float MissDamage(float configured, float fallback) { return configured == -1 ? fallback : configured; }

float WrongPressDamage(float configured, float mapValue, float fallback) {
  if (configured != -1) return configured;
  return mapValue != -1 ? mapValue : fallback;
}

}  // namespace game
