/*
 * Turns a time or a step count into a frame of the clip; the time lookups go through
 * FrameIndexOfStep, so wrapping and holding are decided there.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

int AnimationClip::FrameIndexOfStep(long step) const {
  const long n = static_cast<long>(frames.size());
  if (n == 0) return -1;
  if (step <= 0) return 0;
  if (step < n) return static_cast<int>(step);
  if (!loop) return static_cast<int>(n - 1);
  const long from = std::clamp<long>(loopStart, 0, n - 1);
  // With 6 frames and loopStart 4, steps 6, 7 and 8 show frames 4, 5 and 4.
  return static_cast<int>(from + (step - n) % (n - from));
}

int AnimationClip::FrameIndexAt(float seconds) const {
  if (frameRate <= 0 || seconds <= 0) return frames.empty() ? -1 : 0;
  // The small addition keeps a product such as 2.99999 from falling back to frame 2.
  return FrameIndexOfStep(static_cast<long>(std::floor(seconds * frameRate + 1e-4f)));
}

SpritePtr AnimationClip::FrameAt(float seconds) const {
  const int i = FrameIndexAt(seconds);
  return i < 0 ? nullptr : frames[static_cast<std::size_t>(i)];
}

}  // namespace engine
