// Decoding a 3-minute stereo MP3 (44.1 kHz, written here with libsndfile) into a clip at the
// mixer's 48 kHz, and at its own rate (no conversion). The "realtime" counter is the multiple
// of real time: seconds of music decoded per second. BM_OpenMusicMp3 is a song's music load as
// the game makes it at the file's rate (streamed: opened with its first ring decoded), then
// read through the whole song as the mixer does; "held_MB" is the PCM the clip keeps.
#include <benchmark/benchmark.h>
#include <sndfile.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include "engine/audio/AudioDecoder.h"
#include "engine/audio/AudioStream.h"

namespace {

constexpr double kSeconds = 180.0;

// A chord with a slow tremolo, so the encoder has something to do.
const std::filesystem::path& SongFile() {
  static const std::filesystem::path path = [] {
    const auto p = std::filesystem::temp_directory_path() / "bench-audio-3min.mp3";
    SF_INFO info{};
    info.samplerate = 44100;
    info.channels = 2;
    info.format = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
    SNDFILE* f = sf_open(p.c_str(), SFM_WRITE, &info);
    if (!f) return std::filesystem::path{};
    const int block = 44100;
    std::vector<float> pcm(static_cast<std::size_t>(block) * 2);
    for (int s = 0; s < static_cast<int>(kSeconds); ++s) {
      for (int i = 0; i < block; ++i) {
        const double t = (static_cast<double>(s) * block + i) / 44100.0;
        const double v = 0.2 * (std::sin(2 * std::numbers::pi * 220 * t) + std::sin(2 * std::numbers::pi * 277.2 * t) +
                                std::sin(2 * std::numbers::pi * 329.6 * t)) * (0.75 + 0.25 * std::sin(2 * std::numbers::pi * 0.5 * t));
        pcm[static_cast<std::size_t>(2 * i)] = static_cast<float>(v);
        pcm[static_cast<std::size_t>(2 * i + 1)] = static_cast<float>(v * 0.9);
      }
      sf_writef_float(f, pcm.data(), block);
    }
    sf_close(f);
    return p;
  }();
  return path;
}

void BM_DecodeMp3(benchmark::State& state) {
  const int rate = static_cast<int>(state.range(0));
  const auto& file = SongFile();
  if (file.empty()) {
    state.SkipWithError("libsndfile cannot write MP3 here");
    return;
  }
  double decoded = 0, held = 0;
  for (auto _ : state) {
    const auto r = engine::DecodeAudioFile(file, "song", rate);
    if (!r) {
      state.SkipWithError(r.error.c_str());
      return;
    }
    decoded += r.clip->length();
    held = static_cast<double>(r.clip->samples() * r.clip->channels() * (r.clip->compact() ? 2 : 4)) / (1 << 20);
    benchmark::DoNotOptimize(r.clip->data());
  }
  state.counters["realtime"] = benchmark::Counter(decoded, benchmark::Counter::kIsRate);
  state.counters["held_MB"] = held;
}
BENCHMARK(BM_DecodeMp3)->Arg(48000)->Arg(44100)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_OpenMusicMp3(benchmark::State& state) {
  const bool playThrough = state.range(0) != 0;
  const auto& file = SongFile();
  if (file.empty()) {
    state.SkipWithError("libsndfile cannot write MP3 here");
    return;
  }
  double held = 0;
  std::vector<int16_t> block(2 * 1024);
  for (auto _ : state) {
    const auto r = engine::OpenMusicFile(file, "song", 44100);
    if (!r || !r.clip->streamed()) {
      state.SkipWithError(r ? "the music did not stream" : r.error.c_str());
      return;
    }
    engine::AudioStream& stream = *r.clip->stream();
    held = static_cast<double>(stream.held() * stream.channels() * 2) / (1 << 20);
    for (int64_t at = 0; playThrough && at < stream.frames(); at += 1024)
      stream.Read(at, std::min<int64_t>(1024, stream.frames() - at), block.data(), true);
  }
  state.counters["held_MB"] = held;
}
BENCHMARK(BM_OpenMusicMp3)->ArgName("play_through")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);


}  // namespace

BENCHMARK_MAIN();
