// 3D colliders: boxes, spheres and planes on game objects. Their shape follows the object's
// world position and scale; rotation is ignored (boxes stay axis-aligned), which is all the
// bouncing-ball world needs. The object's layer (GameObject::layer) and tag are the
// collider's; the component's enabled flag says whether it takes part.
#pragma once

#include "engine/core/Component.h"
#include "engine/physics/Geometry3D.h"

namespace engine {

class Collider3D : public Component {
 public:
  /// In the object's local units.
  Vec3 center{};
  /// Triggers report OnTriggerEnter / Exit; solid colliders OnCollisionEnter / Exit when a
  /// Rigidbody3D is on one side.
  bool isTrigger = false;

  virtual WorldShape3D worldShape() const = 0;
};

class BoxCollider3D : public Collider3D {
 public:
  Vec3 size{1, 1, 1};
  WorldShape3D worldShape() const override;
};

class SphereCollider3D : public Collider3D {
 public:
  /// Scaled by the largest of the object's scale factors.
  float radius = 0.5f;
  WorldShape3D worldShape() const override;
};

/// A flat rectangle through `center` facing `normal` (default: a 10 x 10 floor facing up);
/// `size` spans the plane's two axes (x and z for a floor), scaled with the object. A size
/// of 0 on an axis makes the plane unbounded along it.
class PlaneCollider3D : public Collider3D {
 public:
  Vec3 normal{0, 1, 0};
  Vec2 size{10, 10};
  WorldShape3D worldShape() const override;
};

}  // namespace engine
