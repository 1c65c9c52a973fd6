// Position, rotation and scale of a GameObject, local to its parent. The world transform is
// 2D affine (rotation about z) with z carried through, which is all the game's scenes use.
// Euler angles are kept in degrees as set (beyond 360 too), so tweens can spin past a turn.
//
// The world matrix is cached. A change of the local values, or of the parent, marks the
// transform and its descendants stale; reading a stale one rebuilds it from the parent's
// (itself rebuilt first when stale). A stale transform's descendants are all stale already,
// so marking stops at the first one that is: moving an object every frame costs its own flag
// unless something read a world value of it or of its children in between. Each transform
// links its fresh children in a list of their own, and marking walks that list, not every
// child: a container of pooled notes holds hundreds, few of them read since the last move.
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
  ~Transform();
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return owner_; }

  Vec3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 p) {
    localPosition_ = p;
    Changed();
  }
  Vec3 localEulerAngles() const { return localEuler_; }
  void SetLocalEulerAngles(Vec3 e) {
    localEuler_ = e;
    Changed();
  }
  Vec3 localScale() const { return localScale_; }
  void SetLocalScale(Vec3 s) {
    localScale_ = s;
    Changed();
  }

  /// World position (through every parent).
  Vec3 position() const;
  void SetPosition(Vec3 world);
  /// World euler angles: the sum of the z rotations up the chain (x and y are local).
  Vec3 eulerAngles() const;
  void SetEulerAngles(Vec3 world);
  /// Approximate world scale (product of local scales; exact without rotation shear).
  Vec3 lossyScale() const;

  void Translate(Vec3 delta) {
    localPosition_ += delta;
    Changed();
  }

  Affine localMatrix() const;
  Affine localToWorld() const { return worldStale_ ? RebuildWorld() : world_; }
  Affine worldToLocal() const { return localToWorld().inverse(); }
  Vec3 TransformPoint(Vec3 local) const { return localToWorld().apply(local); }
  Vec3 InverseTransformPoint(Vec3 world) const { return worldToLocal().apply(world); }

  Transform* parent() const;

  /// The parent changed (called by GameObject and the world when they re-link the object).
  void ParentChanged() { Changed(); }

 private:
  void Changed() {
    if (!worldStale_) MarkStale();
  }
  void MarkStale() const;
  const Affine& RebuildWorld() const;
  void LeaveFreshList() const;

  GameObject& owner_;
  Vec3 localPosition_{};
  Vec3 localEuler_{};
  Vec3 localScale_{1, 1, 1};
  mutable Affine world_{};
  mutable bool worldStale_ = true;
  // A transform is on its parent's list of fresh children exactly while its matrix is fresh
  // (a fresh one's parent is fresh too: it was rebuilt from it).
  mutable const Transform* freshChildren_ = nullptr;  // first of this one's fresh children
  mutable const Transform* freshParent_ = nullptr;    // whose list holds this one
  mutable const Transform* freshPrev_ = nullptr;
  mutable const Transform* freshNext_ = nullptr;
};

}  // namespace engine
