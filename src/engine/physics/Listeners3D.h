// What 3D physics tells components (implemented next to Component):
//   class Star : public engine::Component, public engine::ContactListener3D { ... };
// Callbacks come from the physics step on the main thread, only for active, enabled
// components on the collider's object or on its body's object.
#pragma once

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider3D.h"

namespace engine {

/// One side's view of a contact; valid during the callback only.
struct Contact3D {
  Collider3D& self;
  Collider3D& other;
  GameObject& otherObject() const { return other.gameObject(); }
  /// The other collider's object carries this tag.
  bool CompareTag(std::string_view tag) const { return other.gameObject().tag == tag; }
};

class ContactListener3D {
 public:
  virtual ~ContactListener3D() = default;
  /// Two solid colliders, one of them on a Rigidbody3D, started to overlap (once, until they
  /// separate).
  virtual void OnCollisionEnter(const Contact3D& /*contact*/) {}
  virtual void OnCollisionExit(const Contact3D& /*contact*/) {}
  /// A trigger collider and another collider started to overlap.
  virtual void OnTriggerEnter(const Contact3D& /*contact*/) {}
  virtual void OnTriggerExit(const Contact3D& /*contact*/) {}
};

}  // namespace engine
