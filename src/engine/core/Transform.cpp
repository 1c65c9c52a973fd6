/*
 * Computes local and world matrices and keeps each transform's cached world matrix in step with
 * its ancestors. Reading a stale one climbs to the nearest fresh ancestor and rebuilds on the way
 * back down, linking each rebuilt child into its parent's fresh list. Marking stale undoes those
 * links. World angles and lossy scale bypass the cache and walk the parent chain on each call.
 */
#include "engine/core/Transform.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

Affine Affine::operator*(const Affine& o) const {
  Affine r;
  r.a = a * o.a + c * o.b;
  r.b = b * o.a + d * o.b;
  r.c = a * o.c + c * o.d;
  r.d = b * o.c + d * o.d;
  r.tx = a * o.tx + c * o.ty + tx;
  r.ty = b * o.tx + d * o.ty + ty;
  r.sz = sz * o.sz;
  r.tz = sz * o.tz + tz;
  return r;
}

Affine Affine::inverse() const {
  Affine r;
  const float det = a * d - b * c;
  // A zero x or y scale makes det 0. The all-zero matrix then sends every point to the origin
  // instead of spreading infinities.
  if (std::fabs(det) < 1e-12f) return Affine{0, 0, 0, 0, 0, 0, 0, 0};
  const float inv = 1.0f / det;
  r.a = d * inv;
  r.b = -b * inv;
  r.c = -c * inv;
  r.d = a * inv;
  // The offset is undone in the inverted axes: scale 2 with tx 10 gives r.a 0.5 and r.tx -5, so 10
  // maps back to 0.
  r.tx = -(r.a * tx + r.c * ty);
  r.ty = -(r.b * tx + r.d * ty);
  r.sz = sz != 0 ? 1.0f / sz : 0;
  r.tz = -tz * r.sz;
  return r;
}

Transform* Transform::parent() const {
  GameObject* p = owner_.parent();
  return p ? &p->transform() : nullptr;
}

Affine Transform::localMatrix() const {
  // Most objects never turn: no sine or cosine for them (exactly the values the calls give).
  const float rad = localEuler_.z * kDeg2Rad;
  const float cs = rad == 0 ? 1.0f : std::cos(rad), sn = rad == 0 ? 0.0f : std::sin(rad);
  Affine m;
  m.a = cs * localScale_.x;
  m.b = sn * localScale_.x;
  m.c = -sn * localScale_.y;
  m.d = cs * localScale_.y;
  m.tx = localPosition_.x;
  m.ty = localPosition_.y;
  m.tz = localPosition_.z;
  m.sz = localScale_.z;
  return m;
}

// Children still linked here would keep pointers into this object, so their links are cleared;
// next is read before that happens.
Transform::~Transform() {
  LeaveFreshList();
  for (const Transform* child = freshChildren_; child;) {
    const Transform* next = child->freshNext_;
    child->freshParent_ = child->freshPrev_ = child->freshNext_ = nullptr;
    child = next;
  }
}

void Transform::MarkStale() const {
  // Descendants of a stale transform are stale; those of a fresh one that are fresh are on its
  // list, and each leaves it as it is marked.
  worldStale_ = true;
  LeaveFreshList();
  while (const Transform* child = freshChildren_) child->MarkStale();
}

void Transform::LeaveFreshList() const {
  // Works from freshParent_ rather than parent(), because the owner may already be re-linked when
  // ParentChanged arrives.
  if (!freshParent_) return;
  (freshPrev_ ? freshPrev_->freshNext_ : freshParent_->freshChildren_) = freshNext_;
  if (freshNext_) freshNext_->freshPrev_ = freshPrev_;
  freshParent_ = freshPrev_ = freshNext_ = nullptr;
}

const Affine& Transform::RebuildWorld() const {
  const Transform* p = parent();
  // localToWorld() rebuilds a stale parent first, so the parent is fresh before this joins its
  // list.
  world_ = p ? p->localToWorld() * localMatrix() : localMatrix();
  worldStale_ = false;
  if (p) {  // stale until now, so on no list
    freshParent_ = p;
    freshNext_ = p->freshChildren_;
    if (freshNext_) freshNext_->freshPrev_ = this;
    p->freshChildren_ = this;
  }
  return world_;
}

Vec3 Transform::position() const {
  Transform* p = parent();
  return p ? p->localToWorld().apply(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vec3 world) {
  Transform* p = parent();
  localPosition_ = p ? p->worldToLocal().apply(world) : world;
  Changed();
}

Vec3 Transform::eulerAngles() const {
  Vec3 e = localEuler_;
  for (Transform* p = parent(); p; p = p->parent()) e.z += p->localEuler_.z;
  return e;
}

void Transform::SetEulerAngles(Vec3 world) {
  float parentZ = 0;
  for (Transform* p = parent(); p; p = p->parent()) parentZ += p->localEuler_.z;
  // With parents summing to 30 degrees, a world z of 90 stores 60.
  localEuler_ = {world.x, world.y, world.z - parentZ};
  Changed();
}

Vec3 Transform::lossyScale() const {
  Vec3 s = localScale_;
  for (Transform* p = parent(); p; p = p->parent()) s = Scale(s, p->localScale_);
  return s;
}

}  // namespace engine
