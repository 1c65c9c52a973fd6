/*
 * Holds the parsed chart of one song as plain fields that other code reads. The Init over sources
 * clears the old chart, lets FindChart pick and parse a text, and hands the result to Apply.
 * LoadV2 and LoadV1 parse a text given to them and go through the same Apply, but without clearing
 * first. Apply is thus the one place where parsed data enters the fields.
 */
#include "songdata/chart/LevelData.h"

#include "engine/core/Log.h"
#include "frame/config/GameConfig.h"
#include "frame/util/GeneralHelpers.h"
#include "frame/views/LevelController.h"
#include "songdata/chart/TextResources.h"
#include "songdata/maps/MapData.h"

namespace game {

ChartOptions LevelData::Options() {
  ChartOptions options;
  options.dbSpeed = GameConfig::defaultNoteSpeed;
  return options;
}

ChartSource LevelData::Init(std::string_view songId, std::string_view fileName, const MapData* map) {
  DifficultMode difficulty = DifficultMode::normal;
  GameMode mode = GameMode::FreePlay;
  if (const LevelController* state = LevelController::ins.get()) {
    difficulty = state->gameDifficultMode;
    mode = state->gameMode;
  }
  // Without a map the lookup gets an empty list of map texts and has only the other sources to
  // try.
  return Init(songId, fileName, GameChartSources(map ? map->noteDatas : std::vector<std::string>{}), difficulty, mode);
}

ChartSource LevelData::Init(std::string_view songId, std::string_view fileName, const ChartSources& sources,
                            DifficultMode difficulty, GameMode mode) {
  Clear();
  DebugLog::Log("Load file name {}", fileName);
  ChartQuery query{std::string(songId), std::string(fileName), difficulty, mode, Options()};
  FoundChart found = FindChart(sources, query);
  // Set before the early return, so the song is named even when no chart was found for it.
  songID = std::string(songId);
  if (found.source == ChartSource::None) return found.source;
  if (found.chart.level) DebugLog::Log("Loading data v2...");
  Apply(std::move(found.chart));
  chartText = std::move(found.text);
  return found.source;
}

std::optional<LevelSong> LevelData::LoadV2(std::string_view text) {
  DebugLog::Log("Loading data v2...");
  Chart chart = ParseSectionChart(text, Options());
  if (!chart.ok()) {
    engine::Log().error("Chart of song '{}': {}", songID, chart.error);
    return std::nullopt;
  }
  Apply(std::move(chart));
  return level;
}

void LevelData::LoadV1(std::string_view text) {
  Chart chart = ParseTrackChart(text, Options());
  if (!chart.ok()) {
    engine::Log().error("Chart of song '{}': {}", songID, chart.error);
    return;
  }
  Apply(std::move(chart));
}

void LevelData::Clear() {
  boxes.clear();
  level.reset();
  chartText.clear();
}

void LevelData::Apply(Chart chart) {
  // Appends instead of replacing: with 3 notes held and 2 parsed, boxes ends up with 5. The whole
  // list is sorted afterwards because the new notes may start before the old ones.
  boxes.insert(boxes.end(), std::make_move_iterator(chart.notes.begin()), std::make_move_iterator(chart.notes.end()));
  SortNotes(boxes);
  offsetSpeed = chart.offsetSpeed;
  minLength = chart.minLength;
  numNote = chart.numNote;
  bpm = chart.bpm;
  level = std::move(chart.level);
}

}  // namespace game
