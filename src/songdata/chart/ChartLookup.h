// Finding a song's chart text, first match wins:
//   1. the map's chart texts, at the difficulty's index (easy 0, normal 1, hard 2);
//   2. the file <name>.json in the data folder (downloaded charts);
//   3. the resource "Level/<name>" ("LevelCharacterTest/<name>" in CharacterTest);
//   4. the resource "Level/tutorial", after the error "Khong tim thay Level <name>";
//   5. nothing: the chart stays empty and the game controller, when there is one, is asked
//      for the home scene.
// A source whose text is missing, empty, unreadable, does not parse or has no playable note
// (only events, or none) is skipped with one
// warning naming the song, the source and the reason, and the next one is tried; so a broken
// download never hides the built-in chart. A map whose list is too short for the difficulty,
// or holds an empty text there, falls through the same way. A file name that is absolute or
// has a ".." segment is never joined to the data folder.
//
// The sources are handed in, so that fakes can stand in for the map, the data folder and the
// resources. Pure apart from the log lines; main thread (the callbacks decide).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/views/GameModes.h"
#include "platform/files/Result.h"
#include "songdata/chart/ChartParse.h"

namespace game {

/// What one source holds under a name: none when it has no such text (an ordinary miss,
/// logged only on the debug channel); else the text, or why it could not be read.
using SourceText = std::optional<platform::Result<std::string>>;

struct ChartSources {
  /// The map's chart texts (easy, normal, hard); empty when there is no map or it has none.
  std::vector<std::string> mapTexts;
  /// A file of the data folder by plain name ("<name>.json"). Only called with names that
  /// stay inside the folder. Empty: the data folder is not looked at.
  std::function<SourceText(std::string_view name)> readDataFile;
  /// A text resource ("Level/<name>"). Empty: there are no resources.
  std::function<SourceText(std::string_view resource)> readResource;
  /// Asks the game controller for the home scene; false when there is no game controller.
  std::function<bool()> goHome;
};

struct ChartQuery {
  std::string songId;    // for the log lines
  std::string fileName;  // base name + difficulty suffix ("song-hard")
  DifficultMode difficulty = DifficultMode::normal;
  GameMode mode = GameMode::FreePlay;
  ChartOptions options;
};

enum class ChartSource { Map, DataFolder, Resource, Tutorial, None };

struct FoundChart {
  ChartSource source = ChartSource::None;
  std::string where;  // "map entry 3", "data folder song.json", "Level/song"; empty for None
  Chart chart;        // parsed and ok() unless source is None (then empty)
  std::string text;   // the text the chart was parsed from (empty for None)
  bool homeRequested = false;
};

/// The resource the chart of `fileName` ships as in `mode`: "Level/" or "LevelCharacterTest/".
std::string ChartResourceName(std::string_view fileName, GameMode mode);

/// Steps 1 to 3 above; none when no source gives a chart that parses. Reused by readers of
/// other chart kinds that share these sources.
std::optional<FoundChart> FindChartInSources(const ChartSources& sources, const ChartQuery& query);

/// All five steps. Never throws; with no chart at all the result's source is None.
FoundChart FindChart(const ChartSources& sources, const ChartQuery& query);

}  // namespace game
