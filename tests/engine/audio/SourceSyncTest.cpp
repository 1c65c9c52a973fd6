// Two sources driven together (the instrumental and the voices of a song) start on the same
// sample and stay locked through pauses, seeks and resumes: they differ by 0 samples, in
// their positions and in every mixed frame.
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "AudioTestUtil.h"

namespace {

using namespace audiotest;
using engine::AudioSource;
using engine::AudioSystem;

// The same ramp on the left (inst) and on the right (voice): any offset between the two shows
// as a frame whose left and right differ.
void ExpectLockedOutput(const std::vector<float>& out, const std::string& step) {
  for (std::size_t f = 0; f < out.size() / 2; ++f)
    ASSERT_EQ(out[2 * f], out[2 * f + 1]) << step << ", frame " << f;
}

TEST(SourceSync, PlayPauseSeekResumeKeepTheSamplesLocked) {
  AudioSystem audio(OfflineConfig());
  AudioSource inst(audio), voice(audio);
  inst.SetClip(MakeSideRamp(kRate * 5, true));
  voice.SetClip(MakeSideRamp(kRate * 5, false));
  audio.Render(100);  // start mid-stream, not on frame 0

  struct Step {
    const char* name;
    std::function<void(AudioSource&)> act;
  };
  const Step steps[] = {
      {"play", [](AudioSource& s) { s.Play(); }},
      {"pause", [](AudioSource& s) { s.Pause(); }},
      {"seek while paused", [](AudioSource& s) { s.SetTime(1.2345); }},
      {"resume", [](AudioSource& s) { s.UnPause(); }},
      {"seek while playing", [](AudioSource& s) { s.SetTime(0.5); }},
      {"pitch", [](AudioSource& s) { s.SetPitch(1.37f); }},
      {"play again (restart)", [](AudioSource& s) { s.Play(); }},
      {"play after pause", [](AudioSource& s) {
         s.Pause();
         s.Play();
       }},
  };
  for (const Step& step : steps) {
    step.act(inst);
    step.act(voice);
    for (int buffer : {333, 512, 77}) {
      const auto out = RenderOut(audio, buffer);
      ExpectLockedOutput(out, step.name);
      ASSERT_EQ(inst.timeSamples(), voice.timeSamples()) << step.name;
      ASSERT_DOUBLE_EQ(inst.time(), voice.time()) << step.name;
    }
  }
  EXPECT_GT(inst.timeSamples(), 0);
}

TEST(SourceSync, ScheduledStartsOnTheSameDspTimeShareTheSample) {
  AudioSystem audio(OfflineConfig());
  AudioSource inst(audio), voice(audio);
  inst.SetClip(MakeSideRamp(kRate, true));
  voice.SetClip(MakeSideRamp(kRate, false));
  const double at = 0.0125;  // frame 600
  inst.PlayScheduled(at);
  audio.Render(256);         // the second source is scheduled in a later buffer
  voice.PlayScheduled(at);
  for (int i = 0; i < 8; ++i) ExpectLockedOutput(RenderOut(audio, 256), "scheduled");
  EXPECT_EQ(inst.timeSamples(), 256 * 9 - 600);
  EXPECT_EQ(inst.timeSamples(), voice.timeSamples());
}

// The real device thread (SDL's dummy driver): commands given in one frame reach the mixer
// together even while the callback runs concurrently.
TEST(SourceSync, CommandsOfOneFrameReachTheDeviceTogether) {
  engine::AudioConfig cfg;
  cfg.output = engine::AudioOutput::Device;
  AudioSystem audio(cfg);
  if (!audio.audible()) GTEST_SKIP() << "no SDL audio driver here";
  AudioSource inst(audio), voice(audio);
  inst.SetClip(MakeSideRamp(kRate * 10, true));
  voice.SetClip(MakeSideRamp(kRate * 10, false));
  // Waits by the wall clock: on a loaded machine the device thread may run seldom.
  const auto waitUntil = [&](const std::function<bool()>& done) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done() && std::chrono::steady_clock::now() < until) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      audio.Tick();
    }
    return done();
  };
  for (int round = 0; round < 20; ++round) {
    inst.Play();
    voice.Play();
    audio.Tick();
    const double started = audio.dspTime();
    ASSERT_TRUE(waitUntil([&] { return audio.dspTime() > started + 0.02; }));
    inst.Pause();
    voice.Pause();
    audio.Tick();
    // The callback running while the pauses were committed may have taken its commands
    // before them: two more mixes make sure the device has applied them.
    for (int mixes = 0; mixes < 2; ++mixes) {
      const double mixed = audio.dspTime();
      ASSERT_TRUE(waitUntil([&] { return audio.dspTime() > mixed; }));
    }
    ASSERT_TRUE(inst.isPaused() && voice.isPaused());
    ASSERT_EQ(inst.timeSamples(), voice.timeSamples()) << "round " << round;
    inst.SetTime(round * 0.1);
    voice.SetTime(round * 0.1);
    inst.UnPause();
    voice.UnPause();
    audio.Tick();
  }
}

}  // namespace
