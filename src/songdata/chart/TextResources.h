// Text resources of the installed assets: the resource "Level/song" is the file
// <assets>/Level/song.json. Names go through the same checks as data-folder names (no
// absolute path, no ".." segment), so a name read from a file never leaves the folder.
// Any thread.
#pragma once

#include <filesystem>
#include <string_view>

#include "songdata/chart/ChartLookup.h"

namespace game {

/// None when there is no such resource; a failure (with the reason) for a refused name or a
/// read error; else the text.
SourceText ReadTextResource(const std::filesystem::path& assetsFolder, std::string_view name);

/// Sources over the running game: `mapTexts`, the game's data folder, the installed assets,
/// and the home scene through the scene controller when the global state holds a game
/// controller.
ChartSources GameChartSources(std::vector<std::string> mapTexts);

}  // namespace game
