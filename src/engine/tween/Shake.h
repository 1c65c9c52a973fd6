// Shakes and punches of a Transform's local position, local rotation or local scale. Both
// start and end at the value the transform has when they start (a completed shake leaves it
// exactly there); they run linearly through their own shapes (SetEase changes the pace).
//
// Shake: `vibrato` jolts a second, each in a direction turned about 180 degrees from the last
// by up to +-`randomness` degrees, with `strength` per axis; `fadeOut` shrinks them to nothing
// by the end. The directions come from the engine's random source when the shake is made, so
// a seeded engine shakes the same way every run.
// Punch: a push by `punch` that springs back, `vibrato` swings, `elasticity` (0..1) how far
// each swing overshoots the start.
// A single-number strength shakes the 2D axes: x and y for position and scale, z (the view
// axis) for rotation. Main thread only.
#pragma once

#include "engine/core/Transform.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

enum class ShakeProperty { LocalPosition, LocalRotation, LocalScale };

struct ShakeDef {
  float seconds = 1;
  Vec3 strength{1, 1, 0};
  int vibrato = 10;
  float randomness = 90;
  bool fadeOut = true;
};

struct PunchDef {
  float seconds = 1;
  Vec3 punch{};
  int vibrato = 10;
  float elasticity = 1;
};

namespace tween {

TweenHandle Shake(Transform& t, ShakeProperty property, const ShakeDef& def);
TweenHandle Punch(Transform& t, ShakeProperty property, const PunchDef& def);

TweenHandle ShakePosition(Transform& t, float seconds, Vec3 strength, int vibrato = 10, float randomness = 90,
                          bool fadeOut = true);
TweenHandle ShakePosition(Transform& t, float seconds, float strength = 1, int vibrato = 10, float randomness = 90,
                          bool fadeOut = true);
/// Strength in degrees.
TweenHandle ShakeRotation(Transform& t, float seconds, Vec3 strength, int vibrato = 10, float randomness = 90,
                          bool fadeOut = true);
TweenHandle ShakeRotation(Transform& t, float seconds, float strength = 90, int vibrato = 10,
                          float randomness = 90, bool fadeOut = true);
TweenHandle ShakeScale(Transform& t, float seconds, Vec3 strength, int vibrato = 10, float randomness = 90,
                       bool fadeOut = true);
TweenHandle ShakeScale(Transform& t, float seconds, float strength = 1, int vibrato = 10, float randomness = 90,
                       bool fadeOut = true);

TweenHandle PunchPosition(Transform& t, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
/// Punch in degrees.
TweenHandle PunchRotation(Transform& t, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
TweenHandle PunchScale(Transform& t, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);

}  // namespace tween
}  // namespace engine
