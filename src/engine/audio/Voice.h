// Voice: one playing sound inside the mixer (audio thread only). Positions are 32.32 fixed
// point clip frames, so a rate of 1 or 2 advances by whole frames with no rounding at all;
// other rates are read with linear interpolation (cheap enough for dozens of pitched voices).
// A streamed clip's frames are copied out of its stream's ring piece by piece into the mixer's
// scratch and mixed from there with the same loops, so both give the same output.
#pragma once

#include <cstdint>

#include "engine/audio/VoiceSnapshot.h"

namespace engine {

class AudioClip;

/// Where a voice reads a streamed clip's frames: the mixer's scratch, and whether to wait for
/// frames the stream has not decoded yet (a mix made on the main thread) or play silence.
struct StreamScratch {
  int16_t* data = nullptr;
  int64_t frames = 0;  // frames of `channels` values the scratch takes
  bool wait = false;
};

inline constexpr int kFracBits = 32;
inline constexpr uint64_t kOne = uint64_t{1} << kFracBits;

struct Voice {
  const AudioClip* clip = nullptr;
  VoiceState state = VoiceState::Stopped;
  uint64_t pos = 0;           // fixed-point clip position (wrapped into the clip)
  uint64_t step = kOne;       // fixed-point clip frames per output frame
  double pitch = 1.0;         // playback rate; step = pitch × clip rate / mixer rate
  int64_t loops = 0;          // wraps since the voice last started
  int64_t startFrame = -1;    // device frame a scheduled start waits for
  int64_t endFrame = -1;      // device frame a scheduled end stops on
  float volume = 1.0f;
  float gain = 0.0f;          // gain applied at the end of the last block (for ramps)
  bool loop = false;
  bool mute = false;
  bool fresh = true;          // next block starts at the target gain (no ramp from silence)
  int group = 0;
  uint64_t seq = 0;
  uint32_t endCount = 0;
  int64_t endedAt = 0;        // device frame the clip's end was mixed on
  uint32_t epoch = 0;         // bumped whenever the position is reset (seek, stop, restart)

  int64_t clipFrames() const;
  /// Recomputes `step` from the pitch and the clip's rate against the mixer's `rate`.
  void UpdateStep(int rate);
  /// Clip frames played since the voice started, counting loops.
  double Unwrapped() const;
  /// Sets the wrapped position to clip frame `frame` (clamped to the clip) and clears loops.
  void Rewind(int64_t frame = 0);

  /// Mixes output frames [from, to) of a block into `out` (stereo, already offset to the
  /// block), ramping the gain from `gain` to `target`. Returns the frames produced; fewer than
  /// asked when a non-looping clip ran out (the voice is then Ended).
  /// A streamed clip reads through `scratch`.
  int Render(float* out, int from, int to, float target, int blockFrames, const StreamScratch& scratch = {});

 private:
  /// Mixes output frames from `from` on over clip frames [base, limit) held in `d` (the whole
  /// clip when base is 0 and limit its length, else a piece of a stream), the gain ramping from
  /// `g0` at the block's start to `target` at its end. Stops at `to`, at the clip's end, at a
  /// piece's last frame, or (for a piece) after wrapping to the start. Returns the frame reached.
  template <typename T>
  int RenderFrom(const T* d, int64_t base, int64_t limit, float* out, int from, int to, float g0, float target,
                 int blockFrames);
  int RenderStreamed(float* out, int from, int to, float target, int blockFrames, const StreamScratch& scratch);
};

}  // namespace engine
