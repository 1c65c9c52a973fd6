#pragma once
// Pitch names, scales and chord symbols: the small amount of music theory the composer needs.
// Pitches are MIDI note numbers (60 = middle C); pitch classes are 0..11 with 0 = C.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace songs {

// A chord: root pitch class and the intervals above it (root first).
struct Chord {
  int root = 0;
  std::vector<int> intervals{0, 4, 7};
  // The chord tones as pitch classes.
  std::vector<int> PitchClasses() const;
  bool Contains(int pitch) const;
};

// Parses a pitch class name ("C", "F#", "Bb"). Returns nothing for a malformed name.
std::optional<int> ParsePitchClass(std::string_view name);

// Parses a chord symbol: a pitch class name, then an optional quality among
// "", "m", "7", "m7", "maj7", "sus2", "sus4", "dim", "5", "add9", "m9", "9".
// Returns nothing for a malformed symbol.
std::optional<Chord> ParseChord(std::string_view symbol);

// Scale of a mode ("major", "minor", "dorian", "mixolydian", "minorPentatonic",
// "majorPentatonic") as intervals above the tonic. Unknown names give nothing.
std::optional<std::vector<int>> ScaleIntervals(std::string_view mode);

// A concrete scale (tonic pitch class + intervals) that maps scale degrees to pitches.
class Scale {
 public:
  Scale(int tonic, std::vector<int> intervals);
  // Pitch of scale degree `degree` (may be negative or past one octave) counted from the
  // tonic in the octave whose tonic is nearest to `centre`.
  int PitchOfDegree(int degree, int centre) const;
  // Degree (relative to the tonic nearest `centre`) of the scale note nearest to `pitch`.
  int NearestDegree(int pitch, int centre) const;
  // The scale note nearest to pitch (ties go down).
  int Snap(int pitch) const;
  bool Contains(int pitch) const;
  int Size() const { return static_cast<int>(intervals_.size()); }
  int Tonic() const { return tonic_; }

 private:
  int TonicNear(int centre) const;
  int tonic_;
  std::vector<int> intervals_;
};

}  // namespace songs
