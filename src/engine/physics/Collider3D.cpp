/*
 * Turns each collider's local settings into a world-space shape, taking position and scale from
 * the transform and making sizes non-negative, so mirrored objects still give valid extents.
 */
#include "engine/physics/Collider3D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {
namespace {

Vec3 Abs(Vec3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

}  // namespace

WorldShape3D BoxCollider3D::worldShape() const {
  WorldShape3D s;
  s.kind = WorldShape3D::Kind::Box;
  s.center = transform().TransformPoint(center);
  s.halfExtents = Scale(Abs(size), Abs(transform().lossyScale())) * 0.5f;
  return s;
}

WorldShape3D SphereCollider3D::worldShape() const {
  WorldShape3D s;
  s.kind = WorldShape3D::Kind::Sphere;
  s.center = transform().TransformPoint(center);
  const Vec3 k = Abs(transform().lossyScale());
  s.radius = std::fabs(radius) * std::max({k.x, k.y, k.z});
  return s;
}

WorldShape3D PlaneCollider3D::worldShape() const {
  WorldShape3D s;
  s.kind = WorldShape3D::Kind::Plane;
  s.center = transform().TransformPoint(center);
  s.normal = normal.normalized();
  if (s.normal == Vec3{}) s.normal = {0, 1, 0};
  // Close to vertical, the cross product with the up axis nearly vanishes, so fixed x and z axes
  // are used instead.
  if (std::fabs(s.normal.y) > 0.999f) {
    s.axisU = {1, 0, 0};
    s.axisV = {0, 0, 1};
  } else {
    s.axisU = Vec3{0, 1, 0}.cross(s.normal).normalized();
    s.axisV = s.normal.cross(s.axisU);
  }
  const Vec3 k = Abs(transform().lossyScale());
  // Scale is measured along the plane's own axis: a floor of size 10 with x scale 2 gets halfU 10.
  s.halfU = std::fabs(size.x) * 0.5f * Scale(s.axisU, k).length();
  s.halfV = std::fabs(size.y) * 0.5f * Scale(s.axisV, k).length();
  return s;
}

}  // namespace engine
