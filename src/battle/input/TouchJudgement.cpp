/*
 * Rates a press by its distance to the line and, separately, works out its clock offset and
 * formats it as text.
 */
#include "battle/input/TouchJudgement.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "frame/config/GameConfig.h"

namespace game {

float TouchSpeedRatio(float boxSpeed, float baseBoxSpeed) {
  // The negated test also sends a NaN base speed to 1.
  if (!(baseBoxSpeed > 0)) return 1.0f;
  return std::min(GameConfig::maxTouchAreaScale, boxSpeed / baseBoxSpeed);
}

BonusState RateTouchDistance(float distance, float ratio) {
  // At ratio 1.2 PERFECT ends at 0.6 and GOOD at 0.9, so -0.7 rates GOOD; a NaN distance fails
  // each test and rates BAD.
  const float d = std::fabs(distance);
  if (d <= kPerfectRange * ratio) return BonusState::PERFECT;
  if (d <= kGoodRange * ratio) return BonusState::GOOD;
  if (d <= kCoolRange * ratio) return BonusState::COOL;
  return BonusState::BAD;
}

double NoteTimingOffset(double musicTime, double noteStartTime, double noteDelayMs) {
  const double lineTime = noteStartTime + static_cast<double>(GameConfig::musicDelay) +
                          static_cast<double>(GameConfig::touchTimingOffset) + noteDelayMs / 1000.0;
  return musicTime - lineTime;
}

std::string TimingOffsetText(double offsetSeconds) {
  if (!std::isfinite(offsetSeconds)) return "0ms";
  // 0.0123456 s is 1234.56 steps, cut to 1234 and shown as 12.34ms.
  const double steps = offsetSeconds * 100000.0;
  const double nudge = steps >= 0 ? 1e-6 : -1e-6;
  const double truncated = std::trunc(steps + nudge);
  return fmt::format("{}ms", static_cast<float>(truncated / 100.0));
}

}  // namespace game
