#include "engine/audio/Limiter.h"

#include <algorithm>
#include <cmath>

namespace engine {

Limiter::Limiter(int sampleRate, float ceiling, float releaseSeconds)
    : ceiling_(ceiling), release_(1.0f - std::exp(-1.0f / (std::max(releaseSeconds, 1e-3f) * static_cast<float>(sampleRate)))) {}

void Limiter::Process(float* stereo, int frames) {
  if (gain_ == 1.0f) {  // the common case: nothing near the ceiling, nothing to do
    float peak = 0.0f;
    for (int i = 0; i < 2 * frames; ++i) peak = std::max(peak, std::fabs(stereo[i]));
    if (peak <= ceiling_) return;
  }
  for (int i = 0; i < frames; ++i) {
    float& l = stereo[2 * i];
    float& r = stereo[2 * i + 1];
    const float peak = std::max(std::fabs(l), std::fabs(r));
    const float needed = peak > ceiling_ ? ceiling_ / peak : 1.0f;
    if (needed < gain_) {
      gain_ = needed;
    } else {
      gain_ += (needed - gain_) * release_;
      if (needed - gain_ < 1e-6f) gain_ = needed;  // land on 1 exactly, or it never gets there
      // The release may overshoot what this frame allows; never let a frame through above it.
      gain_ = std::min(gain_, needed);
    }
    l = std::clamp(l * gain_, -1.0f, 1.0f);
    r = std::clamp(r * gain_, -1.0f, 1.0f);
  }
}

}  // namespace engine
