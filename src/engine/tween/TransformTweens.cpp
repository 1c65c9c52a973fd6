/*
 * Builds tweens that read and write a transform through pairs of member functions picked at
 * compile time. AxisTween and VectorTween wrap such a pair in lambdas holding a pointer to the
 * transform, and TransformTween starts the tweener and links it to the game object. That link is
 * what keeps the pointer from being used after the object is gone. Fast rotations also pass a
 * function that replaces the end angles.
 */
#include "engine/tween/TransformTweens.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace engine::tween {
namespace {

TweenHandle Linked(TweenHandle h, Transform& t) { return h.SetTarget(t.gameObject()); }

// A null fix leaves the end value as given; otherwise it computes the end from the start and the
// requested value.
template <typename V, typename Get, typename Set>
TweenHandle TransformTween(Transform& t, Get get, Set set, V to, float seconds, EndFixer<V> fix = nullptr) {
  return Linked(Start(std::make_unique<Tweener<V, Get, Set>>(get, set, to, seconds, fix)), t);
}

// One axis of a Vec3 property: reads the whole vector and writes it back with that axis set.
template <Vec3 (Transform::*Read)() const, void (Transform::*Write)(Vec3)>
TweenHandle AxisTween(Transform& t, float Vec3::*axis, float to, float seconds) {
  Transform* tr = &t;
  return TransformTween<float>(
      t, [tr, axis] { return (tr->*Read)().*axis; },
      [tr, axis](float v) {
        // Reads the vector afresh on every write, so the other two axes keep what other tweens
        // gave them. This lets MoveX and MoveY run together on one transform; a stored copy would
        // undo the other's work.
        Vec3 p = (tr->*Read)();
        p.*axis = v;
        (tr->*Write)(p);
      },
      to, seconds);
}

// Writes all three axes each time, so it overrides an axis tween running on the same property.
template <Vec3 (Transform::*Read)() const, void (Transform::*Write)(Vec3)>
TweenHandle VectorTween(Transform& t, Vec3 to, float seconds, EndFixer<Vec3> fix = nullptr) {
  Transform* tr = &t;
  return TransformTween<Vec3>(
      t, [tr] { return (tr->*Read)(); }, [tr](Vec3 v) { (tr->*Write)(v); }, to, seconds, fix);
}

// Returns an end equivalent to `to` but within half a turn of `from`, not wrapped to 0..360: from
// 350 to 10 the difference -340 becomes 20, and the result is 370.
float ShortWay(float from, float to) {
  // fmod keeps the sign and stays below 360 in size, so a single correction by 360 is enough.
  float d = std::fmod(to - from, 360.0f);
  if (d > 180) d -= 360;
  // With both comparisons, a difference of exactly 180 or -180 ends up as +180, so half turns
  // always go upwards.
  if (d <= -180) d += 360;
  return from + d;
}

// Treats each angle on its own, which need not be the shortest arc between the two orientations.
Vec3 ShortestRotation(Vec3 from, Vec3 to) {
  return {ShortWay(from.x, to.x), ShortWay(from.y, to.y), ShortWay(from.z, to.z)};
}

EndFixer<Vec3> Fixer(RotateMode mode) { return mode == RotateMode::Fast ? &ShortestRotation : nullptr; }

}  // namespace

TweenHandle Move(Transform& t, Vec3 to, float seconds) {
  return VectorTween<&Transform::position, &Transform::SetPosition>(t, to, seconds);
}
TweenHandle MoveX(Transform& t, float to, float seconds) {
  return AxisTween<&Transform::position, &Transform::SetPosition>(t, &Vec3::x, to, seconds);
}
TweenHandle MoveY(Transform& t, float to, float seconds) {
  return AxisTween<&Transform::position, &Transform::SetPosition>(t, &Vec3::y, to, seconds);
}
TweenHandle MoveZ(Transform& t, float to, float seconds) {
  return AxisTween<&Transform::position, &Transform::SetPosition>(t, &Vec3::z, to, seconds);
}
TweenHandle LocalMove(Transform& t, Vec3 to, float seconds) {
  return VectorTween<&Transform::localPosition, &Transform::SetLocalPosition>(t, to, seconds);
}
TweenHandle LocalMoveX(Transform& t, float to, float seconds) {
  return AxisTween<&Transform::localPosition, &Transform::SetLocalPosition>(t, &Vec3::x, to, seconds);
}
TweenHandle LocalMoveY(Transform& t, float to, float seconds) {
  return AxisTween<&Transform::localPosition, &Transform::SetLocalPosition>(t, &Vec3::y, to, seconds);
}
TweenHandle LocalMoveZ(Transform& t, float to, float seconds) {
  return AxisTween<&Transform::localPosition, &Transform::SetLocalPosition>(t, &Vec3::z, to, seconds);
}

TweenHandle Scale(Transform& t, Vec3 to, float seconds) {
  return VectorTween<&Transform::localScale, &Transform::SetLocalScale>(t, to, seconds);
}
TweenHandle Scale(Transform& t, float to, float seconds) { return Scale(t, Vec3{to, to, to}, seconds); }
TweenHandle ScaleX(Transform& t, float to, float seconds) {
  return AxisTween<&Transform::localScale, &Transform::SetLocalScale>(t, &Vec3::x, to, seconds);
}
TweenHandle ScaleY(Transform& t, float to, float seconds) {
  return AxisTween<&Transform::localScale, &Transform::SetLocalScale>(t, &Vec3::y, to, seconds);
}

// Turning z from 0 to 270 ends at -90 in Fast mode and at 270 in Beyond360.
TweenHandle Rotate(Transform& t, Vec3 toEuler, float seconds, RotateMode mode) {
  return VectorTween<&Transform::eulerAngles, &Transform::SetEulerAngles>(t, toEuler, seconds, Fixer(mode));
}
TweenHandle LocalRotate(Transform& t, Vec3 toEuler, float seconds, RotateMode mode) {
  return VectorTween<&Transform::localEulerAngles, &Transform::SetLocalEulerAngles>(t, toEuler, seconds,
                                                                                     Fixer(mode));
}

}  // namespace engine::tween
