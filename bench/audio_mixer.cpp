// Mixing cost: 32 voices with pitch (cubic interpolation), mixed in 512-frame buffers on one
// core. The "realtime" counter is seconds of audio mixed per second of CPU: the multiple of
// real time (goal: over 200).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"

namespace {

constexpr int kRate = 48000;

// Fills all channels with the same sine. A whole-number hz completes whole cycles in the two
// seconds (110 Hz gives 220), so the loop joins without a jump.
engine::AudioClipPtr Tone(double hz, int channels) {
  const int frames = kRate * 2;
  std::vector<float> pcm(static_cast<std::size_t>(frames * channels));
  for (int i = 0; i < frames; ++i)
    for (int c = 0; c < channels; ++c)
      pcm[static_cast<std::size_t>(i * channels + c)] = 0.2f * static_cast<float>(std::sin(2 * std::numbers::pi * hz * i / kRate));
  return std::make_shared<const engine::AudioClip>("tone", channels, kRate, std::move(pcm));
}

void BM_Mix(benchmark::State& state) {
  const int voices = static_cast<int>(state.range(0));
  const bool pitched = state.range(1) != 0;
  engine::AudioConfig cfg;
  cfg.output = engine::AudioOutput::Offline;
  engine::AudioSystem audio(cfg);
  std::vector<engine::AudioSource> sources;
  for (int i = 0; i < voices; ++i) {
    sources.emplace_back(audio);
    // Voices differ in tone and alternate mono and stereo: i = 8 gives 220 Hz mono.
    sources.back().SetClip(Tone(110.0 * (1 + i % 7), 1 + i % 2));
    // The timed loop can outlast the two-second clip; without looping, voices would end and later
    // buffers would mix fewer.
    sources.back().SetLoop(true);
    // Spreads pitch from 0.8 up to 1.38 for the last of 32 voices; none lands on exactly 1.
    if (pitched) sources.back().SetPitch(0.8f + 0.6f * static_cast<float>(i) / static_cast<float>(voices));
    sources.back().Play();
  }
  std::vector<float> out(512 * 2);
  int64_t frames = 0;
  for (auto _ : state) {
    audio.Render(512, out.data());
    benchmark::DoNotOptimize(out.data());
    frames += 512;
  }
  // kIsRate divides the audio seconds by CPU time: 1000 buffers are 512000 frames, about 10.7 s.
  state.counters["realtime"] = benchmark::Counter(static_cast<double>(frames) / kRate, benchmark::Counter::kIsRate);
  state.SetItemsProcessed(frames);
}
BENCHMARK(BM_Mix)->Args({32, 1})->Args({32, 0})->Args({8, 1})->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
