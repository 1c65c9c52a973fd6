/*
 * Turns a character id into the index that the level state keeps as the chosen character. The
 * match is exact and the first entry wins; on failure the current choice stays as it was and the
 * returned text says why.
 */
#include "modes/action/chartest/CharacterTestCommandLine.h"

#include "frame/views/LevelController.h"

namespace game {

int CharacterIndexOf(const std::string& id, const CharacterConfig& config) {
  for (std::size_t i = 0; i < config.characterData.size(); ++i)
    if (config.characterData[i].characterID == id) return static_cast<int>(i);
  return -1;
}

std::string EnterCharacterFromCommandLine(const std::string& id, const CharacterConfig& config) {
  LevelController* level = LevelController::ins.get();
  if (!level) return "no level state: the song catalogue is not loaded";
  const int index = CharacterIndexOf(id, config);
  if (index >= 0) {
    level->currentCharacterIndex = index;
    return {};
  }
  // Joined with a separator before each id but the first: two entries a and b give "a, b".
  std::string known;
  for (const CharacterData& c : config.characterData) known += (known.empty() ? "" : ", ") + c.characterID;
  return "unknown character '" + id + "'; the characters are: " + (known.empty() ? "(none)" : known);
}

}  // namespace game
