// Smoothness of the music position as the game reads it once a frame.
//
// BM_SimulatedPosition: 60 s simulated on the offline output with a device's latency (two
// 512-frame buffers: one playing, one queued) and the steady-clock smoothing: callbacks come
// on time or up to 2 ms late (one in fifty 6 ms late, as a busy system does), frames are read
// at 60 Hz with +-0.5 ms of vsync jitter. Counters (milliseconds):
//   jump_err_ms   largest |position step - clock step| between two consecutive frame reads
//   drift_ms      largest |position - audio the ideal device has played by then|; the ideal
//                 device starts playing the first buffer one buffer after it was mixed
//   end_drift_ms  the same over the last second (does the error grow with time?)
//   backwards     reads that went back (must be 0)
// BM_DummyDevicePosition: the same reads for 10 real seconds against SDL's dummy driver
// (its own thread and timing). The dummy driver sleeps whole milliseconds, so it plays a few
// percent fast; errors are measured against its own measured rate, and drift against the
// audio it has mixed less the two buffers in flight (first second against the last).
#include <benchmark/benchmark.h>
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <random>
#include <thread>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"

namespace {

constexpr int kRate = 48000;
constexpr int kBuffer = 512;

engine::AudioClipPtr Silence(double seconds) {
  return std::make_shared<const engine::AudioClip>("song", 1, kRate,
                                                   std::vector<float>(static_cast<std::size_t>(seconds * kRate), 0.0f));
}

void BM_SimulatedPosition(benchmark::State& state) {
  for (auto _ : state) {
    double now = 0;
    engine::AudioConfig cfg;
    cfg.output = engine::AudioOutput::Offline;
    cfg.offlineLatencyFrames = 2 * kBuffer;
    cfg.clock = [&] { return now; };
    engine::AudioSystem audio(cfg);
    engine::AudioSource song(audio);
    song.SetClip(Silence(70));
    song.Play();
    std::mt19937 rng(42);
    std::uniform_real_distribution<double> late(0.0, 0.002), vsync(-0.0005, 0.0005), u(0, 1);
    const double period = static_cast<double>(kBuffer) / kRate;
    int64_t callback = 0;
    double nextCallback = 0, prevRead = -1, prevPos = 0, maxJump = 0, maxDrift = 0, endDrift = 0;
    int backwards = 0;
    for (int frame = 0; frame < 60 * 60; ++frame) {
      const double readAt = frame / 60.0 + 0.05 + vsync(rng);
      while (nextCallback <= readAt) {
        now = nextCallback;
        audio.Render(kBuffer);
        ++callback;
        nextCallback = callback * period + (u(rng) < 0.02 ? 0.006 : late(rng));
      }
      now = readAt;
      const double pos = song.time();
      if (prevRead >= 0) {
        if (pos < prevPos) ++backwards;
        maxJump = std::max(maxJump, std::fabs((pos - prevPos) - (readAt - prevRead)));
      }
      const double drift = std::fabs(pos - (readAt - period));
      maxDrift = std::max(maxDrift, drift);
      if (frame >= 59 * 60) endDrift = std::max(endDrift, drift);
      prevRead = readAt;
      prevPos = pos;
    }
    state.counters["jump_err_ms"] = maxJump * 1000;
    state.counters["drift_ms"] = maxDrift * 1000;
    state.counters["end_drift_ms"] = endDrift * 1000;
    state.counters["backwards"] = backwards;
  }
}
BENCHMARK(BM_SimulatedPosition)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_DummyDevicePosition(benchmark::State& state) {
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  for (auto _ : state) {
    engine::AudioConfig cfg;
    engine::AudioSystem audio(cfg);
    if (!audio.audible()) {
      state.SkipWithError("no dummy audio driver");
      return;
    }
    engine::AudioSource song(audio);
    song.SetClip(Silence(30));
    song.Play();
    audio.Tick();
    using clock = std::chrono::steady_clock;
    const auto start = clock::now();
    struct Read {
      double t, pos, mixed;
    };
    std::vector<Read> reads;
    for (int frame = 1; frame <= 600; ++frame) {
      std::this_thread::sleep_until(start + std::chrono::microseconds(frame * 16667));
      audio.Tick();
      const double t = std::chrono::duration<double>(clock::now() - start).count();
      reads.push_back({t, song.time(), audio.dspTime()});
    }
    // The device's own rate: audio mixed per wall-clock second over the run.
    const double rate = (reads.back().mixed - reads.front().mixed) / (reads.back().t - reads.front().t);
    double maxJump = 0;
    int backwards = 0;
    for (std::size_t i = 1; i < reads.size(); ++i) {
      const double dp = reads[i].pos - reads[i - 1].pos;
      if (dp < 0) ++backwards;
      if (i > 30) maxJump = std::max(maxJump, std::fabs(dp - (reads[i].t - reads[i - 1].t) * rate));
    }
    // Drift: how far the position moved away from the audio played (mixed less the two
    // buffers in flight) between the first and the last second of the run, each averaged
    // over a second so the one-buffer steps of the mixed count cancel out.
    const double inFlight = 2.0 * audio.bufferFrames() / kRate;
    const auto meanLead = [&](std::size_t from, std::size_t to) {
      double sum = 0;
      for (std::size_t i = from; i < to; ++i) sum += reads[i].pos - (reads[i].mixed - inFlight);
      return sum / static_cast<double>(to - from);
    };
    const double maxDrift = std::fabs(meanLead(reads.size() - 60, reads.size()) - meanLead(60, 120));
    state.counters["jump_err_ms"] = maxJump * 1000;
    state.counters["drift_ms"] = maxDrift * 1000;
    state.counters["backwards"] = backwards;
    state.counters["device_speed"] = rate;
  }
}
BENCHMARK(BM_DummyDevicePosition)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
