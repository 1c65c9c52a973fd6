// A touch as the game reads it: one finger (or the mouse's left button, or a lane key) from
// the frame it goes down to the frame it lifts.
//
// Coordinates: `position` is in window pixels with the origin at the TOP-LEFT and y growing
// downwards, as SDL reports them. Game code written for a phone-style screen (origin at the
// bottom-left, y up) reads `bottomLeftPosition` / `bottomLeftDelta` instead.
#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// What produced a touch.
enum class TouchSource { Mouse, Finger, LaneKey, Injected };

/// Finger ids: the mouse is always finger 0; real fingers take the smallest free id from 1;
/// lane keys the smallest free id from kFirstKeyFingerId. Injected touches keep the id the
/// script gives them.
inline constexpr int kMouseFingerId = 0;
inline constexpr int kFirstFingerId = 1;
inline constexpr int kFirstKeyFingerId = 100;

struct Touch {
  int fingerId = -1;
  TouchPhase phase = TouchPhase::Canceled;
  TouchSource source = TouchSource::Injected;
  /// Pixels, origin top-left, y down.
  Vec2 position{};
  /// Movement since the previous frame (pixels, y down); zero in the frame it began.
  Vec2 deltaPosition{};
  /// Where the touch went down (pixels, y down).
  Vec2 startPosition{};
  /// Pixels, origin bottom-left, y up (the phone convention).
  Vec2 bottomLeftPosition{};
  Vec2 bottomLeftDelta{};
  /// 1 for a single tap; 2, 3... when it began soon after and near the previous tap.
  int tapCount = 1;
  /// Engine real time (seconds, Time::realtimeSinceStartup) of the frame in which its last
  /// press, move or release was applied (a Stationary touch keeps the time of its last one).
  double time = 0;
  /// SDL timestamp of the event that set the phase (ms); 0 for injected input.
  uint32_t eventTicks = 0;

  bool valid() const { return fingerId >= 0; }
  /// Began, Moved or Stationary.
  bool down() const { return phase == TouchPhase::Began || phase == TouchPhase::Moved || phase == TouchPhase::Stationary; }
};

const char* ToString(TouchPhase phase);

}  // namespace engine
