// The three song catalogues of the game, as resources of the installed assets: the main one
// ("SongData"), the character-test one ("SongDataCharacterTest") and the live-event one
// ("SongDataEvent"), each the file "Data/" + name + ".json". Main thread only.
#pragma once

#include <filesystem>
#include <string_view>

#include "frame/views/Song.h"

namespace game {

struct SongCatalogues {
  static constexpr std::string_view kMain = "SongData";
  static constexpr std::string_view kCharacterTest = "SongDataCharacterTest";
  static constexpr std::string_view kEvent = "SongDataEvent";

  /// The file of catalogue `name` under `assets`.
  static std::filesystem::path FileOf(std::string_view name, const std::filesystem::path& assets);
  /// Reads catalogue `name` from the installed assets (or from `assets` when given). Logs one
  /// line with the song count; a missing or unreadable file gives an empty catalogue and one
  /// error line naming the resource.
  static SongData Load(std::string_view name, const std::filesystem::path& assets = {});
};

}  // namespace game
