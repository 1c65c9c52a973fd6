/*
 * Turns mode and difficulty values into fixed text, with a fallback for values cast from outside
 * the enums.
 */
#include "frame/views/GameModes.h"

#include <array>

namespace game {

std::string_view ToString(GameMode mode) {
  // Indexed by enum value, so the order must follow GameMode exactly.
  static constexpr std::array<std::string_view, kGameModeCount> names = {
      "FreePlay",       "StoryMode",       "EventMode", "Challenge", "GlimberFreePlay", "FreePlayShottingGame",
      "CharacterTest",  "FreePlayNoteUp",  "StoryModeNoteUp", "TwoJamber", "Food", "CharacterTestV2"};
  // A negative value becomes a huge unsigned one, so the single upper-bound test rejects it too.
  const auto i = static_cast<std::size_t>(mode);
  return i < names.size() ? names[i] : "?";
}

std::string_view ToString(DifficultMode mode) {
  switch (mode) {
    case DifficultMode::easy: return "easy";
    case DifficultMode::normal: return "normal";
    case DifficultMode::hard: return "hard";
  }
  return "?";
}

}  // namespace game
