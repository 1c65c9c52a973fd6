#pragma once
// The cast: every character that sings, with its range and the colour of its voice, read
// from assets/songs/singers.json ({"singers": [{...}, ...]}).
#include <map>
#include <optional>
#include <string>

namespace songs {

enum class LeadSynth { Pluck, Fm, Square, Saw };

struct SingerVoice {
  std::string id;
  std::string name;          // display name
  int low = 55, high = 72;   // sung range, MIDI notes
  double formant = 1.0;      // formant frequency scale (1 adult low voice, ~1.2 high voice)
  double breath = 0.1;       // aspiration noise 0..1
  double vibrato = 0.3;      // vibrato depth in semitones on long notes
  double vibratoRate = 5.5;  // Hz
  double rasp = 0;           // roughness 0..1
  double brightness = 0.5;   // glottal source brightness 0..1
  LeadSynth lead = LeadSynth::Pluck;
  double pan = 0;            // -1 left .. 1 right
  int Centre() const { return (low + high) / 2; }
};

using Cast = std::map<std::string, SingerVoice>;

// Parses the cast file. On failure returns nothing and sets `error` (naming the entry).
std::optional<Cast> LoadCast(const std::string& path, std::string& error);
std::optional<Cast> ParseCast(const std::string& text, const std::string& where, std::string& error);

}  // namespace songs
