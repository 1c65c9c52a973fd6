// A lost output device (SDL's dummy driver, the removal handed in as SDL would post it): the
// device is reopened and the music plays on from where it was; while none opens the mix runs
// silently on the clock. Positions never go back in either case.
#include <gtest/gtest.h>

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include "AudioTestUtil.h"
#include "engine/audio/AudioCore.h"
#include "support/LogCapture.h"

namespace {

using namespace audiotest;

double Steady() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

SDL_Event Removal(SDL_AudioDeviceID id) {
  SDL_Event e{};
  e.type = SDL_AUDIODEVICEREMOVED;
  e.adevice.which = id;
  e.adevice.iscapture = 0;
  return e;
}

// The test's clock: the device thread reads it, the test sets it (following the steady clock
// while a device plays, stepping it by hand while none does).
struct TestClock {
  std::atomic<double> now{Steady()};
  std::function<double()> fn() {
    return [this] { return now.load(); };
  }
};

// Opens the dummy device while `allow` holds; counts the tries.
struct Opener {
  bool allow = true;
  int calls = 0;
  engine::AudioDeviceOpener fn() {
    return [this](int rate, int buffer, std::string& error) -> std::unique_ptr<engine::SdlOutput> {
      ++calls;
      if (allow) return engine::SdlOutput::Open(rate, buffer, error);
      error = "unplugged";
      return nullptr;
    };
  }
};

class DeviceLossTest : public ::testing::Test {
 protected:
  void SetUp() override {
    cfg.output = engine::AudioOutput::Device;
    cfg.sampleRate = kRate;
    cfg.clock = clock.fn();
    cfg.openDevice = opener.fn();
  }

  /// Ticks with the clock on the steady clock (from `base`) until `done` or two seconds.
  bool RunUntil(engine::AudioSystem& audio, engine::AudioSource& src, const std::function<bool()>& done) {
    const double from = Steady(), base = clock.now.load();
    for (int i = 0; i < 2000 && !done(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      clock.now = base + (Steady() - from);
      audio.Tick();
      Record(src);
    }
    return done();
  }

  void Record(engine::AudioSource& src) {
    const int64_t p = src.timeSamples();
    EXPECT_GE(p, last) << "the position went back";
    last = p;
  }

  TestClock clock;
  Opener opener;
  engine::AudioConfig cfg;
  int64_t last = 0;
};

TEST_F(DeviceLossTest, RemovalReopensTheDeviceAndTheMusicPlaysOn) {
  engine::AudioSystem audio(cfg);
  if (!audio.audible()) GTEST_SKIP() << "no SDL audio driver here";
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
  testsupport::LogCapture log;
  engine::AudioSource src(audio);
  src.SetClip(MakeDc(kRate * 20));
  src.Play();
  ASSERT_TRUE(RunUntil(audio, src, [&] { return src.time() > 0.1; }));

  // As the app's pump does: SDL posts the removal, the pump hands every event in.
  SDL_Event posted = Removal(audio.core()->device()->id());
  ASSERT_EQ(SDL_PushEvent(&posted), 1);
  const double before = src.time();
  for (SDL_Event e; SDL_PollEvent(&e);) audio.HandleEvent(e);
  EXPECT_EQ(opener.calls, 2);  // the first open and the reopening at once
  EXPECT_TRUE(audio.audible());
  EXPECT_EQ(log.Count("audio device lost"), 1);
  EXPECT_FALSE(log.Contains("runs silent"));
  EXPECT_GE(src.time(), before);
  EXPECT_TRUE(src.isPlaying());

  // The new device plays the song on from there; it does not start again.
  ASSERT_TRUE(RunUntil(audio, src, [&] { return src.time() > before + 0.1; }));
  EXPECT_TRUE(src.isPlaying());

  // Removals of other devices, or of a capture device, are not ours.
  SDL_Event other = Removal(audio.core()->device()->id() + 7);
  audio.HandleEvent(other);
  SDL_Event capture = Removal(audio.core()->device()->id());
  capture.adevice.iscapture = 1;
  audio.HandleEvent(capture);
  EXPECT_EQ(opener.calls, 2);
  SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

TEST_F(DeviceLossTest, WithoutADeviceTheClockDrivesTheMixUntilOneOpens) {
  engine::AudioSystem audio(cfg);
  if (!audio.audible()) GTEST_SKIP() << "no SDL audio driver here";
  testsupport::LogCapture log;
  engine::AudioSource src(audio);
  src.SetClip(MakeDc(kRate * 20));
  src.Play();
  ASSERT_TRUE(RunUntil(audio, src, [&] { return src.time() > 0.1; }));

  opener.allow = false;
  Record(src);
  const int64_t atLoss = src.timeSamples();
  audio.HandleEvent(Removal(audio.core()->device()->id()));
  EXPECT_FALSE(audio.audible());
  EXPECT_EQ(opener.calls, 2);

  // No device: stepped by hand, the clock alone moves the music, frame by frame.
  const double t0 = clock.now.load();
  constexpr int kFrames = 130;
  for (int i = 1; i <= kFrames; ++i) {
    clock.now = t0 + i / 60.0;
    audio.Tick();
    Record(src);
  }
  const double moved = static_cast<double>(src.timeSamples() - atLoss);
  EXPECT_NEAR(moved, kFrames / 60.0 * kRate, 3.0 * audio.bufferFrames());
  EXPECT_TRUE(src.isPlaying());
  EXPECT_EQ(opener.calls, 4);  // tried again after one second and after two
  EXPECT_EQ(log.Count("audio device lost"), 1);
  EXPECT_EQ(log.Count("runs silent"), 1);

  // A device comes back at the next try and plays on from the position reached.
  opener.allow = true;
  const int64_t silentEnd = src.timeSamples();
  clock.now = t0 + 3.0;
  audio.Tick();
  Record(src);
  EXPECT_TRUE(audio.audible());
  EXPECT_EQ(opener.calls, 5);
  ASSERT_TRUE(RunUntil(audio, src, [&] { return src.timeSamples() > silentEnd + kRate / 10; }));
  EXPECT_TRUE(src.isPlaying());
  EXPECT_EQ(log.Count("audio device lost"), 1);
  EXPECT_EQ(log.Count("runs silent"), 1);
}

}  // namespace
