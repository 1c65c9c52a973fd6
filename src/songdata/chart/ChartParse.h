// Chart parsing: the section format (a "song" object at the top, sections of note arrays) and
// the track format (a "track_1" list at the top, segments of note objects, keys possibly
// abbreviated). Pure functions: no files, no engine, no globals; any thread.
//
// All or nothing: a chart that cannot be read gives no notes and one error naming the
// problem and where (section and entry, or segment, group and note). The whole text is
// checked, the parts the game does not use included: text that is not JSON anywhere, or a
// root without its format's member, is refused. Nothing throws.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "songdata/chart/BoxBaseData.h"
#include "songdata/chart/ChartAbbreviations.h"

namespace game {

/// The root record of a section-format chart ("song"), as authored. Absent keys keep their
/// zero or empty values. The text fields hold a string's characters, or the compact JSON of
/// any other value.
struct LevelSong {
  struct Note {  // one section
    int sectionBeats = 0;
    int typeOfSection = 0;
    bool partnerSection = false;
    bool altAnim = false;
    bool mustHitSection = false;
    bool changeBPM = false;
    int bpm = 0;
    bool operator==(const Note&) const = default;
  };
  struct Level {
    std::string player1, partnerVersion, pt, player2, player3, player4, splashSkin, song, needsVoices,
        arrowSkin, stage, validScore;
    double bpm = 0;
    double speed = 0;  // as written; 0 when absent
    std::vector<Note> notes;
    bool operator==(const Level&) const = default;
  };
  Level song;
  bool operator==(const LevelSong&) const = default;
};

struct ChartOptions {
  double dbSpeed = 6.25;  // tuning value "DBSPEED"
  AbbreviationTable abbreviations = AbbreviationTable::Full;
};

struct Chart {
  std::vector<BoxBaseData> notes;  // ascending start_time; equal times keep authored order
  int bpm = 0;
  int numNote = 0;
  int minLength = 0;
  float offsetSpeed = 0;
  std::optional<LevelSong> level;  // section format only
  std::string error;               // empty on success; then every other field is empty
  std::vector<std::string> warnings;  // repaired values, for the caller to log

  bool ok() const { return error.empty(); }
};

enum class ChartFormat { Section, Track, Unknown };

/// The format the root object's members say: "song" is the section format, "track_1" (or
/// its abbreviation) the track format; a root that is not an object, or has both or neither,
/// is Unknown. Words inside strings or deeper objects do not count.
ChartFormat DetectChartFormat(std::string_view text);
bool IsSectionFormat(std::string_view text);

/// Picks the format by DetectChartFormat and parses; Unknown is refused.
Chart ParseChart(std::string_view text, const ChartOptions& options = {});

Chart ParseSectionChart(std::string_view text, const ChartOptions& options = {});
Chart ParseTrackChart(std::string_view text, const ChartOptions& options = {});

/// Strict ascending start_time, stable: chords keep their authored order.
void SortNotes(std::vector<BoxBaseData>& notes);

}  // namespace game
