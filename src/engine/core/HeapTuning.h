// HeapTuning: how the C library's allocator treats the game's big buffers. Pictures decode on
// worker threads into buffers of several megabytes; glibc's allocator raises its threshold for
// giving a block its own pages each time such a block is freed, so from the first freed picture
// on the next ones come from the worker's heap arena, whose freed memory stays resident for the
// rest of the run (a song's load left about 60 MB of it). A fixed threshold keeps every buffer
// past it in pages of its own, returned when freed. Nothing happens on other C libraries.
// Call KeepBigBuffersApart first thing in main, before any thread starts.
#pragma once

#include <cstddef>

namespace engine {

/// Blocks of at least this size get pages of their own.
inline constexpr std::size_t kOwnPagesFrom = std::size_t{1} << 20;

/// Fixes the allocator's threshold at kOwnPagesFrom; false when the C library has no such
/// setting or refuses it.
bool KeepBigBuffersApart();

}  // namespace engine
