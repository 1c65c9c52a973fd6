// SpscRing: a fixed-size, lock-free queue between exactly one producer thread and one
// consumer thread. The mixer's command queue: the main thread pushes, the audio callback pops.
//
// Pushed items stay invisible to the consumer until the producer calls Commit(), so a batch
// of commands (say, starting two sources) is always seen whole, within one audio buffer.
//
// Threads: Push, Commit, staged and free are the producer's; Pop is the consumer's. Neither
// side ever blocks, locks or allocates.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>

namespace engine {

template <typename T, std::size_t Capacity>
class SpscRing {
  static_assert(Capacity >= 2 && (Capacity & (Capacity - 1)) == 0, "capacity must be a power of two");

 public:
  /// Producer. Stages `item`; false (nothing staged) when the ring is full.
  bool Push(const T& item) {
    const std::size_t head = head_.load(std::memory_order_acquire);
    if (staged_ - head >= Capacity) return false;
    items_[staged_ & (Capacity - 1)] = item;
    ++staged_;
    return true;
  }

  /// Producer. Makes every staged item visible to the consumer at once.
  void Commit() { tail_.store(staged_, std::memory_order_release); }

  /// Producer. Items pushed but not yet committed.
  std::size_t staged() const { return staged_ - tail_.load(std::memory_order_relaxed); }

  /// Producer. Room left for Push.
  std::size_t free() const { return Capacity - (staged_ - head_.load(std::memory_order_acquire)); }

  /// Consumer. Takes the oldest committed item; false when there is none.
  bool Pop(T& out) {
    const std::size_t head = head_.load(std::memory_order_relaxed);
    if (head == tail_.load(std::memory_order_acquire)) return false;
    out = items_[head & (Capacity - 1)];
    head_.store(head + 1, std::memory_order_release);
    return true;
  }

  static constexpr std::size_t capacity() { return Capacity; }

 private:
  std::array<T, Capacity> items_{};
  alignas(64) std::atomic<std::size_t> head_{0};  // next item the consumer reads
  alignas(64) std::atomic<std::size_t> tail_{0};  // end of the committed items
  alignas(64) std::size_t staged_ = 0;            // end of the pushed items (producer only)
};

}  // namespace engine
