/*
 * Writes the melody, bass, chord and drum notes of a song from its score. A first loop lays out
 * the bar table and section starts; chord lookup and the last-bar checks read them, so it must
 * finish before the second loop composes. Melody phrases are kept as scale degrees under the
 * section name, so a section that comes back repeats them, fitted to whoever sings. The seeded
 * generator serves the phrase code alone, so an extra draw changes later melodies but not the
 * other parts.
 */
#include "score/Composer.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "score/Rng.h"

namespace songs {

namespace {

// One note of a phrase in scale degrees, before it is placed in a singer's register.
struct PhraseNote {
  int offset = 0;  // step within the phrase
  int len = 1;
  int degree = 0;
  int vowel = 0;
  bool consonant = true;
};
using Phrase = std::vector<PhraseNote>;

struct Onset {
  int offset, len;
};

// A row starting x--.x-. gives offset 0 with length 3 and offset 4 with length 2. Holds end at the
// bar line, and rows repeat when there are fewer than bars. The list must not be empty, because of
// the modulo.
std::vector<Onset> RhythmOnsets(const std::vector<std::string>& rhythm, int bars) {
  std::vector<Onset> out;
  for (int b = 0; b < bars; ++b) {
    const std::string& r = rhythm[b % rhythm.size()];
    for (int i = 0; i < 16; ++i) {
      if (r[i] != 'x') continue;
      int len = 1;
      while (i + len < 16 && r[i + len] == '-') ++len;
      out.push_back({b * 16 + i, len});
    }
  }
  return out;
}

class SongComposer {
 public:
  // ScaleIntervals is dereferenced untested, so the mode must be one it knows; ParseRoot refuses
  // others.
  SongComposer(const Score& score, const Style& style, const SingerVoice& hero, const SingerVoice& opponent)
      : score_(score), style_(style), hero_(hero), opponent_(opponent),
        scale_(score.keyTonic, *ScaleIntervals(score.mode)), rng_(score.seed) {}

  Arrangement Run() {
    int bar = 0;
    for (size_t si = 0; si < score_.sections.size(); ++si) {
      const SectionDesc& sec = score_.sections[si];
      sectionStart_.push_back(bar);
      for (int b = 0; b < sec.bars; ++b) out_.bars.push_back({static_cast<int>(si), SingerOf(sec, b), b == 0});
      bar += sec.bars;
    }
    totalBars_ = bar;
    for (size_t si = 0; si < score_.sections.size(); ++si) {
      const SectionDesc& sec = score_.sections[si];
      int start = sectionStart_[si];
      if (sec.sing != "none") ComposeMelody(sec, start);
      for (int b = 0; b < sec.bars; ++b) {
        if (sec.bass) Bass(start + b);
        if (sec.pad) ChordBar(sec, start + b);
        Drums(sec, start + b, b, si);
      }
    }
    std::sort(out_.melody.begin(), out_.melody.end(),
              [](const SungNote& a, const SungNote& b) { return a.note.step < b.note.step; });
    return std::move(out_);
  }

 private:
  static Singer Other(Singer s) { return s == Singer::Hero ? Singer::Opponent : Singer::Hero; }

  static Singer SingerOf(const SectionDesc& sec, int barInSection) {
    if (sec.sing == "none") return Singer::None;
    if (sec.sing == "hero") return Singer::Hero;
    if (sec.sing == "opponent") return Singer::Opponent;
    // Whole phrases alternate in a trade: with four-bar phrases, bar 9 is in phrase 2, which goes
    // to the first singer again.
    int phrase = barInSection / sec.phrase;
    return phrase % 2 == 0 ? sec.first : Other(sec.first);
  }

  // The section's chord list repeats when it is shorter than the section, and a bar with two
  // chords changes at step 8. With a four-bar list in a section starting at bar 8, step 216 is the
  // middle of bar 13, so entry 1, second chord.
  const Chord& ChordAt(int absStep) const {
    int bar = absStep / 16;
    const BarInfo& info = out_.bars[std::min(bar, totalBars_ - 1)];
    const SectionDesc& sec = score_.sections[info.section];
    const auto& inBar = sec.chords[(bar - sectionStart_[info.section]) % sec.chords.size()];
    return inBar.size() == 2 && absStep % 16 >= 8 ? inBar[1] : inBar[0];
  }

  int DegreePitch(int degree) const { return scale_.PitchOfDegree(degree, 60); }
  bool IsChordTone(int degree, const Chord& chord) const { return chord.Contains(DegreePitch(degree)); }

  // Takes the cheapest chord tone around the target: ten per degree of distance, 25 more for an
  // unwanted root, and a random 0 to 6 that varies close calls. A root right on the target then
  // costs at least 25, a chord tone one degree off at most 16. With no chord tone in reach, the
  // rounded target stands.
  int NearestChordTone(double target, const Chord& chord, bool avoidRoot) {
    int best = static_cast<int>(std::lround(target)), bestCost = 1 << 30;
    for (int d = static_cast<int>(target) - 4; d <= static_cast<int>(target) + 4; ++d) {
      if (!IsChordTone(d, chord)) continue;
      bool isRoot = (DegreePitch(d) % 12 + 12) % 12 == chord.root;
      int cost = static_cast<int>(std::fabs(d - target) * 10) + (avoidRoot && isRoot ? 25 : 0) + rng_.Range(0, 6);
      if (cost < bestCost) { bestCost = cost; best = d; }
    }
    return best;
  }

  // A new phrase over the given onsets: an arc of a contour, chord tones on the strong
  // steps, steps of the scale between them; a call ends open, an answer ends on the root.
  Phrase NewPhrase(const std::vector<Onset>& onsets, int absStart, bool isCall, const Phrase* echo) {
    Phrase p;
    const int n = static_cast<int>(onsets.size());
    int base = rng_.Range(0, 2) * 2 - 1;
    int peak = base + rng_.Range(3, 5);
    int prev = base;
    for (int i = 0; i < n; ++i) {
      const Onset& o = onsets[i];
      const Chord& chord = ChordAt(absStart + o.offset);
      double t = n > 1 ? static_cast<double>(i) / (n - 1) : 0.0;
      // The arc peaks a little before the middle and is back at the base by about nine tenths of
      // the phrase: base 1 and peak 5 give 1, 5, 1.
      double target = base + (peak - base) * std::sin(3.14159 * std::min(1.0, t * 1.1));
      int degree;
      bool last = i == n - 1;
      if (echo && i < n / 2 && i < static_cast<int>(echo->size())) {
        degree = (*echo)[i].degree;  // the answer starts by echoing the call
      } else if (last) {
        degree = NearestChordTone(isCall ? target + 1 : std::min(target, 2.0), chord, isCall);
        if (!isCall) {
          // Looks upward for a chord root within three degrees and no more than four from the
          // previous note; with none there, the chord tone found above stays.
          for (int d = degree - 3; d <= degree + 3; ++d)
            if ((DegreePitch(d) % 12 + 12) % 12 == chord.root && std::abs(d - prev) <= 4) { degree = d; break; }
        }
      } else if (o.offset % 4 == 0 || o.len >= 4) {
        degree = NearestChordTone(target, chord, false);
      } else if (rng_.Chance(0.15)) {
        degree = prev;
      } else {
        int dir = target > prev + 0.5 ? 1 : (target < prev - 0.5 ? -1 : (rng_.Chance(0.5) ? 1 : -1));
        degree = prev + dir * (rng_.Chance(0.75) ? 1 : 2);
      }
      // Caps a leap at five degrees, echoed notes included: a call starting on 5 is answered from
      // 4 when the new base is -1.
      degree = std::clamp(degree, prev - 5, prev + 5);
      // Braces evaluate left to right, so the vowel is drawn before the consonant on every
      // compiler.
      PhraseNote note{o.offset, o.len, degree, rng_.Range(0, 4), !rng_.Chance(0.15)};
      p.push_back(note);
      prev = degree;
    }
    return p;
  }

  void ComposeMelody(const SectionDesc& sec, int startBar) {
    const int phrases = sec.bars / sec.phrase;
    auto onsets = RhythmOnsets(sec.rhythm, sec.phrase);
    // Phrases made for an earlier section of this name are reused with that section's rhythm and
    // degrees; new ones are written just for indexes not yet stored.
    auto& memo = melodies_[sec.name];
    for (int k = 0; k < phrases; ++k) {
      int absStart = (startBar + k * sec.phrase) * 16;
      bool isCall = sec.sing == "trade" ? k % 2 == 0 : k + 1 < phrases;
      if (static_cast<int>(memo.size()) <= k) {
        // An answer echoes the phrase before it. NewPhrase is done with the pointer before
        // push_back can move the vector's storage.
        const Phrase* echo = (!isCall && k > 0) ? &memo[k - 1] : nullptr;
        memo.push_back(NewPhrase(onsets, absStart, isCall, echo));
      }
      Singer who = SingerOf(sec, k * sec.phrase);
      Place(memo[k], absStart, who);
    }
  }

  // Puts a phrase in the singer's register: the whole phrase moves by octaves to fit, and
  // only a note that still falls outside is folded back, so the line keeps its shape.
  void Place(const Phrase& phrase, int absStart, Singer who) {
    const SingerVoice& v = who == Singer::Hero ? hero_ : opponent_;
    const int centre = scale_.PitchOfDegree(0, v.Centre() - 2);
    std::vector<int> pitches;
    for (const PhraseNote& n : phrase) pitches.push_back(scale_.PitchOfDegree(n.degree, centre));
    auto outside = [&](int shift) {
      int count = 0;
      for (int p : pitches) count += (p + shift > v.high) || (p + shift < v.low);
      return count;
    };
    // No shift wins a tie, so the phrase moves when that leaves fewer notes out of range.
    int shift = 0;
    for (int s : {-12, 12})
      if (outside(s) < outside(shift)) shift = s;
    for (size_t i = 0; i < phrase.size(); ++i) {
      const PhraseNote& n = phrase[i];
      // Folding by octaves can satisfy both limits when the range holds at least twelve pitches.
      int pitch = pitches[i] + shift;
      while (pitch > v.high) pitch -= 12;
      while (pitch < v.low) pitch += 12;
      float vel = (n.offset % 4 == 0) ? 0.9f : 0.78f;
      SungNote s{who, PitchedNote{static_cast<double>(absStart + n.offset), static_cast<double>(n.len), pitch, vel},
                 n.vowel, n.consonant};
      out_.melody.push_back(s);
    }
  }

  // Maps a pitch class to 31..42: class 4 gives 28 and moves up to 40, class 7 gives 31 and stays.
  // The added 12 keeps the remainder from going negative for classes under 4.
  int BassPitch(int pc) const {
    int p = 28 + ((pc - 4) % 12 + 12) % 12;  // E1 .. D#2
    return p < 31 ? p + 12 : p;
  }

  // R, O and F play the chord root, its octave and its fifth; dashes hold the note and other
  // characters rest. The song's last bar ignores the style and holds the root.
  void Bass(int bar) {
    static const std::string kHeld = "R---------------";
    const std::string& fig = bar == totalBars_ - 1 ? kHeld : style_.bass;
    for (int i = 0; i < 16; ++i) {
      char c = fig[i];
      if (c != 'R' && c != 'O' && c != 'F') continue;
      int len = 1;
      while (i + len < 16 && fig[i + len] == '-') ++len;
      const Chord& chord = ChordAt(bar * 16 + i);
      int pitch = BassPitch(chord.root) + (c == 'O' ? 12 : c == 'F' ? 7 : 0);
      double l = len == 1 ? 0.85 : len - 0.1;
      out_.bass.push_back({bar * 16.0 + i, l, pitch, (i % 4 == 0) ? 0.95f : 0.8f});
    }
  }

  // Folding each tone into 52..63 inverts chords rather than moving them: classes 0, 4 and 7
  // become 52, 55 and 60.
  std::vector<int> Voicing(const Chord& chord) const {
    std::vector<int> v;
    for (int pc : chord.PitchClasses()) v.push_back(52 + ((pc - 52) % 12 + 12) % 12);  // E3..D#4, under the voices
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
    return v;
  }

  void ChordBar(const SectionDesc& sec, int bar) {
    const bool finalBar = bar == totalBars_ - 1;
    ChordPlay play = finalBar ? ChordPlay::Pad : style_.chordPlay;
    if (play == ChordPlay::Pad) {
      const auto& inBar = sec.chords[(bar - sectionStart_[out_.bars[bar].section]) % sec.chords.size()];
      for (size_t c = 0; c < inBar.size(); ++c) {
        double start = bar * 16.0 + c * (16.0 / inBar.size());
        double len = 16.0 / inBar.size();
        for (int p : Voicing(inBar[c])) out_.chords.push_back({start, len, p, 0.6f});
      }
      return;
    }
    if (play == ChordPlay::Stab) {
      const std::string& pat = style_.chordPattern;
      for (int i = 0; i < 16; ++i) {
        if (pat[i] != 'x') continue;
        int len = 1;
        while (i + len < 16 && pat[i + len] == '-') ++len;
        for (int p : Voicing(ChordAt(bar * 16 + i)))
          out_.chords.push_back({bar * 16.0 + i, len - 0.15, p, i % 4 == 0 ? 0.75f : 0.65f});
      }
      return;
    }
    for (int i = 0; i < 16; ++i) {  // arpeggio through two octaves
      auto v = Voicing(ChordAt(bar * 16 + i));
      // Three chord tones make a cycle of six: with 52, 55 and 60, step 4 takes index 1 an octave
      // up, 67.
      int idx = i % (2 * static_cast<int>(v.size()));
      int p = v[idx % v.size()] + 12 * (idx / static_cast<int>(v.size()));
      out_.chords.push_back({bar * 16.0 + i, 0.8, p, i % 4 == 0 ? 0.7f : 0.55f});
    }
  }

  static void Row(std::vector<DrumHit>& out, const std::string& row, Drum d, int bar, int from, int to) {
    for (int i = from; i < to && i < static_cast<int>(row.size()); ++i) {
      if (row[i] == 'x') out.push_back({bar * 16.0 + i, d, 1.0f});
      else if (row[i] == 'o') out.push_back({bar * 16.0 + i, d, 0.45f});
    }
  }

  // Puts a hit on each step to the end of the bar, rising to full velocity; from step 12 that is
  // 0.45, 0.63, 0.82, 1.0. Toms from step 8 are high on 8 to 10, mid on 11 to 13, then snare.
  void Fill(int bar, int from) {
    for (int i = from; i < 16; ++i) {
      float vel = 0.45f + 0.55f * (i - from) / std::max(1, 15 - from);
      double s = bar * 16.0 + i;
      switch (style_.fill) {
        case FillKind::SnareRoll:
        case FillKind::Noise:
          out_.drums.push_back({s, Drum::Snare, vel});
          break;
        case FillKind::Toms: {
          int q = (i - from) * 3 / std::max(1, 16 - from);
          Drum t = q == 0 ? Drum::TomHigh : q == 1 ? Drum::TomMid : Drum::TomLow;
          out_.drums.push_back({s, i >= 14 ? Drum::Snare : t, vel});
          break;
        }
      }
      if (i == from) out_.drums.push_back({s, Drum::Kick, 0.9f});
    }
  }

  void Drums(const SectionDesc& sec, int bar, int barInSection, size_t si) {
    if (sec.drums == "none") return;
    auto it = style_.grooves.find(sec.drums);
    // An unknown groove name falls back to verse, and at() throws if the style has no verse
    // either.
    const Groove& g = it != style_.grooves.end() ? it->second : style_.grooves.at("verse");
    const bool finalBar = bar == totalBars_ - 1;
    if (barInSection == 0 && si > 0) out_.drums.push_back({bar * 16.0, Drum::Crash, 0.9f});
    if (finalBar) {
      out_.drums.push_back({bar * 16.0, Drum::Kick, 1.0f});
      out_.drums.push_back({bar * 16.0, Drum::Crash, 1.0f});
      return;
    }
    bool sectionEnd = barInSection == sec.bars - 1;
    bool phraseEnd = barInSection % 8 == 7 || (sec.bars % 8 != 0 && barInSection % 4 == 3);
    // 16 means no fill. A 12-bar section fills from step 14 in its fourth and eighth bars and from
    // step 8 in its last; a 4-bar section fills from step 12 in its last.
    int fillFrom = sectionEnd ? 12 : (phraseEnd ? 14 : 16);
    if (sectionEnd && sec.bars >= 8) fillFrom = 8;
    Row(out_.drums, g.kick, Drum::Kick, bar, 0, fillFrom);
    Row(out_.drums, g.snare, Drum::Snare, bar, 0, fillFrom);
    Row(out_.drums, g.clap, Drum::Clap, bar, 0, fillFrom);
    // Closed hat, ride and shaker run through the fill and keep time under it.
    Row(out_.drums, g.hatClosed, Drum::HatClosed, bar, 0, 16);
    Row(out_.drums, g.hatOpen, Drum::HatOpen, bar, 0, fillFrom);
    Row(out_.drums, g.ride, Drum::Ride, bar, 0, 16);
    Row(out_.drums, g.shaker, Drum::Shaker, bar, 0, 16);
    if (fillFrom < 16 && !g.kick.empty()) Fill(bar, fillFrom);
  }

  // Held by reference, so the arguments must outlive the composer; Compose uses it within one
  // call.
  const Score& score_;
  const Style& style_;
  const SingerVoice& hero_;
  const SingerVoice& opponent_;
  Scale scale_;
  Rng rng_;
  Arrangement out_;
  std::vector<int> sectionStart_;
  int totalBars_ = 0;
  std::map<std::string, std::vector<Phrase>> melodies_;
};

}  // namespace

Arrangement Compose(const Score& score, const Style& style, const SingerVoice& hero, const SingerVoice& opponent) {
  return SongComposer(score, style, hero, opponent).Run();
}

}  // namespace songs
