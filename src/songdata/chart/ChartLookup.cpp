/*
 * Tries a song's chart sources in order and returns the first that parses and has a note to play.
 * The From functions fetch a text and pass it to TrySource, which does the parsing, the checks and
 * the logging; an empty optional from them means the next source is tried. FindChart adds the
 * tutorial chart and the request for the home scene when those sources give nothing.
 */
#include "songdata/chart/ChartLookup.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "platform/files/Files.h"

namespace game {
namespace {

/// Parses one source's text; a miss, an empty text or a parse error is logged and gives none.
std::optional<FoundChart> TrySource(const ChartQuery& query, ChartSource kind, std::string where,
                                    const SourceText& source) {
  auto skip = [&](const std::string& reason) -> std::optional<FoundChart> {
    engine::Log().warn("Chart of song '{}': {} skipped: {}", query.songId, where, reason);
    return std::nullopt;
  };
  if (!source) {
    engine::Debug().debug("Chart of song '{}': no {}", query.songId, where);
    return std::nullopt;
  }
  const platform::Result<std::string>& text = *source;
  if (!text) return skip(text.error());
  if (text.value().empty()) return skip("empty text");
  Chart chart = ParseChart(text.value(), query.options);
  if (!chart.ok()) return skip(chart.error);
  // A chart without a note to play (only events, or none) would start a song nobody can play.
  const bool playable = std::any_of(chart.notes.begin(), chart.notes.end(), [](const BoxBaseData& n) { return n.note_id >= 0; });
  if (!playable) return skip("no playable notes");
  // Logged only once the chart is accepted, and before the return below moves `where` and `chart`
  // away.
  for (const std::string& warning : chart.warnings)
    engine::Log().warn("Chart of song '{}' from {}: {}", query.songId, where, warning);
  return FoundChart{kind, std::move(where), std::move(chart), text.value(), false};
}

std::optional<FoundChart> FromMap(const ChartSources& sources, const ChartQuery& query) {
  if (sources.mapTexts.empty()) return std::nullopt;
  const auto index = static_cast<std::size_t>(query.difficulty);
  std::string where = "map entry " + std::to_string(index + 1);
  if (index >= sources.mapTexts.size()) {
    const std::string reason = "the map has only " + std::to_string(sources.mapTexts.size()) + " chart texts";
    // Passed on as a failed read, not as an absent text, so that it is logged as a warning. With
    // two texts and hard, index 2 is past the end and the line names "map entry 3".
    return TrySource(query, ChartSource::Map, std::move(where), platform::Result<std::string>(platform::Fail(reason)));
  }
  return TrySource(query, ChartSource::Map, std::move(where), platform::Result<std::string>(sources.mapTexts[index]));
}

std::optional<FoundChart> FromDataFolder(const ChartSources& sources, const ChartQuery& query) {
  if (!sources.readDataFile) return std::nullopt;
  const std::string name = query.fileName + ".json";
  std::string where = "data folder " + name;
  // A name from a song record or a server must not reach outside the folder.
  if (auto path = platform::SafeJoin(".", name); !path) {
    // The joined path serves only as a check and is dropped: the reader gets the plain name, and a
    // refused name never reaches it.
    return TrySource(query, ChartSource::DataFolder, std::move(where), platform::Result<std::string>(platform::Fail(path.error())));
  }
  return TrySource(query, ChartSource::DataFolder, std::move(where), sources.readDataFile(name));
}

std::optional<FoundChart> FromResource(const ChartSources& sources, const ChartQuery& query, ChartSource kind,
                                       const std::string& resource) {
  if (!sources.readResource) return std::nullopt;
  return TrySource(query, kind, resource, sources.readResource(resource));
}

}  // namespace

std::string ChartResourceName(std::string_view fileName, GameMode mode) {
  const char* folder = mode == GameMode::CharacterTest ? "LevelCharacterTest/" : "Level/";
  return folder + std::string(fileName);
}

std::optional<FoundChart> FindChartInSources(const ChartSources& sources, const ChartQuery& query) {
  if (auto found = FromMap(sources, query)) return found;
  if (auto found = FromDataFolder(sources, query)) return found;
  return FromResource(sources, query, ChartSource::Resource, ChartResourceName(query.fileName, query.mode));
}

FoundChart FindChart(const ChartSources& sources, const ChartQuery& query) {
  if (auto found = FindChartInSources(sources, query)) return std::move(*found);
  engine::Log().error("Khong tim thay Level {}", query.fileName);
  // The tutorial is read from "Level/" in every mode, CharacterTest included, and still parsed
  // with the query's own options.
  if (auto found = FromResource(sources, query, ChartSource::Tutorial, "Level/tutorial")) return std::move(*found);
  FoundChart none;
  // Without a `goHome` callback nothing is called and the flag stays false; `none` keeps its
  // default source, None, either way.
  none.homeRequested = sources.goHome && sources.goHome();
  engine::Log().error("Chart of song '{}': no chart and no tutorial chart; {}", query.songId,
                      none.homeRequested ? "going home" : "no game controller to go home");
  return none;
}

}  // namespace game
