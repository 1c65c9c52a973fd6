#pragma once
// Charts made from the same score as the audio: every note's time is the time of its sound.
// Hard keeps every melody note, normal the notes on the beat and the syncopated eighths,
// easy notes on the beat at least two beats apart; lanes follow the melody's contour (higher pitch, further right), no
// two notes of one lane come closer than kMinLaneGapMs, and notes held longer than a beat
// become long notes. A chart section is one bar; its side ("mustHitSection") is the side
// that sings in that bar (true: the hero, i.e. the player).
#include <string>
#include <vector>

#include "score/Arrangement.h"
#include "score/Score.h"
#include "score/TempoMap.h"

namespace songs {

inline constexpr double kMinLaneGapMs = 100.0;
inline constexpr double kEasyMinGapMs = 250.0;  // between the end of a note and the next

enum class Difficulty { Easy, Normal, Hard };

const char* DifficultyName(Difficulty d);         // "easy", "normal", "hard"
std::string DifficultySuffix(Difficulty d);       // "-easy", "", "-hard"

struct ChartNote {
  double timeMs = 0;
  int lane = 0;          // 0..3
  double lengthMs = 0;   // 0 for a tap note
  int midi = 60;
  double step = 0;       // position on the step grid
};

struct ChartSection {
  bool mustHit = true;
  double bpm = 120;
  bool changeBpm = false;
  std::string part;      // name of the score section this bar belongs to
  std::vector<ChartNote> notes;
};

struct Chart {
  Difficulty difficulty = Difficulty::Hard;
  double bpm = 120;      // starting tempo
  double speed = 1.0;    // scroll speed
  std::vector<ChartSection> sections;  // one per bar
  size_t NoteCount() const;
};

Chart MakeChart(const Score& score, const Arrangement& arr, const TempoMap& tempo, Difficulty difficulty);

// The section format: {"song": {"song", "bpm", "speed", "player1", "player2", "notes": [...]}}.
std::string SectionFormatJson(const Chart& chart, const Score& score);

// The game's own track format with its two-character keys ("g1" track, "o1" notes ...).
std::string TrackFormatJson(const Chart& chart, const Score& score);

}  // namespace songs
