/*
 * Finds a song's ball chart, reads it in either format and leaves a time-sorted note list with a
 * lookup table beside it. The first Load takes difficulty and mode from the level state and calls
 * the second, which finds the text and hands it to ReadText. ReadText bounds, cuts, links and
 * sorts the notes, then fills positionOfIndex_, which ByIndex uses to follow neighbour links. Code
 * that reorders or resizes the list must rebuild that table.
 */
#include "modes/action/ball/chart/GlimberLevelData.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "frame/views/Boosts.h"
#include "frame/views/LevelController.h"
#include "modes/action/ball/chart/GlimberChartReader.h"
#include "songdata/chart/ChartAbbreviations.h"
#include "songdata/chart/TextResources.h"
#include "songdata/maps/MapData.h"

namespace game::Glimber {

// Without a level state the chart is looked up as normal difficulty in free play. A null map
// contributes no texts of its own.
void GlimberLevelData::Load(std::string_view songId, std::string_view fileName, const MapData* map, float maxLength) {
  DifficultMode difficulty = DifficultMode::normal;
  GameMode mode = GameMode::FreePlay;
  if (const LevelController* state = LevelController::ins.get()) {
    difficulty = state->gameDifficultMode;
    mode = state->gameMode;
  }
  Load(songId, fileName, GameChartSources(map ? map->noteDatas : std::vector<std::string>{}), difficulty, mode,
       maxLength);
}

void GlimberLevelData::Load(std::string_view songId, std::string_view fileName, const ChartSources& sources,
                            DifficultMode difficulty, GameMode mode, float maxLength) {
  engine::Log().info("Load file name {}", fileName);
  // Cleared before the search, so a missing chart does not leave the previous song's notes behind.
  listNotesData.clear();
  positionOfIndex_.clear();
  songID = std::string(songId);
  ChartQuery query{songID, std::string(fileName), difficulty, mode, {}};
  query.options.abbreviations = AbbreviationTable::WithoutQ1;
  std::optional<FoundChart> found = FindChartInSources(sources, query);
  if (!found) {
    engine::Log().error("Ball chart of song '{}': no chart '{}' in the map, the data folder or Level/", songID,
                        fileName);
    return;
  }
  chartText = found->text;
  ReadText(found->text, maxLength);
}

bool GlimberLevelData::ReadText(std::string_view text, float maxLength) {
  std::vector<GlimberNoteData> notes;
  bool ok = true;
  if (text.find("sectionNotes") != std::string_view::npos) {
    Chart chart = ParseSectionChart(text, LevelData::Options());
    if (!chart.ok()) {
      engine::Log().error("Ball chart of song '{}': {}", songID, chart.error);
      // A fault does not stop here: the notes read before it go through the same steps, and only
      // the return value tells.
      ok = false;
    }
    notes = NotesFromBoxes(chart.notes);
    minLength = chart.minLength;
    numNote = chart.numNote;
    bpm = chart.bpm;
    offsetSpeed = chart.offsetSpeed;
  } else {
    GlimberChart chart = ReadGlimberTrack(ExpandAbbreviations(text, AbbreviationTable::WithoutQ1));
    for (const std::string& w : chart.warnings) engine::Log().warn("Ball chart of song '{}': {}", songID, w);
    if (!chart.error.empty()) {
      engine::Log().error("Ball chart of song '{}': {}", songID, chart.error);
      ok = false;
    }
    notes = std::move(chart.notes);
    minLength = chart.minLength;
    numNote = chart.numNote;
    bpm = chart.bpm;
    offsetSpeed = chart.offsetSpeed;
  }
  // Hold lengths are bounded before cutting, so that no chart makes millions of pieces.
  float limit = maxLength;
  // With the last note starting at 95 s the limit becomes 125 s; a chart without notes gets 30 s.
  if (limit <= 0) {
    float last = 0;
    for (const auto& n : notes) last = std::max(last, n.time);
    limit = last + 30.f;
  }
  int changed = 0;
  for (auto& n : notes) {
    bool c = false;
    n.length = SaneLength(n.length, limit, c);
    changed += c;
  }
  if (changed > 0)
    engine::Log().warn("Ball chart of song '{}': {} hold lengths were negative, not numbers or longer than {} s",
                       songID, changed, limit);
  listNotesData = CutAndLink(notes, DnbGameConfig::longNotePieceLength);
  SortByTime(listNotesData);
  // Sorting separates index from position. If the note with index 5 lands at position 7, entry 5
  // holds 7. CutAndLink numbers the notes 0 to n-1 without repeats, so every -1 is overwritten.
  positionOfIndex_.assign(listNotesData.size(), -1);
  for (std::size_t i = 0; i < listNotesData.size(); ++i) positionOfIndex_[listNotesData[i].index] = static_cast<int>(i);
  return ok;
}

void GlimberLevelData::SwapData() {
  for (auto& n : listNotesData) n.mustHit = !n.mustHit;
}

// A link of -1 gives null, so previous and next can be passed in untested. The pointer leads into
// listNotesData and is void after the next load.
const GlimberNoteData* GlimberLevelData::ByIndex(int index) const {
  if (index < 0 || index >= static_cast<int>(positionOfIndex_.size())) return nullptr;
  return &listNotesData[positionOfIndex_[index]];
}

}  // namespace game::Glimber
