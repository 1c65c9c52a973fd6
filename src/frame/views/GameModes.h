// The game modes and difficulties every subsystem shares, with their member names.
#pragma once

#include <string_view>

namespace game {

enum class GameMode {
  FreePlay = 0,
  StoryMode = 1,
  EventMode = 2,
  Challenge = 3,
  GlimberFreePlay = 4,
  FreePlayShottingGame = 5,
  CharacterTest = 6,
  FreePlayNoteUp = 7,
  StoryModeNoteUp = 8,
  TwoJamber = 9,
  Food = 10,
  CharacterTestV2 = 11,
};
inline constexpr int kGameModeCount = 12;

enum class DifficultMode { easy = 0, normal = 1, hard = 2 };

/// Member name as written ("FreePlay", "hard"); "?" for a value outside the enum.
std::string_view ToString(GameMode mode);
std::string_view ToString(DifficultMode mode);

}  // namespace game
