// What the mixer publishes about one voice after each buffer, for the main thread to derive
// the heard position from. Positions are "unwrapped": clip frames played since the voice last
// started, counting every loop, so they only grow while it plays.
#pragma once

#include <cstdint>

namespace engine {

enum class VoiceState : uint8_t { Stopped, Playing, Paused, Ended };

struct VoiceSnapshot {
  uint64_t seq = 0;         // last command applied to this voice
  VoiceState state = VoiceState::Stopped;
  bool waiting = false;     // playing, but a scheduled start is still ahead
  uint32_t endCount = 0;    // times the voice reached the end of its clip
  uint32_t epoch = 0;       // changes whenever the position was reset (seek, stop, restart)
  int64_t clipFrames = 0;   // length of the clip in frames
  double posStart = 0;      // unwrapped clip position at device frame deviceStart
  double posEnd = 0;        // unwrapped clip position at device frame deviceEnd
  int64_t deviceStart = 0;  // where the voice began advancing in the last buffer
  int64_t deviceEnd = 0;    // where it stopped advancing (== deviceStart when still)
};

/// The mixer's clock, published with the voices.
struct MixerClock {
  int64_t renderedFrames = 0;  // device frames mixed so far
  int32_t lastBuffer = 0;      // frames in the last buffer
  double callbackTime = 0;     // clock reading when the last buffer was mixed
  uint64_t appliedSeq = 0;     // last command applied (any voice)
};

}  // namespace engine
