/*
 * Pins glibc's mmap threshold through mallopt, which answers 1 on success; elsewhere it only
 * reports false.
 */
#include "engine/core/HeapTuning.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

bool KeepBigBuffersApart() {
#if defined(__GLIBC__)
  return mallopt(M_MMAP_THRESHOLD, static_cast<int>(kOwnPagesFrom)) == 1;
#else
  return false;
#endif
}

}  // namespace engine
