// The battle's song on a real output (SDL's dummy driver) whose device is removed mid-song, the
// removal reaching the audio system through the event pump as in the game: the music time goes
// on in step with the frame clock while no device opens, never goes back, and plays on once a
// device opens again.
#include <gtest/gtest.h>

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "MusicFixture.h"
#include "engine/audio/AudioCore.h"
#include "engine/core/EventPump.h"

namespace {

using musictest::kRate;

class MusicDeviceLossTest : public testsupport::EngineTest {
 protected:
  MusicDeviceLossTest() : audio_(Config()), pump_(eng()) {
    // The audio clock is the frame clock (the device thread reads it through the atomic).
    hook_ = eng().AddHook(engine::Phase::Audio, [this] {
      now_ = eng().clock().Now();
      audio_.Tick(now_);
    });
    events_ = pump_.onEvent.Subscribe([this](const SDL_Event& e) { audio_.HandleEvent(e); });
  }

  engine::AudioConfig Config() {
    engine::AudioConfig cfg;
    cfg.output = engine::AudioOutput::Device;
    cfg.sampleRate = kRate;
    cfg.clock = [this] { return now_.load(); };
    cfg.openDevice = [this](int rate, int buffer, std::string& error) -> std::unique_ptr<engine::SdlOutput> {
      if (deviceAvailable_) return engine::SdlOutput::Open(rate, buffer, error);
      error = "unplugged";
      return nullptr;
    };
    return cfg;
  }

  /// One frame; the music time must not have gone back.
  void Frame(game::MusicPlayer& player, bool realTime) {
    if (realTime) std::this_thread::sleep_for(std::chrono::milliseconds(16));
    Step();
    const double t = player.GetTime();
    EXPECT_GE(t, last_) << "the music time went back";
    last_ = t;
  }

  std::atomic<double> now_{0};
  bool deviceAvailable_ = true;
  double last_ = 0;
  engine::AudioSystem audio_;
  engine::EventPump pump_;
  engine::Connection hook_, events_;
};

TEST_F(MusicDeviceLossTest, TheSongGoesOnInStepThroughARemoval) {
  if (!audio_.audible()) GTEST_SKIP() << "no SDL audio driver here";
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
  musictest::LogLines log;
  auto& player = engine::CreateObject("MusicPlayer").AddComponent<game::MusicPlayer>();
  Step();
  player.LoadSongAudio(musictest::MakeSong("song", false), musictest::MakeClip(30.0));
  player.Play();
  for (int i = 0; i < 300 && player.GetTime() < 0.2; ++i) Frame(player, true);
  ASSERT_GE(player.GetTime(), 0.2);

  // Unplugged, and nothing else to open: SDL posts the removal, the pump hands it in.
  deviceAvailable_ = false;
  SDL_Event removed{};
  removed.type = SDL_AUDIODEVICEREMOVED;
  removed.adevice.which = audio_.core()->device()->id();
  ASSERT_EQ(SDL_PushEvent(&removed), 1);
  Frame(player, false);
  ASSERT_FALSE(audio_.audible());
  const double songAtLoss = player.GetTime(), clockAtLoss = eng().clock().Now();
  for (int i = 0; i < 150; ++i) {
    Frame(player, false);
    ASSERT_NEAR(player.GetTime() - songAtLoss, eng().clock().Now() - clockAtLoss, 3.0 * audio_.bufferFrames() / kRate)
        << "frame " << i << " after the loss";
  }
  EXPECT_EQ(log.Count("audio device lost"), 1);
  EXPECT_EQ(log.Count("runs silent"), 1);

  // Plugged in again: the next try opens it and the song plays on from where it was.
  deviceAvailable_ = true;
  for (int i = 0; i < 90 && !audio_.audible(); ++i) Frame(player, false);
  ASSERT_TRUE(audio_.audible());
  const double resumed = player.GetTime();
  for (int i = 0; i < 300 && player.GetTime() < resumed + 0.2; ++i) Frame(player, true);
  EXPECT_GE(player.GetTime(), resumed + 0.2);
  EXPECT_EQ(log.Count("audio device lost"), 1);
  SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

}  // namespace
