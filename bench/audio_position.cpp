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
// BM_DummyDevicePosition: the same reads for 60 real seconds against SDL's dummy driver (its
// own thread and timing). Between frames the main thread watches the mixed count every 0.2 ms,
// so each buffer the driver takes is seen within that of its callback. The dummy driver sleeps
// whole milliseconds, so it takes audio a few percent fast, and its pace wanders with the
// scheduler: the position is measured against the audio it has consumed, a straight line fitted
// to its callbacks within half a second either side of each read (the device's own pace there).
// Counters (milliseconds unless named otherwise), as p50 / p99 / max over the reads after the
// first second:
//   err_*         |position - consumed audio| less its median (the latency, a constant)
//   step_err_*    |position step - consumed audio step| between two consecutive reads
//   global_jump_ms the largest step error against one rate for the whole run (the old figure)
//   speed_min/max the device's pace against the sample rate, least and most over the run
//   cb_gap_*      time between two of the driver's callbacks, p1 / p50 / p99 / max: how
//                 unevenly the driver itself takes the audio
//   backwards     reads that went back (must be 0)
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

double Percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const auto at = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
  return values[std::min(at, values.size() - 1)];
}

// Least-squares line through the callbacks (time, consumed seconds) within `half` seconds of `t`.
struct Line {
  double slope = 1, at = 0;  // consumed seconds per second, and at t
};
template <typename Callbacks>
Line FitAround(const Callbacks& cb, double t, double half) {
  double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
  const auto first = std::lower_bound(cb.begin(), cb.end(), t - half, [](const auto& c, double x) { return c.t < x; });
  for (auto it = first; it != cb.end() && it->t <= t + half; ++it) {
    const double x = it->t - t, y = it->consumed;
    n += 1;
    sx += x;
    sy += y;
    sxx += x * x;
    sxy += x * y;
  }
  Line line;
  const double det = n * sxx - sx * sx;
  if (n < 3 || det <= 0) return line;
  line.slope = (n * sxy - sx * sy) / det;
  line.at = (sy - line.slope * sx) / n;
  return line;
}

void BM_DummyDevicePosition(benchmark::State& state) {
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  constexpr int kSeconds = 60;
  for (auto _ : state) {
    engine::AudioConfig cfg;
    engine::AudioSystem audio(cfg);
    if (!audio.audible()) {
      state.SkipWithError("no dummy audio driver");
      return;
    }
    engine::AudioSource song(audio);
    song.SetClip(Silence(kSeconds + 10));
    song.Play();
    audio.Tick();
    using clock = std::chrono::steady_clock;
    const auto start = clock::now();
    const auto since = [&] { return std::chrono::duration<double>(clock::now() - start).count(); };
    struct Read {
      double t, pos, mixed;
    };
    struct Callback {
      double t, consumed;
    };
    std::vector<Read> reads;
    std::vector<Callback> callbacks;
    double lastMixed = -1;
    for (int frame = 1; frame <= kSeconds * 60; ++frame) {
      const auto due = start + std::chrono::microseconds(frame * 16667);
      while (clock::now() < due) {  // watch for the driver's callbacks until the frame is due
        const double mixed = audio.dspTime();
        if (mixed != lastMixed) {
          callbacks.push_back({since(), mixed});
          lastMixed = mixed;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
      }
      audio.Tick();
      const double t = since();
      reads.push_back({t, song.time(), audio.dspTime()});
    }
    // Against one rate for the whole run, as the figure was first taken.
    const double rate = (reads.back().mixed - reads.front().mixed) / (reads.back().t - reads.front().t);
    double globalJump = 0;
    int backwards = 0;
    for (std::size_t i = 1; i < reads.size(); ++i) {
      const double dp = reads[i].pos - reads[i - 1].pos;
      if (dp < 0) ++backwards;
      if (i > 30) globalJump = std::max(globalJump, std::fabs(dp - (reads[i].t - reads[i - 1].t) * rate));
    }
    // Against the consumed audio at the device's own pace around each read.
    std::vector<double> lead, steps;
    double speedMin = 1e9, speedMax = 0, prevRef = 0, prevPos = 0;
    for (std::size_t i = 0; i < reads.size(); ++i) {
      const Line line = FitAround(callbacks, reads[i].t, 0.5);
      if (reads[i].t >= 1.0 && reads[i].t <= kSeconds - 0.5) {
        lead.push_back(reads[i].pos - line.at);
        if (i > 0 && reads[i - 1].t >= 1.0) steps.push_back(std::fabs((reads[i].pos - prevPos) - (line.at - prevRef)));
        speedMin = std::min(speedMin, line.slope);
        speedMax = std::max(speedMax, line.slope);
      }
      prevRef = line.at;
      prevPos = reads[i].pos;
    }
    const double median = Percentile(lead, 0.5);
    std::vector<double> err;
    for (double l : lead) err.push_back(std::fabs(l - median));
    state.counters["err_p50_ms"] = Percentile(err, 0.5) * 1000;
    state.counters["err_p99_ms"] = Percentile(err, 0.99) * 1000;
    state.counters["err_max_ms"] = Percentile(err, 1.0) * 1000;
    state.counters["step_err_p50_ms"] = Percentile(steps, 0.5) * 1000;
    state.counters["step_err_p99_ms"] = Percentile(steps, 0.99) * 1000;
    state.counters["step_err_max_ms"] = Percentile(steps, 1.0) * 1000;
    state.counters["global_jump_ms"] = globalJump * 1000;
    state.counters["speed_min"] = speedMin;
    state.counters["speed_max"] = speedMax;
    state.counters["callbacks"] = static_cast<double>(callbacks.size());
    std::vector<double> gaps;
    for (std::size_t i = 1; i < callbacks.size(); ++i) gaps.push_back(callbacks[i].t - callbacks[i - 1].t);
    state.counters["cb_gap_p1_ms"] = Percentile(gaps, 0.01) * 1000;
    state.counters["cb_gap_p50_ms"] = Percentile(gaps, 0.5) * 1000;
    state.counters["cb_gap_p99_ms"] = Percentile(gaps, 0.99) * 1000;
    state.counters["cb_gap_max_ms"] = Percentile(gaps, 1.0) * 1000;
    state.counters["backwards"] = backwards;
  }
}
BENCHMARK(BM_DummyDevicePosition)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
