/*
 * Relates the local box to world space: bounds and worldCenter carry local points outwards, while
 * OverlapPoint brings the world point back to local space, where a turned box is axis-aligned
 * again.
 */
#include "engine/physics/BoxCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

Rect BoxCollider2D::bounds() const {
  const Affine m = transform().localToWorld();
  const Vec2 h = size * 0.5f;
  float minX = 0, minY = 0, maxX = 0, maxY = 0;
  // The first corner seeds all limits; starting from the zeros would stretch the rectangle to the
  // world origin.
  bool first = true;
  for (const Vec2 corner : {Vec2{-h.x, -h.y}, Vec2{h.x, -h.y}, Vec2{h.x, h.y}, Vec2{-h.x, h.y}}) {
    const Vec3 w = m.apply(Vec3{offset + corner});
    minX = first ? w.x : std::min(minX, w.x);
    maxX = first ? w.x : std::max(maxX, w.x);
    minY = first ? w.y : std::min(minY, w.y);
    maxY = first ? w.y : std::max(maxY, w.y);
    first = false;
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

Vec2 BoxCollider2D::worldCenter() const { return transform().localToWorld().apply(Vec3{offset}).xy(); }

bool BoxCollider2D::OverlapPoint(Vec2 world) const {
  const Affine m = transform().localToWorld();
  // A zero determinant means the transform is flattened and has no inverse.
  if (std::fabs(m.a * m.d - m.b * m.c) < 1e-12f) return false;
  const Vec2 local = m.inverse().apply(Vec3{world}).xy() - offset;
  const float eps = 1e-5f;
  return std::fabs(local.x) <= std::fabs(size.x) * 0.5f + eps && std::fabs(local.y) <= std::fabs(size.y) * 0.5f + eps;
}

}  // namespace engine
