// BlockCache: free lists of small memory blocks by size class, for objects made and dropped
// at a steady rate during play (routine frames and their records), so that a frame reuses the
// blocks of those that ended instead of asking the heap. Blocks above kMaxBlock go to the heap
// directly. Lists are per thread and never shrink; a class that runs out takes a run of blocks
// as long as all it has so far, so it holds less than twice the peak number of blocks in use
// at once. Take and Give must see the same size.
#pragma once

#include <cstddef>

namespace engine::blockcache {

inline constexpr std::size_t kMaxBlock = 2048;

void* Take(std::size_t size);
void Give(void* block, std::size_t size) noexcept;

}  // namespace engine::blockcache
