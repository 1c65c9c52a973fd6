#include "engine/anim/AnimationClip.h"

#include <cmath>

namespace engine {

int AnimationClip::FrameIndexAt(float seconds) const {
  const int n = static_cast<int>(frames.size());
  if (n == 0) return -1;
  if (frameRate <= 0 || seconds <= 0) return 0;
  const int i = static_cast<int>(std::floor(seconds * frameRate + 1e-4f));
  return loop ? i % n : std::min(i, n - 1);
}

SpritePtr AnimationClip::FrameAt(float seconds) const {
  const int i = FrameIndexAt(seconds);
  return i < 0 ? nullptr : frames[static_cast<std::size_t>(i)];
}

}  // namespace engine
