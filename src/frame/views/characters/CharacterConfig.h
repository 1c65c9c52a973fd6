// The character-test list: each tested character with its icon, voices, instrument offsets
// (per song, else the common ones) and songs, the first being its starter song. Read from the
// data asset "CharacterConfig" (a JSON text, the installed file "Data/CharacterConfig.json").
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"

namespace game {

/// A character's instrument offsets for one song.
struct CharacterSongData {
  std::string songId;
  std::vector<int> instOffsets;
};

struct CharacterData {
  std::string characterID;
  engine::SpritePtr characterIcon;  // may be null
  std::vector<std::string> voices;  // audio clip names
  std::vector<int> commonInstOffsets;
  std::vector<CharacterSongData> instOffsets;
  std::vector<std::string> songIds;  // the first is the starter song

  /// The offsets of the first entry for `songId`, else `commonInstOffsets`.
  const std::vector<int>& GetInstOffsets(std::string_view songId) const;
};

struct CharacterConfig {
  std::vector<CharacterData> characterData;

  /// Reads {"characterData": [{"characterID", "voices", "commonInstOffsets",
  /// "instOffsets": [{"songId", "instOffsets"}], "songIds"}]}. Text that does not parse gives
  /// an empty config and one error line naming `where`; entries without an id are skipped.
  static CharacterConfig FromJson(std::string_view text, std::string_view where);
  /// Reads "Data/CharacterConfig.json" of the installed assets (or of `assets` when given). A
  /// missing file gives an empty config and one error line.
  static CharacterConfig Load(const std::filesystem::path& assets = {});
};

}  // namespace game
