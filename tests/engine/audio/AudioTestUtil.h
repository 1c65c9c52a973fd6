// Clips and an offline audio system for the audio tests: nothing here needs a sound card.
#pragma once

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <numbers>
#include <string>
#include <system_error>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"

namespace audiotest {

constexpr int kRate = 48000;

/// A mono clip whose sample i is `value(i)`.
template <typename F>
engine::AudioClipPtr MakeClip(int64_t frames, F value, int rate = kRate, const char* name = "test") {
  std::vector<float> pcm(static_cast<std::size_t>(frames));
  for (int64_t i = 0; i < frames; ++i) pcm[static_cast<std::size_t>(i)] = value(i);
  return std::make_shared<const engine::AudioClip>(name, 1, rate, std::move(pcm));
}

/// A constant clip: every sample is `level` (outputs then show gains exactly).
inline engine::AudioClipPtr MakeDc(int64_t frames, float level = 0.5f) {
  return MakeClip(frames, [level](int64_t) { return level; });
}

inline engine::AudioClipPtr MakeSine(int64_t frames, double hz, float amp = 0.5f, int rate = kRate) {
  return MakeClip(frames, [=](int64_t i) { return amp * static_cast<float>(std::sin(2 * std::numbers::pi * hz * i / rate)); }, rate);
}

/// A stereo clip whose left (or right) channel carries frame index / frames, the other zero:
/// two sources playing the same ramp on opposite sides show their offset in every frame.
inline engine::AudioClipPtr MakeSideRamp(int64_t frames, bool left) {
  std::vector<float> pcm(static_cast<std::size_t>(frames) * 2, 0.0f);
  for (int64_t i = 0; i < frames; ++i)
    pcm[static_cast<std::size_t>(2 * i + (left ? 0 : 1))] = 0.8f * static_cast<float>(i) / static_cast<float>(frames);
  return std::make_shared<const engine::AudioClip>(left ? "left" : "right", 2, kRate, std::move(pcm));
}

/// An offline system: positions are exactly the mixed frames unless latency and clock are set.
inline engine::AudioConfig OfflineConfig(int latency = 0, std::function<double()> clock = nullptr) {
  engine::AudioConfig cfg;
  cfg.output = engine::AudioOutput::Offline;
  cfg.sampleRate = kRate;
  cfg.bufferFrames = 512;
  cfg.offlineLatencyFrames = latency;
  cfg.clock = std::move(clock);
  return cfg;
}

/// Renders `frames` frames and returns them (interleaved stereo).
inline std::vector<float> RenderOut(engine::AudioSystem& audio, int frames) {
  std::vector<float> out(static_cast<std::size_t>(frames) * 2);
  audio.Render(frames, out.data());
  return out;
}

/// A folder of its own under the system's temporary folder for the files one test writes,
/// removed with everything in it when the test ends.
class TempDir {
 public:
  TempDir() {
    path_ = std::filesystem::temp_directory_path() /
            ("audio-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++));
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  static inline int counter_ = 0;
  std::filesystem::path path_;
};

}  // namespace audiotest
