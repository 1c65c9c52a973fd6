/*
 * Parses note names, chord symbols and mode names by table lookup, and converts between scale
 * degrees and MIDI pitches. Pitch classes are wrapped into 0..11 by Mod12, which is what makes the
 * chord and scale membership tests work in any octave. The degree methods all measure from
 * TonicNear, so a degree has meaning only together with the centre it was computed for.
 */
#include "score/Theory.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <utility>

namespace songs {

namespace {

// The % operator keeps the sign of the dividend, so -1 would stay -1; adding 12 and reducing again
// gives 11.
int Mod12(int v) { return ((v % 12) + 12) % 12; }

struct Quality {
  std::string_view name;
  std::vector<int> intervals;
};

const std::vector<Quality>& Qualities() {
  static const std::vector<Quality> table{
      {"", {0, 4, 7}},          {"m", {0, 3, 7}},         {"7", {0, 4, 7, 10}},
      {"m7", {0, 3, 7, 10}},    {"maj7", {0, 4, 7, 11}},  {"sus2", {0, 2, 7}},
      {"sus4", {0, 5, 7}},      {"dim", {0, 3, 6}},       {"5", {0, 7}},
      {"add9", {0, 4, 7, 14}},  {"m9", {0, 3, 7, 10, 14}}, {"9", {0, 4, 7, 10, 14}},
  };
  return table;
}

}  // namespace

std::vector<int> Chord::PitchClasses() const {
  std::vector<int> out;
  // Intervals past the octave fold back: C add9 gives 0, 4, 7, 2, in interval order and not
  // sorted.
  for (int i : intervals) out.push_back(Mod12(root + i));
  return out;
}

bool Chord::Contains(int pitch) const {
  for (int pc : PitchClasses())
    if (pc == Mod12(pitch)) return true;
  return false;
}

std::optional<int> ParsePitchClass(std::string_view name) {
  if (name.empty()) return std::nullopt;
  static const int letters[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  char c = name[0];
  if (c < 'A' || c > 'G') return std::nullopt;
  // Accidentals add up and may leave 0..11 until the final wrap: "Cb" is 0 - 1, which becomes 11.
  int pc = letters[c - 'A'];
  for (char a : name.substr(1)) {
    if (a == '#') pc += 1;
    else if (a == 'b') pc -= 1;
    else return std::nullopt;
  }
  return Mod12(pc);
}

std::optional<Chord> ParseChord(std::string_view symbol) {
  if (symbol.empty()) return std::nullopt;
  size_t rootLen = 1;
  // The accidental is taken before the quality, so "Bbm7" splits into "Bb" and "m7".
  if (symbol.size() > 1 && (symbol[1] == '#' || symbol[1] == 'b')) rootLen = 2;
  auto root = ParsePitchClass(symbol.substr(0, rootLen));
  if (!root) return std::nullopt;
  std::string_view quality = symbol.substr(rootLen);
  for (const auto& q : Qualities())
    if (q.name == quality) return Chord{*root, q.intervals};
  return std::nullopt;
}

std::optional<std::vector<int>> ScaleIntervals(std::string_view mode) {
  static const std::vector<std::pair<std::string_view, std::vector<int>>> table{
      {"major", {0, 2, 4, 5, 7, 9, 11}},      {"minor", {0, 2, 3, 5, 7, 8, 10}},
      {"dorian", {0, 2, 3, 5, 7, 9, 10}},     {"mixolydian", {0, 2, 4, 5, 7, 9, 10}},
      {"minorPentatonic", {0, 3, 5, 7, 10}},  {"majorPentatonic", {0, 2, 4, 7, 9}},
  };
  for (const auto& [name, iv] : table)
    if (name == mode) return iv;
  return std::nullopt;
}

Scale::Scale(int tonic, std::vector<int> intervals) : tonic_(Mod12(tonic)), intervals_(std::move(intervals)) {
  // Size() is a divisor in PitchOfDegree, so an empty scale cannot be used.
  assert(!intervals_.empty());
}

int Scale::TonicNear(int centre) const {
  // base is the tonic at or below centre. For centre 60 and tonic 2 it is 50, ten below, so 62 is
  // chosen; a gap of exactly six keeps the lower one.
  int base = centre - Mod12(centre - tonic_);
  if (centre - base > 6) base += 12;
  return base;
}

int Scale::PitchOfDegree(int degree, int centre) const {
  const int n = Size();
  // Division rounded down, so idx stays in 0..n-1 for negative degrees: with seven notes, degree
  // -1 gives octave -1 and idx 6, the note just below the tonic.
  int octave = degree >= 0 ? degree / n : -((-degree + n - 1) / n);
  int idx = degree - octave * n;
  return TonicNear(centre) + octave * 12 + intervals_[idx];
}

int Scale::NearestDegree(int pitch, int centre) const {
  int best = 0, bestDist = 1000;
  for (int d = -3 * Size(); d <= 3 * Size(); ++d) {
    int dist = std::abs(PitchOfDegree(d, centre) - pitch);
    // The strict comparison keeps the lower degree on a tie. Pitches beyond the three octaves
    // searched on either side get the end degree.
    if (dist < bestDist) { bestDist = dist; best = d; }
  }
  return best;
}

int Scale::Snap(int pitch) const {
  for (int delta = 0; delta < 12; ++delta) {
    // Trying the lower side first is what sends ties down.
    if (Contains(pitch - delta)) return pitch - delta;
    if (Contains(pitch + delta)) return pitch + delta;
  }
  return pitch;
}

bool Scale::Contains(int pitch) const {
  // The result is 0..11, so the intervals must lie in that range to be found.
  int rel = Mod12(pitch - tonic_);
  return std::find(intervals_.begin(), intervals_.end(), rel) != intervals_.end();
}

}  // namespace songs
