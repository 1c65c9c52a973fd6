// Video decoding: the pictures of a 4-second 360x640 clip at 30 frames a second (written
// here with VideoWriter, like the intro) decoded and converted to RGBA, and its sound track
// decoded to a mixer clip. The "realtime" counter is the multiple of real time: seconds of
// video handled per second. Playback needs well above 1 for the pictures, since the player
// decodes them on the main thread.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <vector>

#include "engine/video/AudioTrack.h"
#include "engine/video/VideoDecoder.h"
#include "engine/video/VideoWriter.h"

namespace {

constexpr int kFps = 30;
constexpr int kSeconds = 4;

// A moving gradient and a tone, so the encoder has something to do.
const std::filesystem::path& ClipFile() {
  static const std::filesystem::path path = [] {
    const auto p = std::filesystem::temp_directory_path() / "bench-video-4s.mp4";
    engine::VideoWriterConfig config;
    std::string error;
    auto writer = engine::VideoWriter::Create(p, config, error);
    if (!writer) return std::filesystem::path{};
    std::vector<float> tone(48000 / kFps * 2);
    for (int f = 0; f < kFps * kSeconds; ++f) {
      engine::Image img(config.width, config.height);
      for (int y = 0; y < config.height; ++y)
        for (int x = 0; x < config.width; ++x)
          img.set(x, y, {static_cast<uint8_t>(x + f * 3), static_cast<uint8_t>(y / 3), static_cast<uint8_t>(f * 2), 255});
      for (std::size_t i = 0; i < tone.size(); ++i)
        tone[i] = static_cast<float>(0.3 * std::sin(2 * std::numbers::pi * 440 * (f * 1600 + i / 2) / 48000.0));
      if (!writer->AddFrame(img) || !writer->AddAudio(tone)) return std::filesystem::path{};
    }
    return writer->Finish() ? p : std::filesystem::path{};
  }();
  return path;
}

void BM_DecodePictures(benchmark::State& state) {
  if (ClipFile().empty()) return state.SkipWithError("clip not written");
  for (auto _ : state) {
    std::string error;
    auto decoder = engine::VideoDecoder::Open(engine::MediaFile::Open({ClipFile(), nullptr}, error), error);
    int frames = 0;
    while (auto f = decoder->Next()) ++frames;
    benchmark::DoNotOptimize(frames);
  }
  state.counters["realtime"] =
      benchmark::Counter(static_cast<double>(kSeconds) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DecodePictures)->Unit(benchmark::kMillisecond);

void BM_DecodeSound(benchmark::State& state) {
  if (ClipFile().empty()) return state.SkipWithError("clip not written");
  for (auto _ : state) benchmark::DoNotOptimize(engine::DecodeAudioTrack({ClipFile(), nullptr}, 48000).clip);
  state.counters["realtime"] =
      benchmark::Counter(static_cast<double>(kSeconds) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DecodeSound)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
