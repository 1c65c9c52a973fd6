// A headless engine with an offline audio system over a folder of our own WAV files (each a
// constant level, so the mix shows gains exactly) and fresh in-memory preferences.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "platform/files/TempFolder.h"
#include "platform/prefs/CachedPreferences.h"
#include "platform/prefs/Prefs.h"
#include "support/EngineFixture.h"

namespace audiomgrtest {

constexpr int kRate = 48000;

/// Writes a mono 16-bit WAV of `frames` frames, every sample `level`.
inline void WriteDcWav(const std::filesystem::path& path, int frames, float level) {
  std::ofstream out(path, std::ios::binary);
  auto put = [&](uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xff));
  };
  const uint32_t data = static_cast<uint32_t>(frames) * 2;
  out.write("RIFF", 4);
  put(36 + data, 4);
  out.write("WAVEfmt ", 8);
  put(16, 4), put(1, 2), put(1, 2), put(kRate, 4), put(kRate * 2, 4), put(2, 2), put(16, 2);
  out.write("data", 4);
  put(data, 4);
  const auto sample = static_cast<uint16_t>(static_cast<int16_t>(level * 32768.0f));
  for (int i = 0; i < frames; ++i) put(sample, 2);
}

/// An offline audio system (mixed only when a test renders) over `assets`.
inline engine::AudioConfig OfflineAudio(const std::filesystem::path& assets) {
  engine::AudioConfig cfg;
  cfg.output = engine::AudioOutput::Offline;
  cfg.sampleRate = kRate;
  cfg.bufferFrames = 512;
  cfg.assets = assets;
  return cfg;
}

struct ClipFile {
  const char* name;
  double seconds;
  float level;
};

class AudioManagerTest : public testsupport::EngineTest {
 protected:
  AudioManagerTest() {
    std::filesystem::create_directories(dir / "Audio");
    for (const ClipFile& c : Clips()) WriteDcWav(dir / "Audio" / (std::string(c.name) + ".wav"), static_cast<int>(c.seconds * kRate), c.level);
    std::ofstream(dir / "Audio" / "broken.wav") << "not a sound";
  }

  static std::vector<ClipFile> Clips() {
    return {{"confirmMenu", 1.0, 0.5f}, {"se_bt_ok", 1.0, 0.5f}, {"clickText", 1.0, 0.5f},
            {"menuTheme", 4.0, 0.5f},   {"otherTheme", 4.0, 0.5f}, {"thirdTheme", 4.0, 0.5f},
            {"voiceLine", 1.0, 0.5f},
            {"blip", 0.005, 0.5f},      {"blop", 0.005, 0.25f}};
  }

  static engine::AudioConfig Config(const std::filesystem::path& assets) { return OfflineAudio(assets); }

  /// Left channel of the mix `frames` from now, after letting volume ramps settle.
  float Level(int settle = 1024) {
    audio.Render(settle);
    std::vector<float> out(2 * 16);
    audio.Render(16, out.data());
    return out[0];
  }

  testsupport::TempFolder dir;
  platform::MemoryPreferences prefs;
  platform::PrefsInstallation install{prefs};
  engine::AudioSystem audio{Config(dir.path())};
};

}  // namespace audiomgrtest
