// --character: picks the character the character test plays with, by its id in
// "CharacterConfig", as --song picks a song.
#pragma once

#include <string>

#include "frame/views/characters/CharacterConfig.h"

namespace game {

/// The level state's currentCharacterIndex = the entry of `id` in `config`. Empty on success,
/// else what went wrong, with the known ids.
std::string EnterCharacterFromCommandLine(const std::string& id, const CharacterConfig& config);
/// The index of `id` in `config`, or -1.
int CharacterIndexOf(const std::string& id, const CharacterConfig& config);

}  // namespace game
