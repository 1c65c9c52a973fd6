// Onsets found a slice per frame: the click times of a generated track, nothing in silence,
// and the same result whatever the slice.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "AudioTestUtil.h"
#include "engine/audio/RhythmScan.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"

namespace {

using audiotest::kRate;

// Irregular gaps, so a scan that drifted or lost a slice boundary cannot line up by chance.
const std::vector<double> kClickTimes{0.30, 0.85, 1.20, 1.95, 2.40, 2.65, 3.50, 4.10, 4.45, 5.30};

/// Decaying noise bursts starting exactly at `times`, nothing in between.
engine::AudioClipPtr ClicksAt(const std::vector<double>& times, double seconds, int channels = 1, int rate = kRate) {
  std::mt19937 rng(11);
  std::uniform_real_distribution<float> noise(-1, 1);
  const auto frames = static_cast<int64_t>(seconds * rate);
  std::vector<float> pcm(static_cast<std::size_t>(frames * channels), 0.0f);
  for (double t : times) {
    const auto start = static_cast<int64_t>(t * rate);
    for (int64_t i = 0; i < rate / 20 && start + i < frames; ++i) {
      const float v = 0.8f * noise(rng) * std::exp(-static_cast<float>(i) * 160.0f / static_cast<float>(rate));
      for (int c = 0; c < channels; ++c) pcm[static_cast<std::size_t>((start + i) * channels + c)] = v;
    }
  }
  return std::make_shared<const engine::AudioClip>("clicks", channels, rate, std::move(pcm));
}

struct Host : engine::Component {};

class RhythmScanTest : public testsupport::EngineTest {
 protected:
  RhythmScanTest() { host_ = &engine::CreateObject("Host").AddComponent<Host>(); }
  Host* host_ = nullptr;
};

TEST_F(RhythmScanTest, FindsTheClicksOneSlicePerFrame) {
  for (int channels : {1, 2}) {
    SCOPED_TRACE(channels);
    auto scan = std::make_shared<engine::RhythmScan>(ClicksAt(kClickTimes, 6.0, channels), 5.0);
    host_->StartRoutine(engine::ScanRhythm(scan, 1.0));  // the first slice at once
    for (int slice = 1; slice < 6; ++slice) {  // six seconds of audio take six slices
      EXPECT_FALSE(scan->isDone()) << "after slice " << slice;
      EXPECT_NEAR(scan->progress(), slice / 6.0, 0.01);
      Step(1);
    }
    ASSERT_TRUE(scan->isDone());
    EXPECT_EQ(scan->progress(), 1.0);
    const auto& onsets = scan->result().onsets;
    ASSERT_EQ(onsets.size(), kClickTimes.size());
    for (std::size_t i = 0; i < onsets.size(); ++i) EXPECT_NEAR(onsets[i], kClickTimes[i], 0.02) << "click " << i;
  }
}

// A file is analysed at its own rate: the windows keep their length in time, so the same
// short hits are found at every rate.
TEST_F(RhythmScanTest, FindsTheClicksAtEveryRate) {
  for (int rate : {8000, 16000, 22050, 32000, 44100, 48000, 96000}) {
    SCOPED_TRACE(rate);
    engine::RhythmScan scan(ClicksAt(kClickTimes, 6.0, 1, rate), 5.0);
    scan.Step(int64_t{6} * rate);
    ASSERT_TRUE(scan.isDone());
    const auto& onsets = scan.result().onsets;
    ASSERT_EQ(onsets.size(), kClickTimes.size());
    for (std::size_t i = 0; i < onsets.size(); ++i) EXPECT_NEAR(onsets[i], kClickTimes[i], 0.03) << "click " << i;
  }
}

TEST_F(RhythmScanTest, SilenceAndNoClipFindNothing) {
  struct Case {
    const char* name;
    engine::AudioClipPtr clip;
  };
  for (const Case& c : {Case{"silence", ClicksAt({}, 3.0)}, Case{"empty", ClicksAt({}, 0.0)}, Case{"none", nullptr}}) {
    SCOPED_TRACE(c.name);
    auto scan = std::make_shared<engine::RhythmScan>(c.clip);
    host_->StartRoutine(engine::ScanRhythm(scan, 1.0));
    Step(4);
    ASSERT_TRUE(scan->isDone());
    EXPECT_TRUE(scan->result().onsets.empty());
    EXPECT_TRUE(scan->result().beats.empty());
    EXPECT_EQ(scan->result().bpm, 0.0);
  }
}

TEST_F(RhythmScanTest, TheSliceDoesNotChangeTheResult) {
  const auto clip = ClicksAt(kClickTimes, 6.0);
  const engine::RhythmData whole = engine::AnalyseRhythm(*clip, 5.0);
  ASSERT_EQ(whole.onsets.size(), kClickTimes.size());
  // One hop, a slice that is no whole number of hops, a few seconds, more than the clip.
  for (int64_t slice : {int64_t{512}, int64_t{17'777}, int64_t{3 * kRate}, int64_t{60 * kRate}}) {
    SCOPED_TRACE(slice);
    engine::RhythmScan scan(clip, 5.0);
    int steps = 0;
    while (!scan.Step(slice)) ++steps;
    EXPECT_LE(steps, 6 * kRate / slice + 1);
    EXPECT_EQ(scan.result().onsets, whole.onsets);
    EXPECT_EQ(scan.result().beats, whole.beats);
    EXPECT_EQ(scan.result().bpm, whole.bpm);
    EXPECT_TRUE(scan.Step(slice)) << "a finished scan stays done";
    EXPECT_EQ(scan.result().onsets, whole.onsets);
  }
}

}  // namespace
