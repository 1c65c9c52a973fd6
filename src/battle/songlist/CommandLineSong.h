// Entering a song straight from the command line (--song, --difficulty): the song is looked
// up by id in the level state's free-play list, and the level state is set to play it.
// Main thread only.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "frame/views/GameModes.h"

namespace game {

/// "easy", "normal", "hard"; none for anything else.
std::optional<DifficultMode> ParseDifficulty(std::string_view text);

/// Sets the level state to free play, the song `songId` and `difficulty`. Returns an empty
/// text on success, else the message to show (unknown song, with the known ids; no level
/// state).
std::string EnterSongFromCommandLine(const std::string& songId, DifficultMode difficulty);

}  // namespace game
