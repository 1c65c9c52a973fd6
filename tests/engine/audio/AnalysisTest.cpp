// Rhythm analysis of clips (onsets, beats) and the live spectrum of a playing source.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <random>
#include <thread>

#include "AudioTestUtil.h"
#include "engine/audio/RhythmAnalysis.h"
#include "engine/audio/SpectrumAnalyser.h"
#include "engine/core/WorkerResults.h"

namespace {

using namespace audiotest;

// Short decaying noise bursts every `every` seconds (the first at half a period), every other
// one at `quietLevel` when that is given, over a faint noise floor when `floor` > 0 (the beat
// tracker drops beats that fall on digital silence, as no real song has).
engine::AudioClipPtr ClickTrack(double seconds, double every, float level = 0.8f, float quietLevel = -1, float floor = 0) {
  std::mt19937 rng(3);
  std::uniform_real_distribution<float> noise(-1, 1);
  const auto frames = static_cast<int64_t>(seconds * kRate);
  std::vector<float> pcm(static_cast<std::size_t>(frames), 0.0f);
  for (float& s : pcm) s = floor * noise(rng);
  const auto period = static_cast<int64_t>(every * kRate);
  for (int64_t start = period / 2, n = 0; start < frames; start += period, ++n) {
    const float amp = (quietLevel >= 0 && n % 2 == 1) ? quietLevel : level;
    for (int64_t i = 0; i < 2400 && start + i < frames; ++i)
      pcm[static_cast<std::size_t>(start + i)] = amp * noise(rng) * std::exp(-static_cast<float>(i) / 300.0f);
  }
  return std::make_shared<const engine::AudioClip>("clicks", 1, kRate, std::move(pcm));
}

TEST(RhythmAnalysis, FindsEveryClickAsAnOnset) {
  const auto clip = ClickTrack(8.0, 0.5);
  const auto data = engine::AnalyseRhythm(*clip, 5.0);
  ASSERT_EQ(data.onsets.size(), 16u);
  for (std::size_t i = 0; i < data.onsets.size(); ++i)
    EXPECT_NEAR(data.onsets[i], 0.25 + 0.5 * static_cast<double>(i), 0.02) << "onset " << i;
  EXPECT_TRUE(std::is_sorted(data.onsets.begin(), data.onsets.end()));
}

TEST(RhythmAnalysis, FollowsTheBeatOfASteadyPulse) {
  const auto clip = ClickTrack(12.0, 0.5, 0.8f, -1, 0.003f);
  const auto data = engine::AnalyseRhythm(*clip);
  ASSERT_GE(data.beats.size(), 8u);
  EXPECT_NEAR(data.bpm, 120.0, 3.0);
  std::vector<double> gaps;
  for (std::size_t i = data.beats.size() / 2; i + 1 < data.beats.size(); ++i) gaps.push_back(data.beats[i + 1] - data.beats[i]);
  std::nth_element(gaps.begin(), gaps.begin() + gaps.size() / 2, gaps.end());
  EXPECT_NEAR(gaps[gaps.size() / 2], 0.5, 0.03);
}

TEST(RhythmAnalysis, SilenceAndEmptyClipsHaveNoOnsets) {
  const auto silence = MakeClip(kRate * 3, [](int64_t) { return 0.0f; });
  EXPECT_TRUE(engine::AnalyseRhythm(*silence).onsets.empty());
  const engine::AudioClip empty("empty", 1, kRate, {});
  const auto data = engine::AnalyseRhythm(empty);
  EXPECT_TRUE(data.onsets.empty());
  EXPECT_EQ(data.bpm, 0.0);
}

TEST(RhythmAnalysis, SensitivityDecidesOnQuietOnsets) {
  const auto clip = ClickTrack(8.0, 0.5, 0.8f, 0.1f);  // accents and clicks 18 dB quieter in turn
  struct Row {
    double sensitivity;
    std::size_t least, most;
  };
  // 5 and 2.5 reach 50 and 25 dB below the accents, 1 only 10 dB; 0 is clamped to 0.1 (1 dB).
  for (const Row r : {Row{5.0, 16, 16}, Row{2.5, 16, 16}, Row{1.0, 8, 8}, Row{0.0, 1, 8}}) {
    SCOPED_TRACE(r.sensitivity);
    const auto data = engine::AnalyseRhythm(*clip, r.sensitivity);
    ASSERT_GE(data.onsets.size(), r.least);
    ASSERT_LE(data.onsets.size(), r.most);
    if (r.most == 8) {
      for (double t : data.onsets) EXPECT_NEAR(std::fmod(t - 0.25 + 0.5, 1.0), 0.5, 0.02) << t;  // accents only, every second
    }
  }
}

TEST(RhythmAnalysis, RunsInTheBackground) {
  auto job = engine::StartRhythmAnalysis(ClickTrack(4.0, 0.5), 5.0);
  for (int i = 0; i < 10000 && !job->isDone(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  ASSERT_TRUE(job->isDone());
  EXPECT_EQ(job->result().onsets.size(), 8u);
  auto none = engine::StartRhythmAnalysis(nullptr);
  EXPECT_TRUE(none->isDone());
  EXPECT_TRUE(none->result().onsets.empty());
}

// A headless run waits for its workers: the first poll of an analysis started with the run's
// wait-for-workers flag on finds it done with its whole result, so the frame it ends on does
// not depend on the machine. A run with a real clock keeps polling (the flag off by default).
TEST(RhythmAnalysis, AHeadlessRunsFirstPollFindsTheAnalysisDone) {
  struct WaitForWorkers {
    WaitForWorkers() { engine::SetWaitForWorkerResults(true); }
    ~WaitForWorkers() { engine::SetWaitForWorkerResults(false); }
  };
  std::optional<WaitForWorkers> waiting;
  waiting.emplace();
  auto job = engine::StartRhythmAnalysis(ClickTrack(30.0, 0.5), 5.0);
  waiting.reset();
  EXPECT_TRUE(job->waitForResult) << "taken from the run's flag when the analysis starts";
  ASSERT_TRUE(job->isDone());
  EXPECT_EQ(job->result().onsets.size(), 60u);
  EXPECT_FALSE(engine::StartRhythmAnalysis(ClickTrack(1.0, 0.5), 5.0)->waitForResult);
}

TEST(SpectrumAnalyser, TheTappedSourcesToneLightsItsBand) {
  engine::AudioSystem audio(OfflineConfig());
  engine::AudioSource tone(audio), other(audio);
  tone.SetClip(MakeSine(kRate * 2, 1000.0, 0.5f));
  other.SetClip(MakeSine(kRate * 2, 150.0, 0.5f));
  tone.Play();
  other.Play();
  audio.SetTapVoice(tone.voice());
  engine::SpectrumAnalyser analyser(audio.tap(), kRate, 32);
  int updates = 0;
  auto sub = analyser.onSpectrum.Subscribe([&](const std::vector<float>& bands) { updates += bands.size() == 32 ? 1 : 0; });
  audio.Render(4096);
  analyser.Update();
  EXPECT_EQ(updates, 1);
  const auto& bands = analyser.bands();
  const auto loudest = std::max_element(bands.begin(), bands.end()) - bands.begin();
  EXPECT_LE(analyser.bandLow(static_cast<int>(loudest)), 1000.0f);
  EXPECT_GT(analyser.bandLow(static_cast<int>(loudest) + 1), 1000.0f);
  EXPECT_NEAR(bands[static_cast<std::size_t>(loudest)], 0.25f, 0.05f);
  for (int b = 0; b < 32; ++b) {  // the untapped 150 Hz source is not in the tap
    if (analyser.bandLow(b) <= 150.0f && analyser.bandLow(b + 1) > 150.0f) {
      EXPECT_LT(bands[static_cast<std::size_t>(b)], 0.01f);
    }
  }
}

TEST(SpectrumAnalyser, BeatsOfThePlayingMix) {
  engine::AudioSystem audio(OfflineConfig());
  engine::AudioSource src(audio);
  src.SetClip(ClickTrack(10.0, 0.5, 0.8f, -1, 0.003f));
  src.Play();
  engine::SpectrumAnalyser analyser(audio.tap(), kRate);
  int beats = 0;
  auto sub = analyser.onBeat.Subscribe([&] { ++beats; });
  for (int frame = 0; frame < 600; ++frame) {  // ten seconds of 60 Hz frames
    audio.Render(800);
    analyser.Update();
  }
  EXPECT_GE(beats, 12);
  EXPECT_EQ(static_cast<uint64_t>(beats), analyser.beatCount());
  EXPECT_NEAR(analyser.bpm(), 120.0, 3.0);
}

}  // namespace
