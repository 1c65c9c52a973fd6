// Limiter: the master bus's peak limiter, so many loud voices together never clip. The gain
// drops at once to keep every frame under the ceiling and recovers smoothly (release), so a
// mix below the ceiling passes untouched. Audio thread only; no allocation.
#pragma once

namespace engine {

class Limiter {
 public:
  explicit Limiter(int sampleRate, float ceiling = 0.9f, float releaseSeconds = 0.15f);

  /// Limits `frames` interleaved stereo frames in place.
  void Process(float* stereo, int frames);
  /// Gain applied to the last frame (1: not limiting).
  float gain() const { return gain_; }

 private:
  float ceiling_;
  float release_;  // per-frame smoothing coefficient towards 1
  float gain_ = 1.0f;
};

}  // namespace engine
