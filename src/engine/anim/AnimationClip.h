// AnimationClip: a sequence of sprite frames shown at a frame rate, looping or holding its
// last frame, with events at chosen frames. Clips are immutable values shared by the
// controllers that use them.
#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"

namespace engine {

/// A call made when playback reaches `frame`: the animator raises its `events` and sends
/// `function` as a message (with this record as the argument) to its object's components.
struct AnimationEvent {
  int frame = 0;
  std::string function;
  std::string stringParameter;
  float floatParameter = 0;
  int intParameter = 0;
};

struct AnimationClip {
  std::string name;
  std::vector<SpritePtr> frames;
  float frameRate = 12;
  bool loop = true;
  /// Looping clips go back to this frame after the last one (a held pose that wobbles
  /// after its attack frames); 0 loops the whole clip.
  int loopStart = 0;
  std::vector<AnimationEvent> events;  // in frame order

  /// Seconds of one pass (0 without frames).
  float length() const { return frameRate > 0 ? static_cast<float>(frames.size()) / frameRate : 0; }
  /// Frame index shown `seconds` into the clip (wrapped when looping, else held at the end).
  int FrameIndexAt(float seconds) const;
  /// The same for the k-th frame step since the clip started (k = seconds * frameRate).
  int FrameIndexOfStep(long step) const;
  SpritePtr FrameAt(float seconds) const;
};

}  // namespace engine
