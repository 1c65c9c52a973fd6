// The synthesiser's promises: band-limited oscillators, a limiter that holds its ceiling,
// a loudness meter that reads a reference tone right, a voice that is silent between
// phrases, and effects and piano keys that sound at the right pitch and length.
#include <gtest/gtest.h>

#include "content/CharacterVoices.h"
#include "content/Effects.h"
#include "render/Master.h"
#include "synth/Dsp.h"
#include "synth/Voice.h"

namespace songs {
namespace {

// Power of one frequency in a signal (Goertzel).
double PowerAt(const std::vector<float>& x, double hz) {
  double w = 2 * kPi * hz / kSampleRate, c = 2 * std::cos(w), s1 = 0, s2 = 0;
  for (float v : x) {
    double s0 = v + c * s1 - s2;
    s2 = s1;
    s1 = s0;
  }
  return (s1 * s1 + s2 * s2 - c * s1 * s2) / (x.size() * x.size());
}

TEST(Oscillators, PolyBlepSawHasFarLessAliasingThanANaiveSaw) {
  // The first harmonic past the sampling rate folds back below the fundamental, between the
  // true harmonics (2.9 kHz: harmonic 17 lands on 1.3 kHz at 48 kHz).
  const double hz = 2900;
  const int folded = static_cast<int>(kSampleRate / hz) + 1;
  const double alias = folded * hz - kSampleRate;
  std::vector<float> blep, naive;
  Osc osc(Wave::Saw);
  double phase = 0;
  for (int i = 0; i < kSampleRate / 2; ++i) {
    blep.push_back(static_cast<float>(osc.Next(hz)));
    naive.push_back(static_cast<float>(2 * phase - 1));
    phase += hz / kSampleRate;
    phase -= std::floor(phase);
  }
  double aliasBlep = PowerAt(blep, alias), aliasNaive = PowerAt(naive, alias);
  EXPECT_GT(10 * std::log10(aliasNaive / aliasBlep), 12.0);
  EXPECT_NEAR(PowerAt(blep, hz) / PowerAt(naive, hz), 1.0, 0.1);  // the fundamental is intact
}

TEST(Master, LoudnessReadsAReferenceToneAndSilence) {
  Stereo tone(kSampleRate * 5);
  for (size_t i = 0; i < tone.Frames(); ++i) tone.l[i] = tone.r[i] = static_cast<float>(0.1 * std::sin(2 * kPi * 1000 * i / kSampleRate));
  EXPECT_NEAR(IntegratedLoudness(tone), -20.0, 0.2);  // -20 dBFS at 1 kHz in both channels
  EXPECT_NEAR(IntegratedLoudnessOfSum(tone, tone), -14.0, 0.2);
  EXPECT_LE(IntegratedLoudness(Stereo(kSampleRate * 2)), -70.0);
  EXPECT_LE(IntegratedLoudness(Stereo(100)), -70.0);  // shorter than one block
}

TEST(Master, LimiterHoldsItsCeilingAndLeavesQuietPassagesAlone) {
  Stereo s(kSampleRate * 2);
  Noise n(3);
  for (size_t i = 0; i < s.Frames(); ++i) {
    double amp = i < s.Frames() / 2 ? 0.2 : (i % 5000 < 20 ? 3.0 : 0.5);
    s.l[i] = static_cast<float>(amp * n.Next());
    s.r[i] = static_cast<float>(0.5 * amp * n.Next());
  }
  Stereo before = s;
  Limit(s, 0.8);
  EXPECT_LE(Peak(s), 0.8 + 1e-6);
  for (size_t i = 0; i < s.Frames() / 4; ++i) ASSERT_EQ(s.l[i], before.l[i]) << i;  // far from any peak
  EXPECT_GT(Peak(s), 0.75);
}

TEST(Voice, IsSilentOutsideItsPhrasesAndSingsInThem) {
  SingerVoice v;
  Stereo s(kSampleRate * 4);
  RenderVoice(s, {{0.5, 0.4, 60, 0.8, 0, true}, {1.0, 0.6, 64, 0.8, 2, true}, {3.0, 0.3, 67, 0.8, 3, false}}, v, 1);
  auto peak = [&](double a, double b) {
    float p = 0;
    for (size_t i = ToFrame(a); i < ToFrame(b); ++i) p = std::max(p, std::fabs(s.l[i]));
    return p;
  };
  EXPECT_EQ(peak(0, 0.5), 0.0f);
  EXPECT_EQ(peak(2.0, 3.0), 0.0f);
  EXPECT_EQ(peak(3.6, 4.0), 0.0f);
  EXPECT_GT(peak(0.55, 0.85), 0.05f);
  EXPECT_GT(peak(3.05, 3.25), 0.05f);
  // The pitch of a held note: its fundamental stands far above a quarter tone away.
  std::vector<float> held(s.l.begin() + ToFrame(1.1), s.l.begin() + ToFrame(1.5));
  EXPECT_GT(PowerAt(held, MidiHz(64)), 5 * PowerAt(held, MidiHz(64.5)));
}

TEST(Effects, EveryEffectAndPianoKeyRenders) {
  ASSERT_GE(EffectNames().size(), 16u);
  for (const auto& name : EffectNames()) {
    Stereo s = RenderEffect(name);
    EXPECT_GT(s.Frames(), 0u) << name;
    EXPECT_LE(s.Frames(), static_cast<size_t>(3 * kSampleRate)) << name;
    EXPECT_NEAR(Peak(s), name == "cheeringppl" || name == "intro5" ? 0.6 : 0.7, 0.01) << name;
  }
  EXPECT_EQ(RenderEffect("no such effect").Frames(), 0u);
  for (int key : {kFirstPianoKey, 45, 69, 96, kLastPianoKey}) {
    Stereo s = RenderPianoKey(key);
    EXPECT_LT(std::fabs(s.l.back()), 0.001f) << key;
    if (key < 40) continue;  // too low to resolve a semitone in a short window
    std::vector<float> body(s.l.begin() + ToFrame(0.05), s.l.begin() + ToFrame(1.5));
    double f = MidiHz(key);
    EXPECT_GT(PowerAt(body, f), 4 * PowerAt(body, f * std::pow(2.0, 1.0 / 12))) << key;
    EXPECT_GT(PowerAt(body, f), 4 * PowerAt(body, f * std::pow(2.0, -1.0 / 12))) << key;
  }
}

TEST(CharacterVoices, EachLaneSingsAtItsInstrumentOffset) {
  SingerVoice low, high;
  low.low = 43;
  low.high = 60;
  low.formant = 0.86;
  high.low = 65;
  high.high = 82;
  high.formant = 1.3;
  for (const SingerVoice& v : {low, high}) {
    auto notes = LaneNotes(v);
    for (int lane = 0; lane < 4; ++lane) {
      EXPECT_GE(notes[lane], v.low);
      EXPECT_LE(notes[lane], v.high);
      if (lane > 0) {
        EXPECT_GT(notes[lane], notes[lane - 1]);
      }
      Stereo s = RenderLaneVoice(v, lane);
      std::vector<float> held(s.l.begin() + ToFrame(0.1), s.l.begin() + ToFrame(0.3));  // before the vibrato
      double f = MidiHz(notes[lane]);
      EXPECT_GT(PowerAt(held, f), 4 * PowerAt(held, f * std::pow(2.0, 1.0 / 12))) << lane;
      EXPECT_GT(PowerAt(held, f), 4 * PowerAt(held, f * std::pow(2.0, -1.0 / 12))) << lane;
      EXPECT_NEAR(Peak(s), 0.7, 0.01);
    }
  }
}

}  // namespace
}  // namespace songs
