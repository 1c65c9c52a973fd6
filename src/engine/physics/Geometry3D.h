// Shapes in world space and the tests between them that 3D physics is made of. Boxes are
// axis-aligned; planes are rectangles (or unbounded) with any normal. Touching counts as
// overlapping everywhere here (a sphere of radius r overlaps a box exactly r away).
#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/physics/Ray.h"

namespace engine {

struct Aabb {
  Vec3 min{}, max{};
};

struct WorldShape3D {
  enum class Kind { Box, Sphere, Plane };
  Kind kind = Kind::Box;
  Vec3 center{};
  /// Box: half of each side. Other kinds: unused.
  Vec3 halfExtents{};
  /// Sphere radius.
  float radius = 0;
  /// Plane: unit normal and unit axes in the plane; half sizes along them (<= 0: unbounded).
  Vec3 normal{0, 1, 0}, axisU{1, 0, 0}, axisV{0, 0, 1};
  float halfU = 0, halfV = 0;

  /// Bounds of the shape (a plane's is flat; an unbounded one's is infinite where it spreads).
  Aabb bounds() const;
};

struct RayHit3D {
  Vec3 point{};
  /// Facing the ray's origin.
  Vec3 normal{};
  float distance = 0;
};

/// The first point where the ray enters `shape` within `maxDistance` (along the normalised
/// direction). A ray starting inside a box or a sphere does not hit it; a plane is hit from
/// either side; a ray along a plane misses it.
std::optional<RayHit3D> RayCast(const Ray3D& ray, const WorldShape3D& shape, float maxDistance);

/// Does the sphere overlap the shape?
bool SphereOverlaps(Vec3 center, float radius, const WorldShape3D& shape);

/// Do two shapes overlap? Exact for every pair with a sphere; boxes and planes are compared
/// by their bounds (exact for axis-aligned planes).
bool ShapesOverlap(const WorldShape3D& a, const WorldShape3D& b);

}  // namespace engine
