// The audio system ticked by the engine (Phase::Audio) on the virtual clock, as headless runs
// do: every frame mixes exactly the frame's audio, so a song's clock is deterministic.
#include <gtest/gtest.h>

#include "AudioTestUtil.h"
#include "support/EngineFixture.h"

namespace {

using namespace audiotest;

class AudioFrameTest : public testsupport::EngineTest {
 protected:
  static engine::AudioConfig Clocked() {
    engine::AudioConfig cfg;
    cfg.output = engine::AudioOutput::Clocked;
    return cfg;
  }
  engine::AudioSystem audio_{Clocked()};
  engine::Connection tick_ = eng().AddHook(engine::Phase::Audio, [this] { audio_.Tick(eng().clock().Now()); });
};

TEST_F(AudioFrameTest, EachFrameMixesItsOwnAudio) {
  ASSERT_EQ(&engine::Audio(), &audio_);
  engine::AudioSource music;  // made on the running system
  ASSERT_TRUE(music.valid());
  music.SetClip(MakeDc(kRate * 3));
  int completions = 0;
  auto sub = music.onCompleted().Subscribe([&] { ++completions; });
  Step();  // the clock starts at the first tick
  music.Play();
  Step(60);
  EXPECT_EQ(music.timeSamples(), kRate);  // 60 frames of 800 samples
  EXPECT_DOUBLE_EQ(audio_.dspTime(), 1.0);
  music.Pause();
  Step(30);
  EXPECT_EQ(music.timeSamples(), kRate);
  music.UnPause();
  Step(120);
  EXPECT_EQ(music.timeSamples(), kRate * 3);
  EXPECT_FALSE(music.isPlaying());
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(audio_.audible());
}

}  // namespace
