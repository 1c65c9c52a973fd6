#pragma once
// A style is the band that plays a score: drum grooves by section kind, the bass line
// figure, how the chords are played and which synth voices play them.
//
// Groove rows are 16 characters, one per step: 'x' a hit, 'o' a soft (ghost) hit, '.' nothing.
// Bass figures use 'R' root, 'O' octave above, 'F' fifth, '-' hold, '.' rest.
#include <map>
#include <optional>
#include <string>

namespace songs {

struct Groove {
  std::string kick, snare, clap, hatClosed, hatOpen, ride, shaker;
};

enum class DrumKit { Electronic, Chip, Acoustic, Breaks };
enum class BassSynth { Saw, Triangle, Fm, Reese, Sine, Grit };
enum class ChordPlay { Pad, Stab, Arp };
enum class PadSynth { Supersaw, Pulse, EPiano, Warm, Guitar };
enum class FillKind { SnareRoll, Toms, Noise };

struct Style {
  std::string name;
  std::map<std::string, Groove> grooves;  // by section groove name; "verse" is the fallback
  std::string bass;                       // bass figure for one bar
  ChordPlay chordPlay = ChordPlay::Pad;
  std::string chordPattern;               // for Stab: 'x' start, '-' hold, '.' rest
  DrumKit kit = DrumKit::Electronic;
  BassSynth bassSynth = BassSynth::Saw;
  PadSynth padSynth = PadSynth::Supersaw;
  FillKind fill = FillKind::SnareRoll;
  bool chipLeads = false;   // leads are pulse waves whatever the singer's lead
  bool lofi = false;        // vinyl noise and a darker master
  double pump = 0;          // how far the kick ducks the bass and chords (0..1)
  float reverb = 0.25f;     // send level of the pads and leads
};

// The style named `name` ("electro-pop", "chiptune", "funk", "drum-and-bass", "lo-fi",
// "rock"), or nothing for an unknown name.
std::optional<Style> FindStyle(const std::string& name);

}  // namespace songs
