#include "engine/core/BlockCache.h"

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

std::size_t ClassOf(std::size_t size) { return (size + kGrain - 1) / kGrain - 1; }

// Takes a run of blocks of class `c` from the heap: the first is returned, the rest are listed.
void* TakeRun(std::size_t c) {
  const std::size_t block = (c + 1) * kGrain;
  const std::size_t count = t_blocks[c] > 0 ? t_blocks[c] : kFirstRun;
  auto* run = static_cast<char*>(::operator new(block * count));
  t_blocks[c] += count;
  for (std::size_t i = count - 1; i > 0; --i) {
    auto* b = reinterpret_cast<FreeBlock*>(run + i * block);
    b->next = t_heads[c];
    t_heads[c] = b;
  }
  return run;
}

}  // namespace

void* Take(std::size_t size) {
  if (size == 0) size = 1;
  if (size > kMaxBlock) return ::operator new(size);
  const std::size_t c = ClassOf(size);
  if (FreeBlock* b = t_heads[c]) {
    t_heads[c] = b->next;
    return b;
  }
  return TakeRun(c);
}

void Give(void* block, std::size_t size) noexcept {
  if (!block) return;
  if (size == 0) size = 1;
  if (size > kMaxBlock) {
    ::operator delete(block);
    return;
  }
  const std::size_t c = ClassOf(size);
  auto* b = static_cast<FreeBlock*>(block);
  b->next = t_heads[c];
  t_heads[c] = b;
}

}  // namespace engine::blockcache
