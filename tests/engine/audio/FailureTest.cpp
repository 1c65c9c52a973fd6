// Failures the game must live through: no sound device, bad clip files (logged with their
// name), sources outliving the audio system.
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "AudioTestUtil.h"
#include "support/LogCapture.h"

namespace {

using namespace audiotest;

// With a driver name SDL does not know, opening the device fails and the system falls back to
// Clocked output, where the time passed to Tick() decides how much is mixed.
TEST(AudioFailure, NoSoundDeviceRunsSilentAndKeepsTime) {
  const char* before = SDL_getenv("SDL_AUDIODRIVER");
  // Copied because the pointer from SDL_getenv may not survive the SDL_setenv below.
  const std::string saved = before ? before : "";
  SDL_setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  testsupport::LogCapture log;
  {
    engine::AudioConfig cfg;
    cfg.output = engine::AudioOutput::Device;
    engine::AudioSystem audio(cfg);
    EXPECT_FALSE(audio.audible());
    EXPECT_EQ(audio.output(), engine::AudioOutput::Clocked);
    EXPECT_TRUE(log.Contains("no sound device"));
    engine::AudioSource src(audio);
    src.SetClip(MakeDc(kRate * 2));
    audio.Tick(100.0);  // the first tick sets where the clock starts
    src.Play();
    audio.Tick(100.25);
    // A quarter of a second between the ticks is 12000 frames at 48000 Hz.
    EXPECT_EQ(src.timeSamples(), kRate / 4);  // silent, but the song clock runs
  }
  SDL_setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
}

TEST(AudioFailure, BadClipFilesAreLoggedWithTheirName) {
  namespace fs = std::filesystem;
  // The process id keeps test programs running at the same time out of each other's folder.
  const fs::path dir = fs::temp_directory_path() / ("audio-fail-" + std::to_string(::getpid()));
  fs::create_directories(dir / "Audio");
  std::ofstream(dir / "Audio/corrupt.ogg") << "OggS but nothing after it";
  std::ofstream(dir / "Audio/empty.wav").flush();
  auto cfg = OfflineConfig();
  cfg.assets = dir;
  engine::AudioSystem audio(cfg);
  testsupport::LogCapture log;
  struct Case {
    const char* name;
    const char* reason;
  };
  for (const Case c : {Case{"Audio/corrupt", "cannot decode"}, Case{"Audio/empty", "empty file"}, Case{"Audio/gone", "no audio file"}}) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(audio.LoadClip(c.name), nullptr);
    EXPECT_TRUE(log.Contains(std::string("clip ") + c.name + " not loaded"));
    EXPECT_TRUE(log.Contains(c.reason));
  }
  // A source given the missing clip plays nothing and reads zeros.
  engine::AudioSource src(audio);
  // LoadClip returns null here, so this also covers setting a null clip.
  src.SetClip(audio.LoadClip("Audio/gone"));
  src.Play();
  audio.Render(512);
  EXPECT_FALSE(src.isPlaying());
  EXPECT_EQ(src.time(), 0.0);
  fs::remove_all(dir);
}

// The source is created inside the block but owned outside it, so the system is destroyed first.
// Every later call on the source must then be harmless: setters do nothing and getters read as
// stopped at zero.
TEST(AudioFailure, SourcesOutlivingTheSystemDoNothing) {
  std::unique_ptr<engine::AudioSource> src;
  {
    engine::AudioSystem audio(OfflineConfig());
    src = std::make_unique<engine::AudioSource>(audio);
    src->SetClip(MakeDc(kRate));
    src->Play();
    audio.Render(256);
    EXPECT_TRUE(src->valid());
  }
  EXPECT_FALSE(src->valid());
  src->Play();
  src->SetTime(0.5);
  EXPECT_FALSE(src->isPlaying());
  EXPECT_EQ(src->time(), 0.0);
  // With no system left, the default constructor below has none to attach to.
  EXPECT_FALSE(engine::AudioSystem::Exists());
  engine::AudioSource orphan;  // no system: invalid
  EXPECT_FALSE(orphan.valid());
}

}  // namespace
