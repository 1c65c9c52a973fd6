// The life of a tone on the virtual clock, read from the rendered mix: held for its length,
// faded over 0.3 s without a click, released to the pool; and how the pool grows with overlap.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/tween/Tweens.h"
#include "modes/variants/piano/PianoFixture.h"

namespace pianotest {
namespace {

using Tone = engine::AudioSourceComponent;

/// The mix level (left channel) at the end of engine frame `frame` (0-based).
float LevelAt(const std::vector<float>& mix, int frame) {
  return mix[static_cast<std::size_t>((frame + 1) * kFrameSamples - 1) * 2];
}

struct EnvelopeCase {
  float length;
  double fullUntil;   // seconds: at full level up to here
  double silentFrom;  // and silent from here
};

TEST_F(PianoTest, AToneHoldsForItsLengthThenFadesOutWithoutAClickAndIsReleased) {
  constexpr double kFrame = 1.0 / 60;
  const EnvelopeCase cases[] = {{0.5f, 0.5, 0.8},
                                {0.0f, 0.0, 0.3},
                                {-1.0f, 0.0, 0.3},  // a bad length is no length, never a held source
                                {std::nanf(""), 0.0, 0.3}};
  const engine::AudioClipPtr flat = audiotest::MakeDc(kRate * 3, 0.5f);
  for (const EnvelopeCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "length " << c.length);
    PianoSoundController& player = Player();
    Tone* tone = player.PlaySound(48, c.length, 1, flat, 0);
    ASSERT_NE(tone, nullptr);
    const int frames = static_cast<int>(std::ceil((c.silentFrom + 0.2) * 60));
    const std::vector<float> mix = Run(frames);
    const float full = LevelAt(mix, 0);
    if (c.length > 0) {
      ASSERT_GT(full, 0.3f);
    }
    float previous = 1;
    float biggestStep = 0;
    for (int f = 0; f < frames; ++f) {
      const double end = (f + 1) * kFrame;  // game time at the end of the frame
      const float level = LevelAt(mix, f);
      if (end <= c.fullUntil - kFrame) {
        EXPECT_FLOAT_EQ(level, full) << "at " << end;
      }
      if (end >= c.silentFrom + 2 * kFrame) {
        EXPECT_EQ(level, 0.0f) << "at " << end;
      }
      if (end > c.fullUntil + 2 * kFrame && end < c.silentFrom - 2 * kFrame) {
        EXPECT_LT(level, previous) << "still fading at " << end;
        EXPECT_GT(level, 0.0f) << "still fading at " << end;
      }
      previous = level;
      // The sample steps of the fade and the stop after it, from the first frame on (the
      // constant clip's own onset comes before).
      for (int i = f == 0 ? 1 : 0; i < kFrameSamples; ++i) {
        const std::size_t at = static_cast<std::size_t>(f * kFrameSamples + i) * 2;
        if (at >= 2) biggestStep = std::max(biggestStep, std::abs(mix[at] - mix[at - 2]));
      }
    }
    EXPECT_LT(biggestStep, 1e-3f) << "a step this size clicks";
    EXPECT_EQ(player.soundPool.inUseCount(), 0u);
    EXPECT_EQ(player.soundPool.freeCount(), 1u);
    EXPECT_FALSE(tone->source.isPlaying());
    EXPECT_FALSE(engine::tween::IsTweening(*tone));
  }
}

TEST_F(PianoTest, OverlappingTonesTakeFreshSourcesAndReleasedOnesAreReused) {
  PianoSoundController& player = Player();
  const engine::AudioClipPtr sample = player.Instrument1;
  std::set<Tone*> first;
  for (int midi : {48, 52, 55}) first.insert(player.PlaySound(midi, 1.0f, 1, sample, 0));
  EXPECT_EQ(first.size(), 3u);
  EXPECT_FALSE(first.count(nullptr));
  EXPECT_EQ(player.soundPool.inUseCount(), 3u);

  Run(60 + 18 + 4);  // length, fade and the frame after it
  EXPECT_EQ(player.soundPool.freeCount(), 3u);
  Tone* again = player.PlaySound(60, 1.0f, 1, sample, 0);
  EXPECT_TRUE(first.count(again));
  EXPECT_EQ(Sources(), 3u);

  // A tone still fading keeps its source: the next one gets another.
  Tone* fading = player.PlaySound(60, 0.0f, 1, sample, 1);
  Run(6);
  ASSERT_TRUE(engine::tween::IsTweening(*fading));
  Tone* next = player.PlaySound(62, 0.5f, 1, sample, 1);
  EXPECT_NE(next, fading);
  EXPECT_TRUE(engine::tween::IsTweening(*fading));
}

TEST_F(PianoTest, AFastRunNeverHoldsMoreSourcesThanItsLargestOverlap) {
  PianoSoundController& player = Player();
  std::size_t overlap = 0;
  for (int i = 0; i < 100; ++i) {
    ASSERT_NE(player.PlaySound(48 + i % 24, 0.1f, 1, player.Instrument1, i % 4), nullptr);
    overlap = std::max(overlap, player.soundPool.inUseCount());
    Run(3);
  }
  EXPECT_GT(overlap, 3u) << "the run overlaps";
  EXPECT_EQ(Sources(), overlap);
  Run(40);
  EXPECT_EQ(player.soundPool.freeCount(), overlap);
  EXPECT_EQ(player.soundPool.inUseCount(), 0u);
}

TEST_F(PianoTest, EachFadeBelongsToItsOwnToneAndCarriesThePlayersId) {
  PianoSoundController& player = Player();
  Tone* a = player.PlaySound(48, 0.0f, 1, player.Instrument1, 0);
  Tone* b = player.PlaySound(55, 0.0f, 1, player.Instrument1, 0);
  Run(3);
  ASSERT_TRUE(engine::tween::IsTweening(*a));
  EXPECT_TRUE(engine::tween::IsTweening(player));
  EXPECT_EQ(engine::tween::Kill(*a), 1);
  EXPECT_TRUE(engine::tween::IsTweening(*b));
  const float before = b->source.volume();
  Run(3);
  EXPECT_LT(b->source.volume(), before) << "b fades on";
  Run(30);
  EXPECT_EQ(player.soundPool.freeCount(), 2u) << "a stopped fading and went back too";
}

}  // namespace
}  // namespace pianotest
