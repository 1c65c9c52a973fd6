/*
 * Holds the built-in bands as data: one builder function per style, each filling a fresh Style,
 * and a lookup that runs the builders until a name matches. Fields a builder leaves alone keep the
 * defaults of Style. Every builder supplies the same five grooves (intro, verse, chorus, break,
 * ending), and the verse must stay because it stands in for other groove names, such as a bridge.
 * Groove rows, bass figures and stab patterns share one 16-step bar, so equal positions in them
 * sound together.
 */
#include "score/Style.h"

namespace songs {

namespace {

Style ElectroPop() {
  Style s;
  s.name = "electro-pop";
  // Groove is filled by position: kick, snare, clap, closed hat, open hat, ride, shaker. Dropping
  // or moving a string shifts the later rows to other instruments.
  s.grooves["intro"] = {"x...x...x...x...", "", "", "o.o.o.o.o.o.o.o.", "", "", ""};
  // Kick on all four beats (steps 0, 4, 8, 12), clap on beats two and four, and closed hats that
  // are soft on the beat and full halfway between.
  s.grooves["verse"] = {"x...x...x...x...", "", "....x.......x...", "o.x.o.x.o.x.o.x.", "", "", "oooooooooooooooo"};
  // The open hat hits steps 2, 6, 10 and 14, midway between the kicks.
  s.grooves["chorus"] = {"x...x...x...x...", "....x.......x...", "....x.......x...", "xoxoxoxoxoxoxoxo", "..x...x...x...x.", "", ""};
  s.grooves["break"] = {"x.......x.......", "", "............x...", "..x...x...x...x.", "", "", ""};
  s.grooves["ending"] = {"x...x...x...x...", "....x.......x...", "....x.......x...", "o.x.o.x.o.x.o.x.", "", "", ""};
  s.bass = "R.RR..R.R.RR..RO";
  s.chordPlay = ChordPlay::Pad;
  s.kit = DrumKit::Electronic;
  s.bassSynth = BassSynth::Saw;
  s.padSynth = PadSynth::Supersaw;
  s.fill = FillKind::SnareRoll;
  s.reverb = 0.28f;
  s.pump = 0.45;
  return s;
}

Style Chiptune() {
  Style s;
  s.name = "chiptune";
  s.grooves["intro"] = {"x.......x.......", "", "", "x.x.x.x.x.x.x.x.", "", "", ""};
  s.grooves["verse"] = {"x.....x...x.....", "....x.......x...", "", "x.x.x.x.x.x.x.x.", "", "", ""};
  s.grooves["chorus"] = {"x...x.x...x.x...", "....x.......x..o", "", "xoxoxoxoxoxoxoxo", "", "", ""};
  s.grooves["break"] = {"x.......x.......", "............x...", "", "..x...x...x...x.", "", "", ""};
  s.grooves["ending"] = {"x.....x...x.....", "....x.......x...", "", "x.x.x.x.x.x.x.x.", "", "", ""};
  // Root and octave alternate every two steps; on the last beat (step 12) the fifth takes the
  // root's place.
  s.bass = "R.O.R.O.R.O.F.O.";
  s.chordPlay = ChordPlay::Arp;
  s.kit = DrumKit::Chip;
  s.bassSynth = BassSynth::Triangle;
  s.padSynth = PadSynth::Pulse;
  s.fill = FillKind::Noise;
  s.chipLeads = true;
  s.reverb = 0.12f;
  return s;
}

Style Funk() {
  Style s;
  s.name = "funk";
  s.grooves["intro"] = {"x.........x.....", "", "", "xoxoxoxoxoxoxoxo", "", "", ""};
  // The full snare hits are steps 4 and 12; the soft ones at 7, 9 and 15 fill in around them.
  s.grooves["verse"] = {"x..x..x...x..x..", "....x..o.o..x..o", "", "xoxoxoxoxoxoxoxo", "", "", ""};
  s.grooves["chorus"] = {"x..x..x.x.x..x..", "....x..o....x.o.", "", "xoxoxoxoxoxo.oxo", "............x...", "", ""};
  s.grooves["break"] = {"x.........x.....", "....x.......x...", "", "x.x.x.x.x.x.x.x.", "", "", ""};
  s.grooves["ending"] = {"x..x..x...x..x..", "....x..o.o..x..o", "", "xoxoxoxoxoxoxoxo", "", "", ""};
  s.bass = "R-.R..OR..R.F.OR";
  s.chordPlay = ChordPlay::Stab;
  // Chords start at steps 2, 5, 10 and 13, so none falls on a beat; those at 5 and 13 are held for
  // two steps.
  s.chordPattern = "..x..x-...x..x-.";
  s.kit = DrumKit::Acoustic;
  s.bassSynth = BassSynth::Fm;
  s.padSynth = PadSynth::EPiano;
  s.fill = FillKind::Toms;
  s.reverb = 0.2f;
  return s;
}

Style DrumAndBass() {
  Style s;
  s.name = "drum-and-bass";
  s.grooves["intro"] = {"", "", "", "x.x.x.x.x.x.x.x.", "", "", "oooooooooooooooo"};
  s.grooves["verse"] = {"x.........x.....", "....x.......x...", "", "x.x.x.x.x.x.x.x.", "", "", "oooooooooooooooo"};
  s.grooves["chorus"] = {"x.........xx....", "....x..o....x..o", "", "xoxoxoxoxoxoxoxo", "..............x.", "x...x...x...x...", ""};
  s.grooves["break"] = {"x...............", "", "", "..x...x...x...x.", "", "", "oooooooooooooooo"};
  s.grooves["ending"] = {"x.........x.....", "....x.......x...", "", "x.x.x.x.x.x.x.x.", "", "", ""};
  // The root sounds for twelve steps, then root and octave take two steps each to lead into the
  // next bar.
  s.bass = "R-----------R-O-";
  s.chordPlay = ChordPlay::Pad;
  s.kit = DrumKit::Breaks;
  s.bassSynth = BassSynth::Reese;
  s.padSynth = PadSynth::Warm;
  s.fill = FillKind::SnareRoll;
  s.reverb = 0.3f;
  s.pump = 0.3;
  return s;
}

Style LoFi() {
  Style s;
  s.name = "lo-fi";
  s.grooves["intro"] = {"x.........x.....", "", "", "o.o.o.o.o.o.o.o.", "", "", ""};
  s.grooves["verse"] = {"x......x..x.....", "....x.......x...", "", "x.o.x.o.x.o.x.o.", "", "", ""};
  s.grooves["chorus"] = {"x......x.xx.....", "....x.......x..o", "", "x.o.x.o.x.o.x.o.", "", "", "o.o.o.o.o.o.o.o."};
  s.grooves["break"] = {"x.........x.....", "", "............x...", "o.o.o.o.o.o.o.o.", "", "", ""};
  s.grooves["ending"] = {"x......x..x.....", "....x.......x...", "", "x.o.x.o.x.o.x.o.", "", "", ""};
  // Notes start at steps 0, 7 and 10, the same steps as the verse kick, so a change to one figure
  // should be weighed against the other.
  s.bass = "R-----.R--F-----";
  s.chordPlay = ChordPlay::Stab;
  // The first chord lasts eight steps, two steps rest, and the second enters at step 10 together
  // with the bass's fifth.
  s.chordPattern = "x-------..x-----";
  s.kit = DrumKit::Acoustic;
  s.bassSynth = BassSynth::Sine;
  s.padSynth = PadSynth::EPiano;
  s.fill = FillKind::SnareRoll;
  s.lofi = true;
  s.reverb = 0.3f;
  return s;
}

Style Rock() {
  Style s;
  s.name = "rock";
  s.grooves["intro"] = {"x.......x.......", "", "", "", "", "x.x.x.x.x.x.x.x.", ""};
  s.grooves["verse"] = {"x.....x.x.......", "....x.......x...", "", "x.x.x.x.x.x.x.x.", "", "", ""};
  s.grooves["chorus"] = {"x.....x.x.x.....", "....x.......x...", "", "", "x.x.x.x.x.x.x.x.", "", ""};
  // As in the intro, the ride carries the eighth notes here; the verse and ending use the closed
  // hat and the chorus the open hat.
  s.grooves["break"] = {"x.......x.......", "....x.......x...", "", "", "", "x.x.x.x.x.x.x.x.", ""};
  s.grooves["ending"] = {"x.....x.x.......", "....x.......x...", "", "x.x.x.x.x.x.x.x.", "", "", ""};
  s.bass = "R.R.R.R.R.R.R.RO";
  s.chordPlay = ChordPlay::Stab;
  s.chordPattern = "x-x-x-x-x-x-x-x-";
  s.kit = DrumKit::Acoustic;
  s.bassSynth = BassSynth::Grit;
  s.padSynth = PadSynth::Guitar;
  s.fill = FillKind::Toms;
  s.reverb = 0.18f;
  return s;
}

}  // namespace

// The match is exact, including case: "Rock" finds nothing. A new style must be added to this list
// as well as written, and its builder needs the same signature, since the braced list requires one
// common function pointer type.
std::optional<Style> FindStyle(const std::string& name) {
  for (auto make : {ElectroPop, Chiptune, Funk, DrumAndBass, LoFi, Rock}) {
    Style s = make();
    if (s.name == name) return s;
  }
  return std::nullopt;
}

}  // namespace songs
