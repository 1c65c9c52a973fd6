#pragma once
// What the composer makes of a score: every note of every part, on the step grid
// (16 steps a bar, fractional steps allowed for flams and fills). The renderer turns it into
// sound and the chart writer into charts, both through the same TempoMap.
#include <string>
#include <vector>

#include "score/Score.h"

namespace songs {

struct PitchedNote {
  double step = 0;   // start
  double len = 1;    // length in steps
  int pitch = 60;    // MIDI note
  float vel = 0.8f;  // 0..1
};

// One sung note of the melody: the singer, the note and a syllable (vowel index 0..4 and
// whether it starts with a consonant).
struct SungNote {
  Singer singer = Singer::Hero;
  PitchedNote note;
  int vowel = 0;
  bool consonant = true;
};

enum class Drum { Kick, Snare, Clap, HatClosed, HatOpen, Crash, TomLow, TomMid, TomHigh, Ride, Shaker };

struct DrumHit {
  double step = 0;
  Drum drum = Drum::Kick;
  float vel = 1.0f;
};

// Facts about one bar: its section and who sings in it (None when nobody does).
struct BarInfo {
  int section = 0;
  Singer singer = Singer::None;
  bool sectionStart = false;
};

struct Arrangement {
  std::vector<SungNote> melody;     // both singers, sorted by step
  std::vector<PitchedNote> bass;
  std::vector<PitchedNote> chords;  // chord tones (pads, stabs or arpeggios)
  std::vector<DrumHit> drums;
  std::vector<BarInfo> bars;
};

}  // namespace songs
