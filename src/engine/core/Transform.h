// Position, rotation and scale of a GameObject, local to its parent. The world transform is
// 2D affine (rotation about z) with z carried through, which is all the game's scenes use.
// Euler angles are kept in degrees as set (beyond 360 too), so tweens can spin past a turn.
#pragma once

#include "engine/core/Math.h"

namespace engine {

class GameObject;

/// 2D affine matrix [a c tx; b d ty] plus a z offset and z scale.
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0, tz = 0, sz = 1;
  Affine operator*(const Affine& o) const;
  Vec3 apply(Vec3 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, sz * p.z + tz}; }
  Vec3 applyVector(Vec3 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y, sz * v.z}; }
  Affine inverse() const;
};

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}

  GameObject& gameObject() const { return owner_; }

  Vec3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 p) { localPosition_ = p; }
  Vec3 localEulerAngles() const { return localEuler_; }
  void SetLocalEulerAngles(Vec3 e) { localEuler_ = e; }
  Vec3 localScale() const { return localScale_; }
  void SetLocalScale(Vec3 s) { localScale_ = s; }

  /// World position (through every parent).
  Vec3 position() const;
  void SetPosition(Vec3 world);
  /// World euler angles: the sum of the z rotations up the chain (x and y are local).
  Vec3 eulerAngles() const;
  void SetEulerAngles(Vec3 world);
  /// Approximate world scale (product of local scales; exact without rotation shear).
  Vec3 lossyScale() const;

  void Translate(Vec3 delta) { localPosition_ += delta; }

  Affine localMatrix() const;
  Affine localToWorld() const;
  Affine worldToLocal() const { return localToWorld().inverse(); }
  Vec3 TransformPoint(Vec3 local) const { return localToWorld().apply(local); }
  Vec3 InverseTransformPoint(Vec3 world) const { return worldToLocal().apply(world); }

  Transform* parent() const;

 private:
  GameObject& owner_;
  Vec3 localPosition_{};
  Vec3 localEuler_{};
  Vec3 localScale_{1, 1, 1};
};

}  // namespace engine
