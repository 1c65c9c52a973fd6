#include "battle/hud/HudRules.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "frame/util/TextUtils.h"

namespace game {

std::string FormatOneDecimal(float value) {
  if (!std::isfinite(value)) return "0";
  // Rounded from the float's own decimal digits (1.05f is 1.0499999...: it shows "1.1").
  const std::string digits = fmt::format("{:.7g}", value);
  double decimal = value;
  std::from_chars(digits.data(), digits.data() + digits.size(), decimal);
  const double tenths = std::round(decimal * 10.0);  // half away from zero
  if (tenths == 0) return "0";
  if (std::fmod(tenths, 10.0) == 0) return fmt::format("{:.0f}", tenths / 10.0);
  return fmt::format("{:.1f}", tenths / 10.0);
}

std::string FormatScoreInfo(const ScoreInfo& info) {
  return fmt::format("{} | {} | Speed:x{}\n Score:{} | Misses:{} | Accuracy:{}%", info.singer, info.songName,
                     FormatOneDecimal(info.speedRate), TextUtils::FormatNumber(info.score), info.misses,
                     info.accuracy);
}

ReplayPanelChoice ChooseReplayPanel(const ReplayPanelInputs& in) {
  if (!in.plainShownThisRun && in.freeReplayPlayCount >= in.gamePlayCount) return {ReplayPanel::Plain, true};
  if (in.musicTime <= in.freeRevivalTime) return {ReplayPanel::Plain, true};
  if (in.rewardedInterstitialReady && in.replayDialogType == 0) return {ReplayPanel::Automatic, false};
  return {ReplayPanel::Plain, false};
}

TimeBarReading ReadTimeBar(double playTime, float startTime, float endTime, double clipLength) {
  const double t = playTime - startTime;
  const double end = endTime > 0 ? std::min<double>(endTime, clipLength) : clipLength;
  const double length = end - startTime;
  TimeBarReading reading;
  reading.elapsed = static_cast<float>(std::trunc(t * 10.0) / 10.0);
  if (!(length > 0) || !std::isfinite(t)) return reading;
  // Before the start and past the end the bar rests at its ends.
  const double played = std::clamp(t, 0.0, length);
  reading.slider = static_cast<float>(played / length);
  // A hair below a whole second counts as that second (float start times).
  reading.secondsLeft = static_cast<int>(std::ceil(length - played - 1e-6));
  return reading;
}

}  // namespace game
