// The own-audio screen analyses the player's file one slice a frame. This measures one slice
// (one second of 44.1 kHz stereo music with a beat) and reports it as a share of a 60 Hz
// frame ("frame_share": 0.25 means a quarter of the frame's 16.7 ms), next to the analysis of
// a whole 3-minute song at once for scale ("realtime": seconds of music analysed per second).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <random>
#include <vector>

#include "engine/audio/RhythmScan.h"

namespace {

constexpr int kRate = 44100;
constexpr double kFrameSeconds = 1.0 / 60.0;

// A chord under noise hits on every half second: onsets for the detector to find.
engine::AudioClipPtr Song(double seconds) {
  const auto frames = static_cast<int64_t>(seconds * kRate);
  std::vector<float> pcm(static_cast<std::size_t>(frames) * 2);
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> noise(-1, 1);
  for (int64_t i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double beat = std::fmod(t, 0.5);
    const double hit = beat < 0.05 ? 0.6 * std::exp(-beat * 60.0) * noise(rng) : 0.0;
    const double chord = 0.1 * (std::sin(2 * std::numbers::pi * 220 * t) + std::sin(2 * std::numbers::pi * 330 * t));
    pcm[static_cast<std::size_t>(2 * i)] = static_cast<float>(chord + hit);
    pcm[static_cast<std::size_t>(2 * i + 1)] = static_cast<float>(chord * 0.9 + hit);
  }
  return std::make_shared<const engine::AudioClip>("bench", 2, kRate, std::move(pcm));
}

void BM_OneSlicePerFrame(benchmark::State& state) {
  const auto clip = Song(60.0);
  auto scan = std::make_unique<engine::RhythmScan>(clip);
  int64_t slices = 0;
  for (auto _ : state) {
    if (scan->isDone()) {
      state.PauseTiming();
      scan = std::make_unique<engine::RhythmScan>(clip);
      state.ResumeTiming();
    }
    scan->Step(kRate);
    ++slices;
  }
  state.counters["frame_share"] = benchmark::Counter(static_cast<double>(slices) * kFrameSeconds,
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_OneSlicePerFrame)->Unit(benchmark::kMillisecond);

void BM_WholeSong(benchmark::State& state) {
  const auto clip = Song(180.0);
  for (auto _ : state) {
    const engine::RhythmData data = engine::AnalyseRhythm(*clip);
    benchmark::DoNotOptimize(data.onsets.data());
  }
  state.counters["realtime"] =
      benchmark::Counter(180.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WholeSong)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
