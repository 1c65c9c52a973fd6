#include "engine/audio/Voice.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"

namespace engine {
namespace {

inline float Cubic(float xm1, float x0, float x1, float x2, float t) {
  const float a = -0.5f * xm1 + 1.5f * x0 - 1.5f * x1 + 0.5f * x2;
  const float b = xm1 - 2.5f * x0 + 2.0f * x1 - 0.5f * x2;
  const float c = -0.5f * xm1 + 0.5f * x1;
  return ((a * t + b) * t + c) * t + x0;
}

// Value of channel `c` at clip frame `i`, outside the clip: wrapped for a loop, else silence
// after the end and the first frame before the start.
inline float At(const float* d, int64_t frames, int channels, int64_t i, int c, bool loop) {
  if (i < 0) i = loop ? i + frames : 0;
  if (i >= frames) {
    if (!loop) return 0.0f;
    i -= frames;
  }
  return d[i * channels + c];
}

inline float Sample(const float* d, int64_t frames, int channels, uint64_t pos, int c, bool loop) {
  const auto i = static_cast<int64_t>(pos >> kFracBits);
  const uint32_t frac = static_cast<uint32_t>(pos);
  if (frac == 0) return d[i * channels + c];
  const float t = static_cast<float>(frac) * (1.0f / 4294967296.0f);
  if (i >= 1 && i + 2 < frames) {
    const float* p = d + (i - 1) * channels + c;
    return Cubic(p[0], p[channels], p[2 * channels], p[3 * channels], t);
  }
  return Cubic(At(d, frames, channels, i - 1, c, loop), At(d, frames, channels, i, c, loop),
               At(d, frames, channels, i + 1, c, loop), At(d, frames, channels, i + 2, c, loop), t);
}

}  // namespace

int64_t Voice::clipFrames() const { return clip ? clip->samples() : 0; }

double Voice::Unwrapped() const {
  const int64_t frames = clipFrames();
  const double inClip = std::min(static_cast<double>(pos) / static_cast<double>(kOne), static_cast<double>(frames));
  return static_cast<double>(loops) * static_cast<double>(frames) + inClip;
}

void Voice::Rewind(int64_t frame) {
  pos = static_cast<uint64_t>(std::clamp<int64_t>(frame, 0, clipFrames())) << kFracBits;
  loops = 0;
}

int Voice::Render(float* out, int from, int to, float target, int blockFrames) {
  const int64_t frames = clipFrames();
  if (!clip || frames == 0 || to <= from) {
    if (clip && frames == 0) state = VoiceState::Ended;
    return 0;
  }
  const float* d = clip->data();
  const int ch = clip->channels();
  const uint64_t endPos = static_cast<uint64_t>(frames) << kFracBits;
  const float dg = (target - gain) / static_cast<float>(std::max(blockFrames, 1));
  float g = gain + dg * static_cast<float>(from);
  int produced = 0;
  for (int i = from; i < to; ++i) {
    if (pos >= endPos) {  // only reached by a seek to the very end
      state = VoiceState::Ended;
      break;
    }
    const float l = Sample(d, frames, ch, pos, 0, loop);
    const float r = ch == 2 ? Sample(d, frames, ch, pos, 1, loop) : l;
    out[2 * i] += l * g;
    out[2 * i + 1] += r * g;
    g += dg;
    ++produced;
    pos += step;
    if (pos >= endPos) {
      if (loop) {
        const uint64_t wraps = pos / endPos;
        pos -= endPos * wraps;
        loops += static_cast<int64_t>(wraps);
      } else {
        pos = endPos;
        state = VoiceState::Ended;
        break;
      }
    }
  }
  gain = target;
  return produced;
}

}  // namespace engine
