// Glimber::GlimberLevelData: the chart of the bouncing-ball mode, as a time-sorted list of
// notes with long notes cut into short pieces. The text is found as for the lane charts (the
// map's text at the difficulty, a downloaded "<name>.json", the resource "Level/<name>");
// section-format texts are read by the lane charts' parser, track-format texts note by note.
// Loading never throws: a missing or broken chart logs an error and keeps what was read.
#pragma once

#include <string_view>
#include <vector>

#include "modes/action/ball/chart/GlimberNoteData.h"
#include "songdata/chart/LevelData.h"

namespace game {
class MapData;
}

namespace game::Glimber {

class GlimberLevelData : public LevelData {
 public:
  std::vector<GlimberNoteData> listNotesData;  // ascending time

  /// Finds and reads the chart of `fileName` for the level state's difficulty and mode.
  /// `maxLength` bounds hold lengths (the song's length; <= 0: the chart's last note + 30 s).
  void Load(std::string_view songId, std::string_view fileName, const MapData* map, float maxLength = 0);
  /// The same over sources handed in.
  void Load(std::string_view songId, std::string_view fileName, const ChartSources& sources,
            DifficultMode difficulty, GameMode mode, float maxLength = 0);
  /// Reads one chart text (either format) into the list; returns false (logged) when the
  /// text held a fault. The notes read before a fault stay.
  bool ReadText(std::string_view text, float maxLength = 0);

  /// Inverts mustHit on every note.
  void SwapData();

  /// The note with that index (the neighbour links name notes by index); null when none.
  const GlimberNoteData* ByIndex(int index) const;

 private:
  std::vector<int> positionOfIndex_;
};

}  // namespace game::Glimber
