// GameClock: the game's idea of now = the device's time plus an offset kept in the
// preference "debug-offset-time" (a signed count of 100 ns ticks as decimal text). Empty or
// unreadable text means no offset (logged once). The developer console moves it.
#pragma once

#include <chrono>
#include <string_view>

namespace game {

struct GameClock {
  using TimePoint = std::chrono::system_clock::time_point;
  static constexpr std::string_view kOffsetKey = "debug-offset-time";

  static TimePoint Now();
  /// Stores the difference between `moment` and the device's current time.
  static void SetDebugTime(TimePoint moment);
  /// No offset any more (stores the empty text).
  static void ResetDebugTime();
  /// The stored offset (zero when none or unreadable).
  static std::chrono::nanoseconds Offset();
};

}  // namespace game
