// The bytes the program's operator new has handed out and not had back, and the most at once
// since a reset: what a test sees a piece of work hold on the heap (pictures, their rows and
// bands all live in std::vector). Blocks taken from malloc directly (the decoder's own, SDL's
// textures) are not counted. Replaces the global operator new and delete of the test program
// it is linked into; any thread.
#pragma once

#include <cstddef>

namespace rendertest {

std::size_t HeapLive();
std::size_t HeapPeak();
/// The peak starts again from what is live now.
void ResetHeapPeak();

}  // namespace rendertest
