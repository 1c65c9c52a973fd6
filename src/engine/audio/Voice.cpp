#include "engine/audio/Voice.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioStream.h"

namespace engine {
namespace {

inline float Lerp(float x0, float x1, float t) { return x0 + (x1 - x0) * t; }

// A stored sample as a float: float clips as they are, compact (16-bit) clips scaled.
inline float Val(float v) { return v; }
inline float Val(int16_t v) { return AudioClip::FromSample16(v); }

// Value of channel `c` at clip frame `i` of frames held from `base` on; past the end: wrapped
// for a loop over the whole clip, else silence.
template <typename T>
inline float At(const T* d, int64_t base, int64_t frames, int channels, int64_t i, int c, bool wrap) {
  if (i >= frames) {
    if (!wrap) return 0.0f;
    i -= frames;
  }
  return Val(d[(i - base) * channels + c]);
}

template <typename T>
inline float Sample(const T* d, int64_t base, int64_t frames, int channels, uint64_t pos, int c, bool wrap) {
  const auto i = static_cast<int64_t>(pos >> kFracBits);
  const uint32_t frac = static_cast<uint32_t>(pos);
  if (frac == 0) return Val(d[(i - base) * channels + c]);
  const float t = static_cast<float>(frac) * (1.0f / 4294967296.0f);
  return Lerp(At(d, base, frames, channels, i, c, wrap), At(d, base, frames, channels, i + 1, c, wrap), t);
}

}  // namespace

int64_t Voice::clipFrames() const { return clip ? clip->samples() : 0; }

void Voice::UpdateStep(int rate) {
  const double clipRate = clip && clip->frequency() > 0 ? clip->frequency() : rate;
  step = static_cast<uint64_t>(std::llround(pitch * clipRate / rate * static_cast<double>(kOne)));
}

double Voice::Unwrapped() const {
  const int64_t frames = clipFrames();
  const double inClip = std::min(static_cast<double>(pos) / static_cast<double>(kOne), static_cast<double>(frames));
  return static_cast<double>(loops) * static_cast<double>(frames) + inClip;
}

void Voice::Rewind(int64_t frame) {
  pos = static_cast<uint64_t>(std::clamp<int64_t>(frame, 0, clipFrames())) << kFracBits;
  loops = 0;
}

namespace {

// Frames a run can produce from `pos` while every read stays inside the clip: interpolated
// reads take frames idx and idx+1, whole-frame reads frame idx. At least 0, at most `limit`.
int64_t SafeRun(uint64_t pos, uint64_t step, int64_t frames, bool interp, int64_t limit) {
  const auto idx = static_cast<int64_t>(pos >> kFracBits);
  if (idx + (interp ? 1 : 0) >= frames) return 0;
  const uint64_t last = (static_cast<uint64_t>(interp ? frames - 2 : frames - 1) << kFracBits) | 0xffffffffu;
  if (step == 0) return limit;
  return std::min<int64_t>(limit, static_cast<int64_t>((last - pos) / step) + 1);
}

// The tight loop of a run known to stay inside the clip. The gain is computed from the run's
// start (no chain of additions), and a steady gain skips the ramp altogether.
template <int Ch, bool Interp, bool Ramp, typename T>
void MixRun(const T* __restrict d, float* __restrict out, int64_t n, uint64_t pos, uint64_t step, float g,
            float dg) {
  for (int64_t k = 0; k < n; ++k) {
    const uint64_t at = pos + static_cast<uint64_t>(k) * step;
    const auto idx = static_cast<int64_t>(at >> kFracBits);
    float l, r;
    if constexpr (Interp) {
      const float t = static_cast<float>(static_cast<uint32_t>(at)) * (1.0f / 4294967296.0f);
      const T* p = d + idx * Ch;
      l = Lerp(Val(p[0]), Val(p[Ch]), t);
      r = Ch == 2 ? Lerp(Val(p[1]), Val(p[Ch + 1]), t) : l;
    } else {
      l = Val(d[idx * Ch]);
      r = Ch == 2 ? Val(d[idx * Ch + 1]) : l;
    }
    const float gk = Ramp ? g + dg * static_cast<float>(k) : g;
    out[2 * k] += l * gk;
    out[2 * k + 1] += r * gk;
  }
}

template <int Ch, typename T>
void MixRunAny(bool interp, const T* d, float* out, int64_t n, uint64_t& pos, uint64_t step, float& g, float dg) {
  const bool ramp = dg != 0.0f;
  if (interp) {
    ramp ? MixRun<Ch, true, true>(d, out, n, pos, step, g, dg) : MixRun<Ch, true, false>(d, out, n, pos, step, g, dg);
  } else {
    ramp ? MixRun<Ch, false, true>(d, out, n, pos, step, g, dg) : MixRun<Ch, false, false>(d, out, n, pos, step, g, dg);
  }
  pos += static_cast<uint64_t>(n) * step;
  g += dg * static_cast<float>(n);
}

}  // namespace

int Voice::Render(float* out, int from, int to, float target, int blockFrames, const StreamScratch& scratch) {
  const int64_t frames = clipFrames();
  if (!clip || frames == 0 || to <= from) {
    if (clip && frames == 0) state = VoiceState::Ended;
    return 0;
  }
  const float g0 = gain;
  int reached = from;
  if (clip->streamed()) {
    reached = RenderStreamed(out, from, to, target, blockFrames, scratch);
  } else if (clip->compact()) {
    reached = RenderFrom(clip->data16(), 0, frames, out, from, to, g0, target, blockFrames);
  } else {
    reached = RenderFrom(clip->data(), 0, frames, out, from, to, g0, target, blockFrames);
  }
  gain = target;
  return reached - from;
}

int Voice::RenderStreamed(float* out, int from, int to, float target, int blockFrames, const StreamScratch& scratch) {
  AudioStream& stream = *clip->stream();
  const int64_t frames = clipFrames();
  const float g0 = gain;
  int i = from;
  while (i < to && scratch.data && scratch.frames >= 2) {
    const auto first = static_cast<int64_t>(pos >> kFracBits);
    if (first >= frames) {  // only reached by a seek to the very end
      state = VoiceState::Ended;
      break;
    }
    // The frames the rest of the block reads: up to the one after its last position.
    const uint64_t last = pos + static_cast<uint64_t>(to - i - 1) * step;
    const int64_t span = std::min(static_cast<int64_t>(last >> kFracBits) + 2 - first, scratch.frames);
    const int64_t limit = std::min(frames, first + span);
    stream.Read(first, limit - first, scratch.data, scratch.wait);
    const int reached = RenderFrom(static_cast<const int16_t*>(scratch.data), first, limit, out, i, to, g0, target,
                                   blockFrames);
    const bool moved = reached > i || static_cast<int64_t>(pos >> kFracBits) != first;
    i = reached;
    if (!moved || state == VoiceState::Ended) break;
  }
  return i;
}

template <typename T>
int Voice::RenderFrom(const T* d, int64_t base, int64_t limit, float* out, int from, int to, float g0, float target,
                      int blockFrames) {
  const int64_t frames = clipFrames();
  const bool whole = base == 0 && limit == frames;
  const int ch = clip->channels();
  const uint64_t endPos = static_cast<uint64_t>(frames) << kFracBits;
  const uint64_t baseAt = static_cast<uint64_t>(base) << kFracBits;
  const float dg = (target - g0) / static_cast<float>(std::max(blockFrames, 1));
  float g = g0 + dg * static_cast<float>(from);
  // Whole-frame steps from a whole frame (rate 1, 2, 3...) read samples as they are.
  const bool wholeSteps = (step & 0xffffffffu) == 0;
  int i = from;
  while (i < to) {
    if (pos >= endPos) {  // only reached by a seek to the very end
      state = VoiceState::Ended;
      break;
    }
    const bool interp = !wholeSteps || (pos & 0xffffffffu) != 0;
    uint64_t at = pos - baseAt;  // the runs read d from the piece's first frame
    const int64_t run = SafeRun(at, step, limit - base, interp, to - i);
    if (run > 0) {
      if (ch == 2) {
        MixRunAny<2>(interp, d, out + 2 * i, run, at, step, g, dg);
      } else {
        MixRunAny<1>(interp, d, out + 2 * i, run, at, step, g, dg);
      }
      pos = at + baseAt;
      i += static_cast<int>(run);
    } else if (limit < frames) {
      break;  // the piece's last frame: the next piece goes on from here
    } else {  // one frame at the end of the clip, reading around it
      const float l = Sample(d, base, frames, ch, pos, 0, whole && loop);
      const float r = ch == 2 ? Sample(d, base, frames, ch, pos, 1, whole && loop) : l;
      out[2 * i] += l * g;
      out[2 * i + 1] += r * g;
      g += dg;
      pos += step;
      ++i;
    }
    if (pos >= endPos) {
      if (loop) {
        const uint64_t wraps = pos / endPos;
        pos -= endPos * wraps;
        loops += static_cast<int64_t>(wraps);
        if (!whole) break;  // a piece holds no frames from the start
      } else {
        pos = endPos;
        state = VoiceState::Ended;
        break;
      }
    }
  }
  return i;
}

}  // namespace engine
