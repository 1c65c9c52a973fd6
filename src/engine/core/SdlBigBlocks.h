// SdlBigBlocks: SDL's big allocations kept for their next use. The software renderer makes a
// scratch surface for every scaled or turned copy (a stage layer's is several megabytes, up to
// 16 MB) and frees it right after, dozens of times a frame. Past the allocator's own-pages
// threshold (HeapTuning.h) each of those is a fresh mapping: the kernel faults in and zeroes
// every page, SDL clears it again, and the mapping goes at the free. BigBlockCache keeps a few
// freed big blocks, bounded in count and bytes, and hands one back to the next request it fits
// without wasting more than its own size; ReuseSdlBigBlocks installs it under SDL_malloc and
// friends. Small blocks go straight to the C library, as do big ones nothing kept fits.
// Call ReuseSdlBigBlocks first thing in main, beside KeepBigBuffersApart, before SDL starts.
#pragma once

#include <cstddef>
#include <deque>
#include <mutex>

namespace engine {

/// Freed big blocks waiting for a request they fit. Thread-safe. The blocks come from and go
/// back to std::malloc / std::free.
class BigBlockCache {
 public:
  struct Limits {
    std::size_t from;       // blocks of at least this usable size are kept
    std::size_t keepBytes;  // at most this much kept in all
    std::size_t keepBlocks; // and at most this many blocks
  };
  explicit BigBlockCache(Limits limits) : limits_(limits) {}
  ~BigBlockCache() { Clear(); }
  BigBlockCache(const BigBlockCache&) = delete;
  BigBlockCache& operator=(const BigBlockCache&) = delete;

  /// A kept block of at least `size` usable bytes and at most twice that (the smallest such),
  /// no longer kept; null when none fits (and always below `from`).
  void* Take(std::size_t size);
  /// Keeps a freed block of `usable` bytes, letting the oldest kept ones go (freed) to stay in
  /// the limits; a block below `from` or above `keepBytes` is freed at once.
  void Give(void* block, std::size_t usable);
  /// Frees every kept block.
  void Clear();
  /// Frees the kept blocks of at least `usable` bytes (a picture's pixels let go on purpose,
  /// which must not stay kept for a scratch copy).
  void LetGo(std::size_t usable);

  std::size_t keptBytes() const;
  std::size_t keptBlocks() const;
  /// Requests of at least `from` answered from a kept block / in all, since the start.
  std::size_t reused() const;
  std::size_t bigRequests() const;

 private:
  struct Kept {
    void* block;
    std::size_t usable;
  };
  Limits limits_;
  mutable std::mutex mutex_;
  std::deque<Kept> kept_;  // oldest first
  std::size_t keptBytes_ = 0;
  std::size_t reused_ = 0;
  std::size_t bigRequests_ = 0;
};

/// Routes SDL's allocations through one BigBlockCache for the rest of the run (blocks from
/// 1 MB, at most 40 MB in 6 blocks kept). False once SDL has allocated anything, where the C
/// library cannot tell a block's size (only glibc is supported) or SDL refuses; SDL then keeps
/// its own functions.
bool ReuseSdlBigBlocks();

/// Frees the blocks of at least `usable` bytes SDL's cache keeps (nothing before
/// ReuseSdlBigBlocks): memory let go on purpose goes back to the system.
void LetGoOfKeptSdlBlocks(std::size_t usable);

/// The cache ReuseSdlBigBlocks installed, for its statistics; null before.
const BigBlockCache* SdlBigBlocks();

}  // namespace engine
