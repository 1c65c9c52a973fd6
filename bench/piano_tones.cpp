// The piano-tone player under load: 32 overlapping tones at mixed pitches.
//  - BM_PianoMix: mixing cost of 32 player tones (pitches over two octaves, through the piano
//    mixer group) against 32 plain sources at pitch 1 on the same clip (the generated
//    Instrument1), in the same run. The
//    counters are seconds of audio mixed per second of CPU ("piano_x", "plain_x": multiples of
//    real time) and "cost_ratio", the player's cost over the plain sources'.
//  - BM_PianoToneAllocations: heap allocations per tone once the pool has grown, for rounds
//    of 32 overlapping tones played and run to their release on the virtual clock, less what
//    the same frames cost without tones (goal 0).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/BuildPaths.h"
#include "engine/core/Engine.h"
#include "modes/variants/piano/PianoSoundController.h"
#include "support/CountingAllocator.h"

namespace {

constexpr int kRate = 48000;
constexpr int kTones = 32;
constexpr int kBuffer = 512;
constexpr int kFrameSamples = kRate / 60;

using game::PianoSoundController;

// Stands in for the generated default sample when the content is not built: a few
// harmonics of middle C under a slow decay.
engine::AudioClipPtr Tone() {
  const int frames = kRate * 4;
  std::vector<float> pcm(static_cast<std::size_t>(frames));
  for (int i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / kRate;
    double v = 0;
    for (int h = 1; h <= 4; ++h) v += std::sin(2 * std::numbers::pi * 261.6256 * h * t) / h;
    pcm[static_cast<std::size_t>(i)] = static_cast<float>(0.15 * v * std::exp(-0.3 * t));
  }
  return std::make_shared<const engine::AudioClip>("bench tone", 1, kRate, std::move(pcm));
}

struct Rig {
  Rig() : eng(Config()), audio(AudioConfig()) {
    player = PianoSoundController::Instance();
    if (!player->Instrument1) player->Instrument1 = Tone();
    player->SetInstOffsets({60, 60, 60, 60});
  }
  static engine::EngineConfig Config() {
    engine::EngineConfig cfg;
    cfg.clock = std::make_unique<engine::VirtualClock>(1.0 / 60.0);
    return cfg;
  }
  static engine::AudioConfig AudioConfig() {
    engine::AudioConfig cfg;
    cfg.output = engine::AudioOutput::Offline;
    cfg.sampleRate = kRate;
    cfg.bufferFrames = kBuffer;
    cfg.assets = engine::GeneratedAssetsDir();
    return cfg;
  }
  /// 32 tones from C3 up in steps of 3/4 of a semitone (pitches 0.5 to about 1.8).
  void PlayTones(float length) {
    for (int i = 0; i < kTones; ++i)
      player->PlaySound(48 + (i * 3) / 4, length, 0.5f, player->Instrument1, i % PianoSoundController::kLanes);
  }
  /// Engine frames with their audio, as the game runs them.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      eng.Frame();
      audio.Render(kFrameSamples, out.data());
    }
  }

  engine::Engine eng;
  engine::AudioSystem audio;
  PianoSoundController* player = nullptr;
  std::vector<float> out = std::vector<float>(static_cast<std::size_t>(kFrameSamples) * 2);
};

double SecondsOf(int buffers, engine::AudioSystem& audio, std::vector<float>& out) {
  const auto start = std::chrono::steady_clock::now();
  for (int b = 0; b < buffers; ++b) {
    audio.Render(kBuffer, out.data());
    benchmark::DoNotOptimize(out.data());
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_PianoMix(benchmark::State& state) {
  constexpr int kBuffers = 64;  // 0.68 s of audio each way per iteration
  Rig rig;
  std::vector<engine::AudioSource> plain;
  for (int i = 0; i < kTones; ++i) {
    plain.emplace_back(rig.audio);
    plain.back().SetClip(rig.player->Instrument1);
    plain.back().SetVolume(0.5f);
    plain.back().SetLoop(true);
  }
  double pianoSeconds = 0, plainSeconds = 0;
  for (auto _ : state) {
    // Game time stands still while only audio is rendered: the tones sound at full volume
    // through the measured buffers, then fade and go back to the pool in the frames after.
    rig.PlayTones(0.1f);
    pianoSeconds += SecondsOf(kBuffers, rig.audio, rig.out);
    state.PauseTiming();
    rig.Frames(30);
    state.ResumeTiming();
    for (auto& s : plain) s.Play();
    plainSeconds += SecondsOf(kBuffers, rig.audio, rig.out);
    for (auto& s : plain) s.Stop();
  }
  const double audioSeconds = static_cast<double>(state.iterations()) * kBuffers * kBuffer / kRate;
  state.counters["piano_x"] = audioSeconds / pianoSeconds;
  state.counters["plain_x"] = audioSeconds / plainSeconds;
  state.counters["cost_ratio"] = pianoSeconds / plainSeconds;
}
BENCHMARK(BM_PianoMix)->Unit(benchmark::kMillisecond);

void BM_PianoToneAllocations(benchmark::State& state) {
  constexpr int kRoundFrames = 90;  // 1 s of tone, the fade and the release
  Rig rig;
  for (int warm = 0; warm < 3; ++warm) {
    rig.PlayTones(1.0f);
    rig.Frames(kRoundFrames);
  }
  long toneAllocations = 0, idleAllocations = 0;
  for (auto _ : state) {
    long before = benchsupport::AllocationCount();
    rig.PlayTones(1.0f);
    rig.Frames(kRoundFrames);
    toneAllocations += benchsupport::AllocationCount() - before;
    before = benchsupport::AllocationCount();
    rig.Frames(kRoundFrames);
    idleAllocations += benchsupport::AllocationCount() - before;
  }
  const double tones = static_cast<double>(state.iterations()) * kTones;
  state.counters["allocs_per_tone"] = static_cast<double>(toneAllocations - idleAllocations) / tones;
  state.counters["pool_sources"] =
      static_cast<double>(rig.player->soundPool.freeCount() + rig.player->soundPool.inUseCount());
}
BENCHMARK(BM_PianoToneAllocations)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
