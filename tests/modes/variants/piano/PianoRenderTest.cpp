// The sound itself: tones rendered by the offline mixer have the frequencies of their notes.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "modes/variants/piano/PianoFixture.h"

namespace pianotest {
namespace {

/// Left-channel samples of an interleaved stereo mix, from `skip` frames on.
std::vector<double> Left(const std::vector<float>& mix, std::size_t skip) {
  std::vector<double> out;
  for (std::size_t i = skip * 2; i < mix.size(); i += 2) out.push_back(mix[i]);
  return out;
}

/// Frequency from the rising zero crossings, interpolated between samples.
double ZeroCrossingHz(const std::vector<double>& x) {
  double first = -1, last = -1;
  int crossings = 0;
  for (std::size_t i = 1; i < x.size(); ++i)
    if (x[i - 1] < 0 && x[i] >= 0) {
      const double at = static_cast<double>(i - 1) + x[i - 1] / (x[i - 1] - x[i]);
      if (first < 0) first = at;
      else ++crossings;
      last = at;
    }
  return crossings > 0 ? crossings * kRate / (last - first) : 0;
}

/// Amplitude of the `hz` component (Goertzel over the whole block).
double Amplitude(const std::vector<double>& x, double hz) {
  const double w = 2 * std::numbers::pi * hz / kRate;
  double s1 = 0, s2 = 0;
  for (double v : x) {
    const double s = v + 2 * std::cos(w) * s1 - s2;
    s2 = s1;
    s1 = s;
  }
  const double power = s1 * s1 + s2 * s2 - 2 * std::cos(w) * s1 * s2;
  return 2 * std::sqrt(std::max(power, 0.0)) / static_cast<double>(x.size());
}

class PianoRenderTest : public PianoTest {
 protected:
  PianoRenderTest() {
    // Instrument1 as a pure middle C, so the mix can be measured.
    Player().Instrument1 = audiotest::MakeSine(kRate * 2, kMiddleCHz, 0.4f);
    Player().SetInstOffsets({60, 60, 60, 60});
  }
};

TEST_F(PianoRenderTest, Instrument1PlayedAsSeventyTwoSoundsTwiceItsFrequency) {
  ASSERT_NE(Player().PlaySound(72, 1.0f, 1, Player().Instrument1, 0), nullptr);
  const std::vector<double> x = Left(Run(30), 1024);
  EXPECT_NEAR(ZeroCrossingHz(x), 2 * kMiddleCHz, 2 * kMiddleCHz * 0.01);
}

TEST_F(PianoRenderTest, TwoTonesAtOnceAreBothInTheMix) {
  ASSERT_NE(Player().PlaySound(72, 1.0f, 1, Player().Instrument1, 0), nullptr);
  ASSERT_NE(Player().PlaySound(67, 1.0f, 1, Player().Instrument1, 2), nullptr);
  const std::vector<double> x = Left(Run(30), 1024);
  const double c5 = Amplitude(x, HzOf(72)), g4 = Amplitude(x, HzOf(67));
  for (double absent : {HzOf(69), HzOf(76), kMiddleCHz}) {
    EXPECT_GT(c5, 10 * Amplitude(x, absent)) << absent << " Hz";
    EXPECT_GT(g4, 10 * Amplitude(x, absent)) << absent << " Hz";
  }
  EXPECT_NEAR(c5, g4, 0.2 * c5) << "both at the same volume";
}

}  // namespace
}  // namespace pianotest
