/*
 * Turns numbers and seconds into display text and answers two small name checks, keeping no state
 * between calls.
 */
#include "frame/util/MiscUtils.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/anim/Animator.h"

namespace game {

bool MiscUtils::HasAnimatorParameter(std::string_view name, const engine::Animator* animator) {
  return animator && animator->HasParameter(name);
}

std::string MiscUtils::FormatNumber(double value) {
  if (!std::isfinite(value)) return "0";
  const double rounded = std::round(value);  // half away from zero
  // For -0.4 the rounded value is negative zero, which is not below 0, so the text is "0" with no
  // sign.
  const bool negative = rounded < 0;
  std::string digits = fmt::format("{:.0f}", std::fabs(rounded));
  std::string out;
  const int n = static_cast<int>(digits.size());
  for (int i = 0; i < n; ++i) {
    // A comma goes where the digits still to come are a multiple of three: 1234567 (n = 7) gets
    // one at i = 1 and i = 4. Without i > 0, "123" would become ",123".
    if (i > 0 && (n - i) % 3 == 0) out.push_back(',');
    out.push_back(digits[static_cast<std::size_t>(i)]);
  }
  return negative && rounded != 0 ? "-" + out : out;
}

std::string MiscUtils::FormatClock(int seconds) {
  const int s = std::max(0, seconds);
  // 90061 s gives d = 1, then 3661 / 3600 = 1 h, 61 / 60 = 1 m and r = 1.
  const int d = s / 86400, h = s % 86400 / 3600, m = s % 3600 / 60, r = s % 60;
  if (d > 0) return fmt::format("{}:{:02}:{:02}:{:02}", d, h, m, r);
  if (h > 0) return fmt::format("{}:{:02}:{:02}", h, m, r);
  if (m > 0) return fmt::format("{:02}:{:02}", m, r);
  return fmt::format("{:02}", r);
}

std::string MiscUtils::FormatDuration(int seconds) {
  const int s = std::max(0, seconds);
  const int d = s / 86400, h = s % 86400 / 3600, m = s % 3600 / 60, r = s % 60;
  std::string out;
  if (d > 0) out += fmt::format("{}d ", d);
  if (h > 0) out += fmt::format("{}h ", h);
  if (m > 0) out += fmt::format("{}m ", m);
  return out + fmt::format("{}sec", r);
}

bool MiscUtils::ContainsIgnoreCase(std::span<const std::string> texts, std::string_view text) {
  auto lower = [](std::string_view t) {
    std::string s(t);
    // The unsigned char parameter matters: tolower is undefined for negative values, which UTF-8
    // bytes can be as plain char.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
  };
  const std::string wanted = lower(text);
  return std::any_of(texts.begin(), texts.end(), [&](const std::string& t) { return lower(t) == wanted; });
}

}  // namespace game
