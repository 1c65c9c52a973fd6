#include "engine/core/BlockCache.h"

#include <new>

namespace engine::blockcache {
namespace {

constexpr std::size_t kGrain = 64;
constexpr std::size_t kClasses = kMaxBlock / kGrain;

struct FreeBlock {
  FreeBlock* next;
};

// Trivially destructible, so no destruction order matters at thread or program exit.
thread_local FreeBlock* t_heads[kClasses] = {};

std::size_t ClassOf(std::size_t size) { return (size + kGrain - 1) / kGrain - 1; }

}  // namespace

void* Take(std::size_t size) {
  if (size == 0) size = 1;
  if (size > kMaxBlock) return ::operator new(size);
  const std::size_t c = ClassOf(size);
  if (FreeBlock* b = t_heads[c]) {
    t_heads[c] = b->next;
    return b;
  }
  return ::operator new((c + 1) * kGrain);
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
