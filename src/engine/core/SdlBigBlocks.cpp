/*
 * Keeps freed big blocks in a list ordered by age and answers later requests from it, with one
 * shared cache placed under SDL's allocation functions. CachedMalloc and CachedCalloc ask Take
 * first and fall back to the C library; CachedFree passes the block and its usable size to Give,
 * which keeps or frees it. A mutex guards the list, the byte total and the counters, while the
 * g_sdlBlocks pointer is set without a lock.
 */
#include "engine/core/SdlBigBlocks.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/core/HeapTuning.h"

namespace engine {

void* BigBlockCache::Take(std::size_t size) {
  // The limits do not change after construction, so small requests can leave without taking the
  // lock.
  if (size < limits_.from) return nullptr;
  std::lock_guard lock(mutex_);
  ++bigRequests_;
  auto best = kept_.end();
  // Picks the smallest block that fits without being too large: for 3 MB, a kept 5 MB block will
  // do (half is 2.5 MB), a 7 MB one will not (half is 3.5 MB).
  for (auto it = kept_.begin(); it != kept_.end(); ++it)
    if (it->usable >= size && it->usable / 2 <= size && (best == kept_.end() || it->usable < best->usable)) best = it;
  if (best == kept_.end()) return nullptr;
  void* block = best->block;
  keptBytes_ -= best->usable;
  kept_.erase(best);
  ++reused_;
  return block;
}

void BigBlockCache::Give(void* block, std::size_t usable) {
  if (!block) return;
  if (usable < limits_.from || usable > limits_.keepBytes || limits_.keepBlocks == 0) {
    std::free(block);
    return;
  }
  std::lock_guard lock(mutex_);
  // This ends at the latest with an empty list, where the block must fit: it is no larger than
  // keepBytes, and keepBlocks is at least 1.
  while (!kept_.empty() && (keptBytes_ + usable > limits_.keepBytes || kept_.size() >= limits_.keepBlocks)) {
    std::free(kept_.front().block);
    keptBytes_ -= kept_.front().usable;
    kept_.pop_front();
  }
  kept_.push_back({block, usable});
  keptBytes_ += usable;
}

void BigBlockCache::Clear() {
  std::lock_guard lock(mutex_);
  for (const Kept& k : kept_) std::free(k.block);
  kept_.clear();
  keptBytes_ = 0;
}

void BigBlockCache::LetGo(std::size_t usable) {
  std::lock_guard lock(mutex_);
  std::erase_if(kept_, [&](const Kept& k) {
    if (k.usable < usable) return false;
    std::free(k.block);
    keptBytes_ -= k.usable;
    return true;
  });
}

std::size_t BigBlockCache::keptBytes() const {
  std::lock_guard lock(mutex_);
  return keptBytes_;
}

std::size_t BigBlockCache::keptBlocks() const {
  std::lock_guard lock(mutex_);
  return kept_.size();
}

std::size_t BigBlockCache::reused() const {
  std::lock_guard lock(mutex_);
  return reused_;
}

std::size_t BigBlockCache::bigRequests() const {
  std::lock_guard lock(mutex_);
  return bigRequests_;
}

namespace {

// Never destroyed: SDL may free blocks while static objects are going away.
BigBlockCache* g_sdlBlocks = nullptr;

#if defined(__GLIBC__)
void* SDLCALL CachedMalloc(std::size_t size) {
  if (void* block = g_sdlBlocks->Take(size)) return block;
  return std::malloc(size);
}

void* SDLCALL CachedCalloc(std::size_t count, std::size_t size) {
  // Tested by division, because count * size could wrap round to a small number and yield too
  // short a block.
  if (size != 0 && count > std::numeric_limits<std::size_t>::max() / size) return nullptr;
  // A reused block still holds its old contents, and calloc's callers expect zeroes.
  if (void* block = g_sdlBlocks->Take(count * size)) return std::memset(block, 0, count * size);
  return std::calloc(count, size);
}

// Blocks handed out by the cache came from the C library, so its realloc can take them as well.
void* SDLCALL PlainRealloc(void* block, std::size_t size) { return std::realloc(block, size); }

void SDLCALL CachedFree(void* block) {
  if (!block) return;
  g_sdlBlocks->Give(block, malloc_usable_size(block));
}
#endif

}  // namespace

bool ReuseSdlBigBlocks() {
#if defined(__GLIBC__)
  if (g_sdlBlocks) return true;
  // Every block SDL frees must have come from these functions (CachedFree hands it to the C
  // library's free and asks its size): only before SDL's first allocation.
  if (SDL_GetNumAllocations() != 0) return false;
  g_sdlBlocks = new BigBlockCache({.from = kOwnPagesFrom, .keepBytes = std::size_t{40} << 20, .keepBlocks = 6});
  if (SDL_SetMemoryFunctions(&CachedMalloc, &CachedCalloc, &PlainRealloc, &CachedFree) != 0) {
    delete g_sdlBlocks;
    g_sdlBlocks = nullptr;
    return false;
  }
  return true;
#else
  return false;
#endif
}

const BigBlockCache* SdlBigBlocks() { return g_sdlBlocks; }

void LetGoOfKeptSdlBlocks(std::size_t usable) {
  if (g_sdlBlocks) g_sdlBlocks->LetGo(usable);
}

}  // namespace engine
