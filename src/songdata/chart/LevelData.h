// LevelData: the chart of the song being played, as the music controller and the note feed
// read it: the notes sorted by start time, the tempo, the note count, the minimum note length
// and the scroll-speed offset. One chart at a time; every Init replaces it. Main thread only.
//
// Init finds the chart text (see ChartLookup.h for the order of the sources and what happens
// when none has one) and parses it: the section format when the text mentions
// "sectionNotes", else the track format. A load never throws; a text that does not parse
// leaves the chart empty with one error line.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "songdata/chart/BoxBaseData.h"
#include "songdata/chart/ChartLookup.h"
#include "songdata/chart/ChartParse.h"

namespace game {

class MapData;

class LevelData : public engine::Component {
 public:
  std::vector<BoxBaseData> boxes;  // ascending start_time
  float offsetSpeed = 0;           // added to the base note speed
  int minLength = 0;               // length of a note object whose chart length is 0
  int numNote = 0;                 // notes the feed hands out; the last one is flagged
  int bpm = 0;                     // starting tempo
  std::string songID;
  float startTime = 0;  // not set here; readers of other chart kinds use them
  float endTime = 0;
  std::optional<LevelSong> level;  // root of the last section-format load; none otherwise
  /// The text the chart was found as (empty when none was): the chart events read its event
  /// entries from it.
  std::string chartText;

  /// Clears the chart, finds the text of `fileName` (base name + difficulty suffix) for the
  /// level state's difficulty and mode (normal and FreePlay without a level state), sets
  /// songID and parses. `map` may be null. Returns where the chart came from.
  ChartSource Init(std::string_view songId, std::string_view fileName, const MapData* map);
  /// The same over sources handed in (tests, other readers).
  ChartSource Init(std::string_view songId, std::string_view fileName, const ChartSources& sources,
                   DifficultMode difficulty, GameMode mode);

  /// Parses a section-format text and appends its notes (sorted again); returns its root
  /// record, or none (logged) when the text does not parse.
  std::optional<LevelSong> LoadV2(std::string_view text);
  /// Parses a track-format text into the chart; logged and left empty when it does not parse.
  void LoadV1(std::string_view text);

  /// The "DBSPEED" tuning value the section format scales its speed with.
  static ChartOptions Options();

 private:
  void Clear();
  void Apply(Chart chart);
};

}  // namespace game
