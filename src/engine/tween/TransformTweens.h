// Ready-made tweens of a Transform: world and local position (whole or one axis), local
// scale, world and local euler rotation. Each is linked to the transform's game object: once
// that object is destroyed the tween stops without touching it, and Kill(transform) or
// Kill(gameObject) finds it. Main thread only.
#pragma once

#include "engine/core/Transform.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

enum class RotateMode {
  Fast,       // each angle takes the short way round (at most 180 degrees)
  Beyond360,  // the angles move as numbers: 0 to 720 turns twice
};

namespace tween {

TweenHandle Move(Transform& t, Vec3 to, float seconds);
TweenHandle MoveX(Transform& t, float to, float seconds);
TweenHandle MoveY(Transform& t, float to, float seconds);
TweenHandle MoveZ(Transform& t, float to, float seconds);
TweenHandle LocalMove(Transform& t, Vec3 to, float seconds);
TweenHandle LocalMoveX(Transform& t, float to, float seconds);
TweenHandle LocalMoveY(Transform& t, float to, float seconds);
TweenHandle LocalMoveZ(Transform& t, float to, float seconds);

TweenHandle Scale(Transform& t, Vec3 to, float seconds);
/// Uniform scale (to, to, to).
TweenHandle Scale(Transform& t, float to, float seconds);
TweenHandle ScaleX(Transform& t, float to, float seconds);
TweenHandle ScaleY(Transform& t, float to, float seconds);

/// World euler angles in degrees (z is the view axis). A relative rotation (SetRelative)
/// always turns by the angles given, beyond 360 too.
TweenHandle Rotate(Transform& t, Vec3 toEuler, float seconds, RotateMode mode = RotateMode::Fast);
TweenHandle LocalRotate(Transform& t, Vec3 toEuler, float seconds, RotateMode mode = RotateMode::Fast);

}  // namespace tween
}  // namespace engine
