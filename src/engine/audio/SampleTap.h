// SampleTap: the most recent mono samples the mixer played (of one tapped voice, or of the
// whole mix), for spectrum and beat displays. The audio thread appends; the main thread copies
// the latest samples out. A reader that falls more than the capacity behind simply gets the
// newest samples; the values are for display, never for timing.
//
// Threads: Append is the audio thread's; written() and CopyLatest any other thread's.
#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <span>

namespace engine {

class SampleTap {
 public:
  static constexpr std::size_t kCapacity = 16384;

  void Append(const float* mono, std::size_t count) {
    uint64_t w = written_.load(std::memory_order_relaxed);
    for (std::size_t i = 0; i < count; ++i, ++w) ring_[w & (kCapacity - 1)].store(mono[i], std::memory_order_relaxed);
    written_.store(w, std::memory_order_release);
  }

  /// Samples appended since the start.
  uint64_t written() const { return written_.load(std::memory_order_acquire); }

  /// Copies the samples [end - out.size(), end) into `out` (zeros before the first sample);
  /// end is clamped to written(). Returns end.
  uint64_t CopyUpTo(uint64_t end, std::span<float> out) const {
    end = std::min(end, written());
    const uint64_t n = out.size();
    for (uint64_t i = 0; i < n; ++i) {
      const uint64_t at = end - n + i;  // wraps below zero for the first samples
      out[i] = (end >= n - i) ? ring_[at & (kCapacity - 1)].load(std::memory_order_relaxed) : 0.0f;
    }
    return end;
  }

 private:
  std::array<std::atomic<float>, kCapacity> ring_{};
  std::atomic<uint64_t> written_{0};
};

}  // namespace engine
