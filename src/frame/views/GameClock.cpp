/*
 * Adds a stored offset to the system clock; the offset is read from the preferences on every call,
 * so nothing here has to be refreshed after it changes.
 */
#include "frame/views/GameClock.h"

#include <string>

#include "engine/core/Log.h"
#include "frame/progress/ProgressPrefs.h"
#include "platform/prefs/Prefs.h"
#include "platform/text/Numbers.h"

namespace game {
namespace {
using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;  // 100 ns
}

std::chrono::nanoseconds GameClock::Offset() {
  const std::string text = platform::Prefs().GetString(kOffsetKey);
  if (text.empty()) return {};
  // Text "36000000000" is 36,000,000,000 ticks of 100 ns, which gives an offset of one hour.
  if (auto ticks = platform::ParseInt64(text)) return std::chrono::duration_cast<std::chrono::nanoseconds>(Ticks(*ticks));
  static bool logged = false;
  if (!logged) engine::Log().warn("ignoring unreadable {} '{}'", kOffsetKey, text);
  logged = true;
  return {};
}

GameClock::TimePoint GameClock::Now() {
  return std::chrono::system_clock::now() + std::chrono::duration_cast<std::chrono::system_clock::duration>(Offset());
}

void GameClock::SetDebugTime(TimePoint moment) {
  // Measured from the device clock, not from Now(), so a second call replaces the earlier offset
  // instead of adding to it.
  const auto ticks = std::chrono::duration_cast<Ticks>(moment - std::chrono::system_clock::now());
  ProgressPrefs::SetDebugOffsetTime(std::to_string(ticks.count()));
}

void GameClock::ResetDebugTime() { ProgressPrefs::SetDebugOffsetTime(""); }

}  // namespace game
