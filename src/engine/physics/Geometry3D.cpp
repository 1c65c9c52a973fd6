/*
 * Tests world-space shapes against rays and against each other. RayCast normalises the direction
 * once and hands it to the helper for the shape's kind, so the distances those helpers return are
 * world lengths. Overlap tests with a sphere find the closest point of the other shape and compare
 * the gap with the radius; the remaining pairs compare bounding boxes. Box shapes are handled
 * through their bounds in rays and overlaps alike.
 */
#include "engine/physics/Geometry3D.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kEps = 1e-6f;

float Axis(const Vec3& v, int i) { return i == 0 ? v.x : i == 1 ? v.y : v.z; }
void SetAxis(Vec3& v, int i, float f) { (i == 0 ? v.x : i == 1 ? v.y : v.z) = f; }

// std::clamp needs min <= max on each axis, so a box's half extents must not be negative. A point
// inside the box comes back unchanged.
Vec3 ClampToBox(Vec3 p, const Aabb& b) {
  return {std::clamp(p.x, b.min.x, b.max.x), std::clamp(p.y, b.min.y, b.max.y), std::clamp(p.z, b.min.z, b.max.z)};
}

bool AabbsOverlap(const Aabb& a, const Aabb& b) {
  return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y &&
         a.min.z <= b.max.z && b.min.z <= a.max.z;
}

// Projects the point onto the plane by dropping its part along the normal, then limits it to the
// rectangle. An axis with a half size of zero or less is left unlimited.
Vec3 ClosestOnPlane(Vec3 p, const WorldShape3D& s) {
  const Vec3 local = p - s.center;
  float u = local.dot(s.axisU), v = local.dot(s.axisV);
  if (s.halfU > 0) u = std::clamp(u, -s.halfU, s.halfU);
  if (s.halfV > 0) v = std::clamp(v, -s.halfV, s.halfV);
  return s.center + s.axisU * u + s.axisV * v;
}

// Slab test: the ray is inside the box while it is between both faces on all three axes, so the
// latest entry and the earliest exit decide. From x = -5 along +x at a box from -1 to 1, tMin is
// 4, tMax is 6 and the hit is at x = -1.
std::optional<RayHit3D> RayVsBox(Vec3 o, Vec3 d, const Aabb& b, float maxDistance) {
  float tMin = -kInf, tMax = kInf;
  int enterAxis = -1;
  for (int i = 0; i < 3; ++i) {
    const float oi = Axis(o, i), di = Axis(d, i), lo = Axis(b.min, i), hi = Axis(b.max, i);
    // A ray parallel to this pair of faces can't be divided by di; it either stays between them
    // throughout or misses.
    if (std::fabs(di) < kEps) {
      if (oi < lo || oi > hi) return std::nullopt;
      continue;
    }
    float t0 = (lo - oi) / di, t1 = (hi - oi) / di;
    // Travelling in the negative direction meets the high face first, so the two distances swap.
    if (t0 > t1) std::swap(t0, t1);
    if (t0 > tMin) {
      tMin = t0;
      enterAxis = i;
    }
    tMax = std::min(tMax, t1);
    if (tMin > tMax) return std::nullopt;
  }
  if (enterAxis < 0 || tMin < 0 || tMin > maxDistance) return std::nullopt;  // inside, behind or too far
  Vec3 normal{};
  // The face entered looks against the ray, hence the opposite sign of the direction on that axis.
  SetAxis(normal, enterAxis, Axis(d, enterAxis) > 0 ? -1.0f : 1.0f);
  return RayHit3D{o + d * tMin, normal, tMin};
}

// Solves the quadratic for a unit d, whose leading coefficient is 1, and takes the nearer root.
// From z = -5 along +z at a unit sphere on the origin, b is -5, cc is 24, disc is 1 and t is 4.
std::optional<RayHit3D> RayVsSphere(Vec3 o, Vec3 d, Vec3 c, float r, float maxDistance) {
  const Vec3 oc = o - c;
  const float b = oc.dot(d);
  const float cc = oc.dot(oc) - r * r;
  if (cc < 0) return std::nullopt;  // starts inside
  const float disc = b * b - cc;
  if (disc < 0) return std::nullopt;
  const float t = -b - std::sqrt(disc);
  if (t < 0 || t > maxDistance) return std::nullopt;
  const Vec3 p = o + d * t;
  return RayHit3D{p, (p - c).normalized(), t};
}

std::optional<RayHit3D> RayVsPlane(Vec3 o, Vec3 d, const WorldShape3D& s, float maxDistance) {
  const float denom = s.normal.dot(d);
  if (std::fabs(denom) < kEps) return std::nullopt;
  // From 3 above a floor looking straight down, denom is -1 and the dot product -3, giving t = 3.
  const float t = s.normal.dot(s.center - o) / denom;
  if (t < 0 || t > maxDistance) return std::nullopt;
  const Vec3 p = o + d * t;
  const Vec3 local = p - s.center;
  if (s.halfU > 0 && std::fabs(local.dot(s.axisU)) > s.halfU + kEps) return std::nullopt;
  if (s.halfV > 0 && std::fabs(local.dot(s.axisV)) > s.halfV + kEps) return std::nullopt;
  // The normal is turned to the side the ray came from, so a floor hit from below reports a
  // downward one.
  return RayHit3D{p, denom < 0 ? s.normal : -s.normal, t};
}

Aabb PlaneBounds(const WorldShape3D& s) {
  if (s.halfU <= 0 || s.halfV <= 0) {
    Aabb b{{-kInf, -kInf, -kInf}, {kInf, kInf, kInf}};
    // An unbounded plane facing along one axis is flat on that axis.
    for (int i = 0; i < 3; ++i) {
      if (std::fabs(std::fabs(Axis(s.normal, i)) - 1.0f) < kEps) {
        SetAxis(b.min, i, Axis(s.center, i));
        SetAxis(b.max, i, Axis(s.center, i));
      }
    }
    return b;
  }
  // A bounded plane is enclosed by its four corners; starting from the centre is harmless because
  // it lies between them.
  Aabb b{s.center, s.center};
  for (float su : {-1.0f, 1.0f}) {
    for (float sv : {-1.0f, 1.0f}) {
      const Vec3 p = s.center + s.axisU * (su * s.halfU) + s.axisV * (sv * s.halfV);
      b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y), std::min(b.min.z, p.z)};
      b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y), std::max(b.max.z, p.z)};
    }
  }
  return b;
}

}  // namespace

Aabb WorldShape3D::bounds() const {
  switch (kind) {
    case Kind::Box: return {center - halfExtents, center + halfExtents};
    case Kind::Sphere: return {center - Vec3{radius, radius, radius}, center + Vec3{radius, radius, radius}};
    case Kind::Plane: return PlaneBounds(*this);
  }
  return {};
}

std::optional<RayHit3D> RayCast(const Ray3D& ray, const WorldShape3D& shape, float maxDistance) {
  const Vec3 d = ray.direction.normalized();
  // A zero direction can't be cast; the shape tests below rely on a unit length.
  if (d == Vec3{}) return std::nullopt;
  switch (shape.kind) {
    case WorldShape3D::Kind::Box: return RayVsBox(ray.origin, d, shape.bounds(), maxDistance);
    case WorldShape3D::Kind::Sphere: return RayVsSphere(ray.origin, d, shape.center, shape.radius, maxDistance);
    case WorldShape3D::Kind::Plane: return RayVsPlane(ray.origin, d, shape, maxDistance);
  }
  return std::nullopt;
}

bool SphereOverlaps(Vec3 center, float radius, const WorldShape3D& shape) {
  Vec3 closest;
  switch (shape.kind) {
    case WorldShape3D::Kind::Box: closest = ClampToBox(center, shape.bounds()); break;
    case WorldShape3D::Kind::Sphere: return (center - shape.center).length() <= radius + shape.radius;
    case WorldShape3D::Kind::Plane: closest = ClosestOnPlane(center, shape); break;
  }
  const Vec3 gap = center - closest;
  // Comparing squares avoids a root. Radius 2 at x = 3 against a box ending at x = 1 gives 4 <= 4,
  // a touch. A centre inside the box has a zero gap and overlaps.
  return gap.dot(gap) <= radius * radius;
}

bool ShapesOverlap(const WorldShape3D& a, const WorldShape3D& b) {
  // A sphere on either side is routed to the exact test, so the order of the arguments doesn't
  // matter.
  if (a.kind == WorldShape3D::Kind::Sphere) return SphereOverlaps(a.center, a.radius, b);
  if (b.kind == WorldShape3D::Kind::Sphere) return SphereOverlaps(b.center, b.radius, a);
  return AabbsOverlap(a.bounds(), b.bounds());
}

}  // namespace engine
