/*
 * RenderVoice splits the notes into phrases at the longer gaps and gives them in order to a single
 * Singer. For each output frame, Phrase finds the current note, derives its pitch, loudness and
 * vowel, and sends the source and breath through four formant filters. Filters, noise and
 * oscillator phase live in the Singer and carry on from phrase to phrase.
 */
#include "synth/Voice.h"

#include <array>

namespace songs {

namespace {

struct Formants {
  std::array<double, 4> hz, db, bw;
};

// A tenor's formants; other voices scale the frequencies.
const std::array<Formants, 5>& VowelTable() {
  static const std::array<Formants, 5> t{{
      {{650, 1080, 2650, 2900}, {0, -6, -7, -8}, {80, 90, 120, 130}},     // a
      {{400, 1700, 2600, 3200}, {0, -14, -12, -14}, {70, 80, 100, 120}},  // e
      {{290, 1870, 2800, 3250}, {0, -15, -18, -20}, {40, 90, 100, 120}},  // i
      {{400, 800, 2600, 2800}, {0, -10, -12, -12}, {40, 80, 100, 120}},   // o
      {{350, 600, 2700, 2900}, {0, -20, -17, -14}, {40, 60, 100, 120}},   // u
  }};
  return t;
}

constexpr double kAttack = 0.012, kRelease = 0.07, kGlide = 0.045, kConsonant = 0.03;
// Formants are updated every 32 frames, 1500 times a second, because each update designs four
// filters.
constexpr int kCoeffEvery = 32;

class Singer {
 public:
  Singer(const SingerVoice& v, uint32_t seed) : v_(v), noise_(seed), drift_(seed ^ 0x5bd1e995u) {
    tilt_.Set(1200 + 5000 * v.brightness);
    breathHp_ = Biquad::HighPass(1500, 0.7);
    sibilance_ = Biquad::BandPass(4200 * v.formant, 1.6);
    raspLp_.Set(70);
    driftLp_.Set(3);
  }

  // Renders one phrase: notes that follow each other with little or no gap.
  void Phrase(Stereo& out, const VoiceNote* notes, size_t count) {
    double gl, gr;
    PanGains(v_.pan, gl, gr);
    // Needs at least one note; RenderVoice always passes one or more.
    const double t0 = notes[0].start;
    const double t1 = notes[count - 1].start + notes[count - 1].dur;
    size_t f0 = ToFrame(t0), f1 = ToFrame(t1 + kRelease * 3);
    size_t cur = 0;
    double prevHz = MidiHz(notes[0].pitch);
    int prevVowel = notes[0].vowel;
    for (size_t f = f0; f < f1 && f < out.Frames(); ++f) {
      double t = static_cast<double>(f) / kSampleRate;
      // A loop, so that very short notes starting within the same frame are stepped over. The
      // previous pitch and vowel are kept for the glide and the vowel change.
      while (cur + 1 < count && t >= notes[cur + 1].start) {
        prevHz = MidiHz(notes[cur].pitch);
        prevVowel = notes[cur].vowel;
        ++cur;
      }
      const VoiceNote& n = notes[cur];
      double since = t - n.start;
      double left = n.start + n.dur - t;
      bool legato = cur > 0 && n.start - (notes[cur - 1].start + notes[cur - 1].dur) < 0.03;
      // Pitch: glide from the previous note, vibrato that grows on long notes, slow drift.
      double semis = n.pitch;
      // The interval from the previous note fades out linearly over 45 ms. From 60 to 64 the
      // offset is -4 semitones at the start and -2 halfway.
      if (legato && since < kGlide) semis = n.pitch + (12 * std::log2(prevHz / MidiHz(n.pitch))) * (1 - since / kGlide);
      // Vibrato waits 180 ms and then takes 250 ms to reach full depth.
      if (n.dur > 0.3 && since > 0.18) semis += v_.vibrato * std::min(1.0, (since - 0.18) / 0.25) * std::sin(2 * kPi * v_.vibratoRate * since);
      semis += 0.08 * driftLp_.Low(drift_.Next() * 20);
      double hz = MidiHz(semis);
      // Loudness: a quick attack per syllable, a short release at the end of the note.
      double amp = std::min(1.0, since / kAttack);
      // Past the note's end, during a gap or the tail after the last note, the level decays with a
      // 17.5 ms time constant.
      if (left < 0) amp *= std::exp(left / (kRelease / 4));
      else if (left < 0.02 && cur + 1 < count) amp *= 0.55 + 0.45 * left / 0.02;
      amp *= n.vel;
      // Vowel: move from the previous vowel over the first 50 ms.
      double morph = std::min(1.0, since / 0.05);
      if (f % kCoeffEvery == 0) SetFormants(legato ? prevVowel : n.vowel, n.vowel, morph);
      double src = Source(hz);
      double breath = v_.breath * breathHp_.Process(noise_.Next());
      // Noise low-passed at 70 Hz wobbles the source level around 1, which is heard as roughness.
      double rasp = 1 + v_.rasp * 6 * raspLp_.Low(noise_.Next());
      double x = (src * rasp + breath) * amp;
      double voiced = 0;
      for (int k = 0; k < 4; ++k) voiced += gains_[k] * bank_[k].Process(x);
      double cons = 0;
      // The consonant skips both the formant bank and the attack ramp, so it sounds at once while
      // the vowel is still rising. It fades linearly over 30 ms.
      if (n.consonant && since >= 0 && since < kConsonant) cons = 0.6 * n.vel * sibilance_.Process(noise_.Next()) * (1 - since / kConsonant);
      double y = 1.6 * voiced + cons;
      out.l[f] += static_cast<float>(y * gl);
      out.r[f] += static_cast<float>(y * gr);
    }
  }

 private:
  double Source(double hz) {
    double dt = hz / kSampleRate;
    double saw = 2 * phase_ - 1 - PolyBlep(phase_, dt);
    phase_ += dt;
    if (phase_ >= 1) phase_ -= 1;
    return tilt_.Low(-saw);
  }

  // The vowel numbers index the table unchecked and must be 0 to 4.
  void SetFormants(int from, int to, double morph) {
    const auto& a = VowelTable()[from];
    const auto& b = VowelTable()[to];
    for (int k = 0; k < 4; ++k) {
      double hz = (a.hz[k] + (b.hz[k] - a.hz[k]) * morph) * v_.formant;
      double bw = (a.bw[k] + (b.bw[k] - a.bw[k]) * morph) * v_.formant;
      double db = a.db[k] + (b.db[k] - a.db[k]) * morph;
      // Only the coefficients are replaced. Assigning the whole filter would clear its history and
      // click at each update. The formant scale cancels in hz / bw, so Q stays the same for every
      // singer: 650 / 80 is about 8.1.
      bank_[k].CopyCoeffs(Biquad::BandPass(hz, hz / bw));
      gains_[k] = DbGain(db);
    }
  }

  // Held by reference, so the voice settings must outlive the Singer.
  const SingerVoice& v_;
  Noise noise_, drift_;
  OnePole tilt_, raspLp_, driftLp_;
  Biquad breathHp_, sibilance_;
  std::array<Biquad, 4> bank_{};
  std::array<double, 4> gains_{};
  double phase_ = 0;
};

}  // namespace

void RenderVoice(Stereo& out, const std::vector<VoiceNote>& notes, const SingerVoice& singer, uint32_t seed) {
  Singer s(singer, seed);
  size_t i = 0;
  while (i < notes.size()) {
    // A gap of under 0.25 s continues the phrase: after a note ending at 1.0 s, one at 1.2 s joins
    // and one at 1.3 s starts a new phrase. The limit is longer than the 0.21 s tail, so a phrase
    // has ended before the next begins.
    size_t j = i + 1;
    while (j < notes.size() && notes[j].start - (notes[j - 1].start + notes[j - 1].dur) < 0.25) ++j;
    s.Phrase(out, notes.data() + i, j - i);
    i = j;
  }
}

}  // namespace songs
