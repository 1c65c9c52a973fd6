/*
 * Turns shake text and zoom or position numbers into plain values, keeping no state, so calls may
 * come in any order. Shake text is split at its first comma, and each half is trimmed and parsed
 * as a view into the caller's text. The zoom functions return nullopt instead of a size or scale
 * that is not finite.
 */
#include "battle/camera/CameraRules.h"

#include <charconv>
#include <cmath>

#include "frame/views/BeatLength.h"
#include "engine/core/Log.h"

namespace game {
namespace {

std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

// A part that does not parse completely counts as 0; a non-finite one too, with a warning.
float ParsePart(std::string_view part, std::string_view spec) {
  part = Trim(part);
  // from_chars takes a leading minus but not a plus, so "+0.5" needs its sign removed first.
  if (!part.empty() && part.front() == '+') part.remove_prefix(1);
  if (part.empty()) return 0;
  float value = 0;
  const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
  // Trailing text rejects the whole part: "0.5s" stops at the "s" and gives 0, not 0.5.
  if (ec != std::errc{} || end != part.data() + part.size()) return 0;
  if (!std::isfinite(value)) {
    engine::Log().warn("Shake spec '{}': a non-finite part counts as 0", spec);
    return 0;
  }
  return value;
}

}  // namespace

ShakeSpec ParseShakeSpec(std::string_view spec) {
  const auto comma = spec.find(',');
  const std::string_view first = spec.substr(0, comma);
  // Without a comma "0.5" gives {0.5, 0}; in "1,2,3" the second part is "2,3", which does not
  // parse completely and gives 0.
  const std::string_view second = comma == std::string_view::npos ? std::string_view{} : spec.substr(comma + 1);
  return {ParsePart(first, spec), ParsePart(second, spec)};
}

std::optional<float> CameraZoomSize(float baseSize, float zoom) {
  if (!std::isfinite(baseSize) || !std::isfinite(zoom) || zoom <= -1) return std::nullopt;
  const float size = baseSize / (zoom + 1);
  if (!std::isfinite(size) || !(size > 0)) return std::nullopt;
  return size;
}

std::optional<float> MapZoomScale(float baseScale, float zoom) {
  if (!std::isfinite(baseScale) || !std::isfinite(zoom)) return std::nullopt;
  const float z = zoom + 1;
  // A z of 0 takes the first branch, so nothing divides by zero. With base 2, zoom 0.5 gives 3,
  // and zoom -3 gives z = -2 and scale 1.
  const float scale = z >= 0 ? z * baseScale : -baseScale / z;
  if (!std::isfinite(scale)) return std::nullopt;
  return scale;
}

std::string ShakeTweenId(int target, ShakeKind kind) {
  const char* name = kind == ShakeKind::Position ? "position" : kind == ShakeKind::Rotation ? "rotation" : "scale";
  return "ScreenShake" + std::to_string(target) + name;
}

StageTarget StageTargetFor(float stageX, float stageY, float pointX, float pointY) {
  return {stageX - pointX, pointY == 0 ? 0.0f : stageY - pointY};
}

double OpeningZoomSeconds(int bpm) { return 2.5 * BeatLength(bpm); }

bool LookAheadAllowed(float now, float lastChange, float minTime, float nextHeight, float height,
                      float minDistance) {
  return now - lastChange > minTime && nextHeight - height > minDistance;
}

}  // namespace game
