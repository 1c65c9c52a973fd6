// SnapshotBoard: the mixer's clock and its voices' snapshots, written by the audio thread after
// every buffer and read by the main thread without locks (a sequence lock: a reader that
// overlapped a write reads again, so it always gets one buffer's consistent state).
//
// Threads: Publish* and the Write calls between them are the audio thread's (one writer);
// Read may be called from any other thread.
#pragma once

#include <atomic>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

#include "engine/audio/VoiceSnapshot.h"

namespace engine {

template <typename T>
constexpr std::size_t WordsOf() { return (sizeof(T) + 7) / 8; }

class SnapshotBoard {
 public:
  explicit SnapshotBoard(int voices)
      : voices_(voices), words_(kClockWords + static_cast<std::size_t>(voices) * kVoiceWords) {}

  int voices() const { return voices_; }

  /// Writer: opens a publication.
  void BeginWrite() {
    seq_.store(seq_.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
    std::atomic_thread_fence(std::memory_order_release);
  }
  void WriteClock(const MixerClock& c) { Store(0, c); }
  void WriteVoice(int voice, const VoiceSnapshot& s) { Store(kClockWords + voice * kVoiceWords, s); }
  /// Writer: closes the publication; readers see it whole from now on.
  void EndWrite() { seq_.store(seq_.load(std::memory_order_relaxed) + 1, std::memory_order_release); }

  /// Reader: the clock and (when voice >= 0) one voice's snapshot from the same publication.
  void Read(int voice, MixerClock& clock, VoiceSnapshot* snap) const {
    for (;;) {
      const uint64_t before = seq_.load(std::memory_order_acquire);
      if (before & 1u) continue;
      Load(0, clock);
      if (snap && voice >= 0 && voice < voices_) Load(kClockWords + voice * kVoiceWords, *snap);
      std::atomic_thread_fence(std::memory_order_acquire);
      if (seq_.load(std::memory_order_relaxed) == before) return;
    }
  }

 private:
  static constexpr std::size_t kClockWords = WordsOf<MixerClock>();
  static constexpr std::size_t kVoiceWords = WordsOf<VoiceSnapshot>();

  template <typename T>
  void Store(std::size_t at, const T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    uint64_t tmp[WordsOf<T>()] = {};
    std::memcpy(tmp, &value, sizeof(T));
    for (std::size_t i = 0; i < WordsOf<T>(); ++i) words_[at + i].store(tmp[i], std::memory_order_relaxed);
  }
  template <typename T>
  void Load(std::size_t at, T& value) const {
    uint64_t tmp[WordsOf<T>()];
    for (std::size_t i = 0; i < WordsOf<T>(); ++i) tmp[i] = words_[at + i].load(std::memory_order_relaxed);
    std::memcpy(&value, tmp, sizeof(T));
  }

  int voices_;
  std::atomic<uint64_t> seq_{0};
  std::vector<std::atomic<uint64_t>> words_;
};

}  // namespace engine
