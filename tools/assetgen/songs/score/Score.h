#pragma once
// The score of one song as written in assets/songs/<id>.json: what the song is called, who
// sings it, its tempo map, its key and its form (a list of sections with their chords, drum
// groove and who sings). The composer (Composer.h) expands a score into notes.
//
// File format (keys; all bars are 4/4 with 16 steps of a sixteenth note):
//   "id", "title", "style", "seed"                       text, text, text, integer
//   "hero", "opponent"                                   singer ids (assets/songs/singers.json)
//   "week", "weekId", "freePlayOnly", "hasVocal", "pack" catalogue facts
//   "trackFormat"                                       also write track-format charts
//   "key" (pitch class name), "mode" (scale name), "swing" (0..0.3, delay of odd sixteenths)
//   "lyrics": ["line", ...]                              the song's caption lines, in order
//   "tempo": [{"bar": n, "bpm": b}, ...]                  first entry at bar 0
//   "sections": [{"name", "bars", "chords", "drums", "sing", "phrase", "first", "rhythm",
//                 "bass", "pad", "lead"}]
//     chords: one symbol per bar, cycled ("Am F C G"); "C-G" puts two chords in one bar.
//     sing: "none", "hero", "opponent" or "trade" (phrases alternate, `first` starts).
//     rhythm: melody rhythm per bar, cycled over each phrase: 16 characters, 'x' starts a
//             note, '-' holds it, '.' rests.
#include <optional>
#include <string>
#include <vector>

#include "score/Theory.h"

namespace songs {

enum class Singer { None, Hero, Opponent };

struct TempoChange {
  int bar = 0;
  double bpm = 120;
};

struct SectionDesc {
  std::string name;                 // "intro", "verse", "chorus", "bridge", "break", "ending"...
  int bars = 4;
  std::vector<std::vector<Chord>> chords;  // per bar (cycled), one or two chords a bar
  std::string drums = "verse";      // groove name of the style's kit
  std::string sing = "none";        // none | hero | opponent | trade
  int phrase = 4;                   // bars per sung phrase
  Singer first = Singer::Opponent;  // who starts a trade
  std::vector<std::string> rhythm;  // melody rhythm per bar of a phrase
  bool bass = true;
  bool pad = true;
  bool lead = true;
};

struct Score {
  std::string id;
  std::string title;
  std::string style;
  std::string heroId;
  std::string opponentId;
  unsigned seed = 1;
  int week = 1;
  std::string weekId;
  bool freePlayOnly = false;
  bool hasVocal = true;
  bool pack = false;
  bool trackFormat = false;  // also write the charts in the track format
  int keyTonic = 0;
  std::string mode = "minor";
  double swing = 0;
  std::vector<std::string> lyrics;  // caption lines, shown in turn; empty: the stock lines
  std::vector<TempoChange> tempo;
  std::vector<SectionDesc> sections;

  int TotalBars() const;
};

// Parses a score from JSON text. `where` names the source in error messages. On failure
// returns nothing and sets `error` to a message naming the place of the fault.
std::optional<Score> ParseScore(const std::string& text, const std::string& where, std::string& error);

// Reads and parses a score file; same failure contract as ParseScore.
std::optional<Score> LoadScore(const std::string& path, std::string& error);

}  // namespace songs
