// Fixtures of the music tests: an engine on the virtual clock with a clocked (silent) audio
// system ticked once a frame, so music time follows the frame clock; small clips and files.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include <spdlog/sinks/ringbuffer_sink.h>

#include "support/EngineFixture.h"
#include "battle/music/MusicOwner.h"
#include "battle/music/MusicPlayer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace musictest {

inline constexpr int kRate = 48000;

/// A stereo clip of `seconds` (a quiet ramp, so samples differ).
inline engine::AudioClipPtr MakeClip(double seconds, const std::string& name = "clip") {
  const auto frames = static_cast<std::size_t>(std::llround(seconds * kRate));
  std::vector<float> pcm(frames * 2);
  for (std::size_t i = 0; i < pcm.size(); ++i) pcm[i] = 0.1f * static_cast<float>(i % 97) / 97.f;
  return std::make_shared<engine::AudioClip>(name, 2, kRate, std::move(pcm));
}

/// Writes a 16-bit stereo WAV of `seconds` at `path` (its extension may say otherwise: the
/// decoder reads the header).
inline void WriteWav(const std::filesystem::path& path, double seconds) {
  std::filesystem::create_directories(path.parent_path());
  const auto frames = static_cast<uint32_t>(std::llround(seconds * kRate));
  const uint32_t dataBytes = frames * 4;
  std::ofstream out(path, std::ios::binary);
  auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  u32(36 + dataBytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);
  u16(2);
  u32(kRate);
  u32(kRate * 4);
  u16(4);
  u16(16);
  out.write("data", 4);
  u32(dataBytes);
  for (uint32_t i = 0; i < frames * 2; ++i) u16(static_cast<uint16_t>((i % 200) * 40));
}

class MusicTest : public testsupport::EngineTest {
 protected:
  MusicTest() : audio_(Config()) {
    hook_ = eng().AddHook(engine::Phase::Audio, [this] { audio_.Tick(eng().clock().Now()); });
  }

  static engine::AudioConfig Config() {
    engine::AudioConfig cfg;
    cfg.output = engine::AudioOutput::Clocked;
    cfg.sampleRate = kRate;
    return cfg;
  }

  /// Every later frame lasts `seconds` (never capped).
  void SetFrame(double seconds) {
    static_cast<engine::VirtualClock&>(eng().clock()).SetStep(seconds);
    eng().time().maximumDeltaTime = static_cast<float>(std::max(seconds, 1.0 / 3.0)) * 2;
  }

  template <typename Player = game::MusicPlayer>
  Player& MakePlayer() {
    auto& o = engine::CreateObject("MusicPlayer");
    return o.AddComponent<Player>();
  }

  /// A frame until `done` holds or `maxFrames` ran; true when it held.
  template <typename Pred>
  bool StepUntil(Pred done, int maxFrames = 600) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      Step();
    }
    return done();
  }

  engine::AudioSystem audio_;
  engine::Connection hook_;
};

/// A fresh folder under the system's temp folder, removed with its contents.
class ScratchFolder {
 public:
  ScratchFolder() {
    static int counter = 0;
    path_ = std::filesystem::temp_directory_path() /
            ("music-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    std::filesystem::create_directories(path_);
  }
  ~ScratchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

/// The game log's lines (warnings and errors) while alive.
class LogLines {
 public:
  LogLines() : sink_(std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(256)) {
    sink_->set_pattern("%v");
    engine::Log().sinks().push_back(sink_);
    previous_ = engine::Log().level();
    engine::Log().set_level(spdlog::level::info);
  }
  ~LogLines() {
    auto& sinks = engine::Log().sinks();
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink_), sinks.end());
    engine::Log().set_level(previous_);
  }
  /// Lines holding `text`.
  int Count(const std::string& text) const {
    int n = 0;
    for (const auto& line : sink_->last_formatted()) n += line.find(text) != std::string::npos ? 1 : 0;
    return n;
  }

 private:
  std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> sink_;
  spdlog::level::level_enum previous_;
};

/// A song record as the catalogue has it.
inline game::SongPtr MakeSong(const std::string& id, bool vocal) {
  auto s = std::make_shared<game::Song>();
  s->id = id;
  s->hasVocal = vocal;
  return s;
}

/// The battle as the music controller sees it: records what it is asked.
class FakeOwner : public engine::Component, public game::MusicOwner {
 public:
  void startGame(int mode) override { starts.push_back(mode); }
  void SkipTime(float t) override { skips.push_back(t); }
  const game::MapData* GetMapData() const override { return map; }
  game::MapClips GetMapClips() const override { return clips; }

  std::vector<int> starts;
  std::vector<float> skips;
  game::MapClips clips;
  const game::MapData* map = nullptr;
};

}  // namespace musictest
