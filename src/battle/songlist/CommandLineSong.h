// Entering a song straight from the command line (--song, --difficulty, --mode): the mode is
// set first, the song is looked up by id in that mode's song list, and the level state is set
// to play it; the mode's own game scene then plays it.
// Main thread only.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "frame/views/GameModes.h"

namespace game {

/// "easy", "normal", "hard"; none for anything else.
std::optional<DifficultMode> ParseDifficulty(std::string_view text);

/// A game mode by its member name ("FreePlay", "StoryMode"); none for anything else.
std::optional<GameMode> ParseGameMode(std::string_view text);

/// Sets the level state to `mode`, the song `songId` and `difficulty` (hard in CharacterTestV2,
/// the mode's only difficulty, whatever is given). Returns an empty text
/// on success, else the message to show (unknown song, with the known ids; no level state).
std::string EnterSongFromCommandLine(const std::string& songId, DifficultMode difficulty,
                                     GameMode mode = GameMode::FreePlay);

}  // namespace game
