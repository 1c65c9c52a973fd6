// Number, clock and duration texts shown to the player, and small text checks.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace engine { class Animator; }

namespace game {

struct MiscUtils {
  /// False without an animator; true when one of its parameters has exactly this name.
  static bool HasAnimatorParameter(std::string_view name, const engine::Animator* animator);
  /// Whole number grouped by three with "," (the game's texts are English whatever the
  /// machine's locale); half away from zero; negatives as "-1,234".
  static std::string FormatNumber(double value);
  /// "05", "59", "01:05", "10:00", "59:59", then h:mm:ss ("1:00:05") and d:hh:mm:ss
  /// ("1:01:01:01"). A negative number shows "00".
  static std::string FormatClock(int seconds);
  /// "5sec", "1h 2m 5sec", "1d 0sec".
  static std::string FormatDuration(int seconds);
  /// True when one of `texts` equals `text` ignoring ASCII case.
  static bool ContainsIgnoreCase(std::span<const std::string> texts, std::string_view text);
};

}  // namespace game
