// BlockCache: free lists of small memory blocks by size class, for objects made and dropped
// at a steady rate during play (routine frames and their records), so that a frame reuses the
// blocks of those that ended instead of asking the heap. Blocks above kMaxBlock go to the heap
// directly. Lists are per thread and never shrink; a class that runs out takes a run of blocks
// as long as all it has so far, so it holds less than twice the peak number of blocks in use
// at once. Take and Give must see the same size.
//
// A user that knows ahead how many blocks it will hold at once (a song's notes, known when
// the chart loads) reserves them with Reserve, so that play never meets a new peak.
#pragma once

#include <cstddef>
#include <span>

namespace engine::blockcache {

inline constexpr std::size_t kMaxBlock = 2048;

void* Take(std::size_t size);
void Give(void* block, std::size_t size) noexcept;

/// `count` blocks of `size` bytes wanted at once.
struct Blocks {
  std::size_t size = 0;
  std::size_t count = 0;
};
/// Makes every block of `needs` takeable at once on this thread without the heap, besides the
/// blocks in use now: a class with fewer free blocks than its needs add up to takes the rest in
/// one run. Sizes above kMaxBlock are not cached and are skipped.
void Reserve(std::span<const Blocks> needs);

/// Blocks of `size`'s class free on this thread, and all it has taken from the heap (free or in
/// use); 0 above kMaxBlock.
std::size_t FreeBlocks(std::size_t size);
std::size_t HeldBlocks(std::size_t size);

}  // namespace engine::blockcache
