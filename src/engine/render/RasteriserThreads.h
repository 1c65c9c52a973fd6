// How many threads Mesa's CPU rasteriser (llvmpipe) draws with when the game's OpenGL renderer
// runs on it. Left alone, llvmpipe starts one thread per CPU and wakes all of them for every
// batch of drawing a frame hands over (a read-back, a flush, a change of render target); for
// the few screens of pixels a battle frame fills, waking and waiting on a dozen threads costs
// more CPU than they save, while four of them still finish a frame in a few milliseconds.
// llvmpipe reads the count from LP_NUM_THREADS once, when its screen opens with the renderer,
// so the window sets the variable before it creates the renderer (constructor) and decides
// afterwards (Settle) whether to keep it: only when the renderer that opened is llvmpipe. A
// count the player set (LP_NUM_THREADS present in the environment, whatever its value) is
// never touched. Main thread only (it changes the process environment).
#pragma once

#include <string_view>

namespace engine {

class RasteriserThreads {
 public:
  /// Most threads the game gives llvmpipe (fewer on a machine with fewer CPUs).
  static constexpr int kMost = 4;

  /// Before the renderer opens: sets LP_NUM_THREADS to min(kMost, cpus) (at least 1) unless
  /// the environment has it already.
  explicit RasteriserThreads(int cpus);
  /// After the renderer opened, with its GL_RENDERER ("" when none is kept or it is not
  /// OpenGL): keeps the count only for llvmpipe and takes it out of the environment again
  /// otherwise. Returns the count the game set and kept, 0 when it set none or took it back.
  int Settle(std::string_view glRenderer);

 private:
  int set_ = 0;
};

}  // namespace engine
