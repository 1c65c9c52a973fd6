#include "engine/core/BlockCache.h"

#include <array>
#include <new>

namespace engine::blockcache {
namespace {

constexpr std::size_t kGrain = 64;
constexpr std::size_t kClasses = kMaxBlock / kGrain;

struct FreeBlock {
  FreeBlock* next;
};

// A class that runs out takes as many blocks again as it has so far (kFirstRun at first) in one
// heap allocation: a rate of use that passes its earlier peak by a little finds its blocks
// already there, and the heap is asked a few times per class, not once per new peak.
constexpr std::size_t kFirstRun = 8;

// Trivially destructible, so no destruction order matters at thread or program exit.
thread_local FreeBlock* t_heads[kClasses] = {};
thread_local std::size_t t_blocks[kClasses] = {};  // blocks each class has taken from the heap
thread_local std::size_t t_free[kClasses] = {};    // blocks on each class's free list

std::size_t ClassOf(std::size_t size) { return (size == 0 ? 0 : (size + kGrain - 1) / kGrain - 1); }

void Push(std::size_t c, void* block) {
  auto* b = static_cast<FreeBlock*>(block);
  b->next = t_heads[c];
  t_heads[c] = b;
  ++t_free[c];
}

// Takes a run of `count` blocks of class `c` from the heap onto its free list.
void TakeRun(std::size_t c, std::size_t count) {
  const std::size_t block = (c + 1) * kGrain;
  auto* run = static_cast<char*>(::operator new(block * count));
  t_blocks[c] += count;
  for (std::size_t i = count; i-- > 0;) Push(c, run + i * block);
}

}  // namespace

void* Take(std::size_t size) {
  if (size > kMaxBlock) return ::operator new(size);
  const std::size_t c = ClassOf(size);
  if (!t_heads[c]) TakeRun(c, t_blocks[c] > 0 ? t_blocks[c] : kFirstRun);
  FreeBlock* b = t_heads[c];
  t_heads[c] = b->next;
  --t_free[c];
  return b;
}

void Give(void* block, std::size_t size) noexcept {
  if (!block) return;
  if (size > kMaxBlock) {
    ::operator delete(block);
    return;
  }
  Push(ClassOf(size), block);
}

void Reserve(std::span<const Blocks> needs) {
  std::array<std::size_t, kClasses> wanted{};
  for (const Blocks& n : needs)
    if (n.size <= kMaxBlock) wanted[ClassOf(n.size)] += n.count;
  for (std::size_t c = 0; c < kClasses; ++c)
    if (wanted[c] > t_free[c]) TakeRun(c, wanted[c] - t_free[c]);
}

std::size_t FreeBlocks(std::size_t size) { return size > kMaxBlock ? 0 : t_free[ClassOf(size)]; }

std::size_t HeldBlocks(std::size_t size) { return size > kMaxBlock ? 0 : t_blocks[ClassOf(size)]; }

}  // namespace engine::blockcache
