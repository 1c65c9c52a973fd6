// A small clip written for the tests with VideoWriter: 64x96 at 10 frames a second, 2 s,
// each half second in its own solid colour (kQuarterColors), with a 440 Hz tone when asked.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "engine/video/VideoWriter.h"

namespace videotest {

inline constexpr int kWidth = 64;
inline constexpr int kHeight = 96;
inline constexpr int kFps = 10;
inline constexpr double kSeconds = 2.0;
inline constexpr engine::Rgba8 kQuarterColors[4] = {
    {220, 30, 30, 255}, {30, 200, 40, 255}, {30, 60, 220, 255}, {230, 220, 40, 255}};

/// Close enough after lossy coding (solid areas come back within a few steps).
inline bool Near(engine::Rgba8 a, engine::Rgba8 b, int tolerance = 16) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

/// A fresh folder per test, removed afterwards.
class TempFolder {
 public:
  TempFolder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    path_ = std::filesystem::temp_directory_path() /
            (std::string("video-test-") + info->test_suite_name() + "-" + info->name() + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

/// Writes the clip to `path` (.mp4 or .webm); fails the test when it cannot.
inline void WriteClip(const std::filesystem::path& path, bool withSound = true) {
  engine::VideoWriterConfig config;
  config.width = kWidth;
  config.height = kHeight;
  config.framesPerSecond = kFps;
  config.sampleRate = withSound ? 48000 : 0;
  config.keyFrameInterval = 5;
  std::string error;
  auto writer = engine::VideoWriter::Create(path, config, error);
  ASSERT_TRUE(writer) << error;
  const int frames = static_cast<int>(kSeconds * kFps);
  const int perFrame = 48000 / kFps;
  std::vector<float> tone(static_cast<std::size_t>(perFrame) * 2);
  for (int f = 0; f < frames; ++f) {
    ASSERT_TRUE(writer->AddFrame(engine::Image(kWidth, kHeight, kQuarterColors[f * 4 / frames])));
    if (!withSound) continue;
    for (int i = 0; i < perFrame; ++i) {
      const double t = static_cast<double>(f * perFrame + i) / 48000;
      tone[static_cast<std::size_t>(i) * 2] = tone[static_cast<std::size_t>(i) * 2 + 1] =
          static_cast<float>(0.3 * std::sin(2 * std::numbers::pi * 440 * t));
    }
    ASSERT_TRUE(writer->AddAudio(tone));
  }
  ASSERT_TRUE(writer->Finish()) << writer->error();
}

inline std::vector<uint8_t> ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

inline void WriteBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace videotest
