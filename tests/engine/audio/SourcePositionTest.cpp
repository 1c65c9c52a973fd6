// The position of a source, on the offline output: exact played samples, seeks, pauses,
// the end of a clip, loops, scheduled starts and ends, and monotonic heard positions.
#include <gtest/gtest.h>

#include <random>

#include "AudioTestUtil.h"

namespace {

using namespace audiotest;
using engine::AudioSource;
using engine::AudioSystem;

TEST(SourcePosition, EqualsPlayedSamplesAfterEveryCallback) {
  for (int buffer : {64, 480, 512, 1000, 3000}) {
    SCOPED_TRACE(buffer);
    AudioSystem audio(OfflineConfig());
    AudioSource src(audio);
    src.SetClip(MakeDc(kRate * 10));
    src.Play();
    for (int n = 1; n <= 40; ++n) {
      audio.Render(buffer);
      ASSERT_EQ(src.timeSamples(), int64_t{n} * buffer);
      ASSERT_DOUBLE_EQ(src.time(), static_cast<double>(n) * buffer / kRate);
    }
  }
}

TEST(SourcePosition, QueuedCommandsReadAsWhatTheyWillDo) {
  AudioSystem audio(OfflineConfig());
  AudioSource src(audio);
  src.SetClip(MakeDc(kRate * 4));
  EXPECT_FALSE(src.isPlaying());
  src.SetTime(1.5);
  src.Play();
  EXPECT_DOUBLE_EQ(src.time(), 1.5);  // nothing mixed yet
  EXPECT_TRUE(src.isPlaying());
  audio.Render(480);
  EXPECT_EQ(src.timeSamples(), 72000 + 480);
  src.Pause();
  EXPECT_FALSE(src.isPlaying());
}

TEST(SourcePosition, SeekIsSampleExact) {
  AudioSystem audio(OfflineConfig());
  AudioSource src(audio);
  const int64_t frames = 100000;
  src.SetClip(MakeClip(frames, [](int64_t i) { return static_cast<float>(i) * 1e-6f; }));
  src.Play();
  audio.Render(512);
  src.SetTimeSamples(12345);
  const auto out = RenderOut(audio, 100);
  EXPECT_FLOAT_EQ(out[0], 12345e-6f);  // the first frame after the seek is the sought one
  EXPECT_FLOAT_EQ(out[2 * 99], 12444e-6f);
  EXPECT_EQ(src.timeSamples(), 12445);
  src.SetTime(-3.0);  // clamped to the clip
  EXPECT_EQ(src.timeSamples(), 0);
  src.SetTime(1e9);
  EXPECT_EQ(src.timeSamples(), frames);
}

TEST(SourcePosition, PauseHoldsAndPlayOrUnPauseResume) {
  AudioSystem audio(OfflineConfig());
  AudioSource src(audio);
  src.SetClip(MakeDc(kRate * 10));
  src.Play();
  audio.Render(5120);
  src.Pause();
  audio.Render(4096);
  EXPECT_EQ(src.timeSamples(), 5120);
  EXPECT_TRUE(src.isPaused());
  const auto silent = RenderOut(audio, 64);
  EXPECT_EQ(silent[0], 0.0f);
  src.UnPause();
  audio.Render(1000);
  EXPECT_EQ(src.timeSamples(), 6120);
  src.Pause();
  audio.Render(10);
  src.Play();  // resumes a paused source; it does not restart it
  audio.Render(80);
  EXPECT_EQ(src.timeSamples(), 6200);
}

TEST(SourcePosition, NonLoopingClipEndsOnceAndStaysAtItsLength) {
  AudioSystem audio(OfflineConfig());
  AudioSource src(audio);
  src.SetClip(MakeDc(1000));
  int completions = 0;
  auto sub = src.onCompleted().Subscribe([&] { ++completions; });
  src.Play();
  audio.Render(512);
  audio.Tick();
  EXPECT_TRUE(src.isPlaying());
  EXPECT_EQ(completions, 0);
  const auto out = RenderOut(audio, 512);  // the clip ends 488 frames in
  EXPECT_EQ(out[2 * 487], 0.5f);
  EXPECT_EQ(out[2 * 488], 0.0f);
  for (int i = 0; i < 5; ++i) {
    audio.Render(512);
    audio.Tick();
    EXPECT_FALSE(src.isPlaying());
    EXPECT_EQ(src.timeSamples(), 1000);  // the length, never wrapped to 0
    EXPECT_DOUBLE_EQ(src.time(), 1000.0 / kRate);
  }
  EXPECT_EQ(completions, 1);
  src.Play();  // a finished source restarts from the start
  audio.Render(100);
  EXPECT_EQ(src.timeSamples(), 100);
}

TEST(SourcePosition, EveryClipPlayedToItsEndCompletesOnce) {
  AudioSystem audio(OfflineConfig());
  AudioSource src(audio);
  int completions = 0;
  auto sub = src.onCompleted().Subscribe([&] { ++completions; });
  const int lengths[] = {300, 300, 1000, 50};
  for (int i = 0; i < 4; ++i) {
    src.SetClip(MakeDc(lengths[i]));  // a new clip each time, or the same clip replayed
    if (i == 1) src.SetClip(src.clip());
    src.Play();
    for (int k = 0; k < 4; ++k) {
      audio.Render(400);
      audio.Tick();
    }
    EXPECT_EQ(completions, i + 1) << "clip " << i;
  }
  {
    AudioSource reused(audio);  // a voice another source finished on
    reused.SetClip(MakeDc(kRate));
    int early = 0;
    auto s2 = reused.onCompleted().Subscribe([&] { ++early; });
    reused.Play();
    audio.Render(400);
    audio.Tick();
    EXPECT_EQ(early, 0);
  }
}

TEST(SourcePosition, LoopWrapsWithoutEnding) {
  AudioSystem audio(OfflineConfig());
  AudioSource src(audio);
  src.SetClip(MakeClip(1000, [](int64_t i) { return static_cast<float>(i) * 1e-4f; }));
  src.SetLoop(true);
  int completions = 0;
  auto sub = src.onCompleted().Subscribe([&] { ++completions; });
  src.Play();
  const auto out = RenderOut(audio, 1536);
  audio.Tick();
  EXPECT_EQ(src.timeSamples(), 536);
  EXPECT_TRUE(src.isPlaying());
  EXPECT_EQ(completions, 0);
  EXPECT_FLOAT_EQ(out[2 * 999], 999e-4f);
  EXPECT_FLOAT_EQ(out[2 * 1000], 0.0f);  // wrapped onto frame 0
  EXPECT_FLOAT_EQ(out[2 * 1001], 1e-4f);
  src.SetLoop(false);  // plays out the current pass, then ends at the length
  audio.Render(1000);
  audio.Tick();
  EXPECT_EQ(src.timeSamples(), 1000);
  EXPECT_EQ(completions, 1);
}

TEST(SourcePosition, StopRewindsAndSetClipResets) {
  AudioSystem audio(OfflineConfig());
  AudioSource src(audio);
  src.SetClip(MakeDc(kRate));
  src.Play();
  audio.Render(700);
  src.Stop();
  EXPECT_EQ(src.timeSamples(), 0);
  audio.Render(100);
  EXPECT_EQ(src.timeSamples(), 0);
  EXPECT_FALSE(src.isPlaying());
  src.Play();
  audio.Render(100);
  src.SetClip(MakeDc(kRate));
  audio.Render(100);
  EXPECT_EQ(src.timeSamples(), 0);
  EXPECT_FALSE(src.isPlaying());
  src.SetClip(nullptr);
  src.Play();
  EXPECT_FALSE(src.isPlaying());
  EXPECT_EQ(src.time(), 0.0);
}

TEST(SourcePosition, ScheduledStartAndEndLandOnTheirSample) {
  AudioSystem audio(OfflineConfig());
  AudioSource src(audio);
  src.SetClip(MakeDc(kRate, 0.5f));
  audio.Render(512);
  const double start = audio.dspTime() + 100.0 / kRate;  // frame 612
  src.PlayScheduled(start);
  src.SetScheduledEndTime(start + 300.0 / kRate);          // frame 912
  EXPECT_TRUE(src.isPlaying());
  const auto out = RenderOut(audio, 512);                  // frames 512..1023
  EXPECT_EQ(out[2 * 99], 0.0f);
  EXPECT_EQ(out[2 * 100], 0.5f);
  EXPECT_EQ(out[2 * 399], 0.5f);
  EXPECT_EQ(out[2 * 400], 0.0f);
  EXPECT_FALSE(src.isPlaying());
  EXPECT_EQ(src.timeSamples(), 0);  // an end stops (and rewinds) like Stop
}

TEST(SourcePosition, ScheduledStartInThePastStartsAtOnce) {
  AudioSystem audio(OfflineConfig());
  AudioSource src(audio);
  src.SetClip(MakeDc(kRate));
  audio.Render(2048);
  src.PlayScheduled(0.001);
  audio.Render(256);
  EXPECT_EQ(src.timeSamples(), 256);
}

// With a device's latency the heard position trails the mixed frames by one buffer and is
// moved on by the clock between buffers. Reads must never go back, whatever the jitter of the
// callbacks and of the reads, and must stay within one buffer of the true heard frame.
TEST(SourcePosition, HeardPositionIsMonotonicUnderJitter) {
  double now = 0;
  AudioSystem audio(OfflineConfig(512, [&] { return now; }));
  AudioSource src(audio);
  src.SetClip(MakeDc(kRate * 30));
  src.Play();
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> jitter(-0.004, 0.004);
  const double period = 512.0 / kRate;
  double lastRead = -1;
  int64_t mixed = 0;
  for (int cb = 0; cb < 1500; ++cb) {
    const double cbTime = cb * period + std::abs(jitter(rng));  // callbacks come late, never early
    now = cbTime;
    audio.Render(512);
    mixed += 512;
    for (int r = 0; r < 3; ++r) {
      now = cbTime + (r + std::abs(jitter(rng)) * 100) * period / 3;
      const double t = src.time();
      ASSERT_GE(t, lastRead) << "callback " << cb;
      EXPECT_LE(t * kRate, static_cast<double>(mixed) + 1e-6);
      EXPECT_GE(t * kRate, static_cast<double>(mixed - 1024) - 1e-6);
      lastRead = t;
    }
  }
}

TEST(SourcePosition, ClockBehindTheCallbackDoesNotPullThePositionBack) {
  double now = 10.0;
  AudioSystem audio(OfflineConfig(512, [&] { return now; }));
  AudioSource src(audio);
  src.SetClip(MakeDc(kRate * 4));
  src.Play();
  audio.Render(512);
  audio.Render(512);
  now = 10.005;
  const double a = src.time();
  now = 9.0;  // a clock read from before the buffer
  EXPECT_GE(src.time(), a);
  EXPECT_DOUBLE_EQ(src.time() * kRate, a * kRate);
}

}  // namespace
