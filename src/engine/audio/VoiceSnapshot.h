// What the mixer publishes about one voice after each buffer, for the main thread to derive
// the heard position from. Positions are "unwrapped": clip frames played since the voice last
// started, counting every loop, so they only grow while it plays.
#pragma once

#include <cstdint>

namespace engine {

enum class VoiceState : uint8_t { Stopped, Playing, Paused, Ended };

/// How a voice moved during one buffer: from posStart at device frame deviceStart to posEnd
/// at deviceEnd, evenly (deviceStart == deviceEnd when it stood still).
struct VoiceSegment {
  double posStart = 0;
  double posEnd = 0;
  int64_t deviceStart = 0;
  int64_t deviceEnd = 0;
};

struct VoiceSnapshot {
  uint64_t seq = 0;         // last command applied to this voice
  VoiceState state = VoiceState::Stopped;
  bool waiting = false;     // playing, but a scheduled start is still ahead
  bool beforeValid = false; // `before` continues into `last` (no position reset between)
  uint32_t endCount = 0;    // times the voice reached the end of its clip (since it was set)
  uint32_t epoch = 0;       // changes whenever the position was reset (seek, stop, restart)
  int64_t clipFrames = 0;   // length of the clip in frames
  int64_t endedAt = 0;      // device frame the clip's end was mixed on (state Ended)
  VoiceSegment last;        // the last buffer
  VoiceSegment before;      // the buffer before it (still in the device's queue)
};

/// The mixer's clock, published with the voices.
struct MixerClock {
  int64_t renderedFrames = 0;  // device frames mixed so far
  int32_t lastBuffer = 0;      // frames in the last buffer
  double callbackTime = 0;     // clock reading when the last buffer was mixed
  // Mixed frames less clock × pace, the largest over the last callbacks. A callback is never
  // early, only late, so the largest value is the one least delayed by scheduling.
  double clockOffset = 0;
  // Frames the device takes per clock second, from its callbacks over the last second; the
  // sample rate until a second of callbacks has come, or while it is within 0.1 % of it.
  double pace = 0;
  uint64_t appliedSeq = 0;     // last command applied (any voice)
};

}  // namespace engine
