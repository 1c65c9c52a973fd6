// Interfaces a component implements (next to Component) to hear from 2D physics.
//   class Star : public engine::Component, public engine::ContactListener2D { ... };
// Callbacks come from the physics step (contacts) and the Input phase (touches), on the main
// thread, only for components that are active and enabled. The `other` collider is valid
// during the call; keep a Handle to it for later.
#pragma once

#include "engine/input/Touch.h"

namespace engine {

class BoxCollider2D;

class ContactListener2D {
 public:
  virtual ~ContactListener2D() = default;
  /// A trigger box and another box started to overlap (once, until they separate).
  virtual void OnTriggerEnter2D(BoxCollider2D& /*other*/) {}
  virtual void OnTriggerExit2D(BoxCollider2D& /*other*/) {}
  /// Two solid boxes, at least one on a Rigidbody2D, started to overlap.
  virtual void OnCollisionEnter2D(BoxCollider2D& /*other*/) {}
  virtual void OnCollisionExit2D(BoxCollider2D& /*other*/) {}
};

class TouchListener2D {
 public:
  virtual ~TouchListener2D() = default;
  /// A touch began with this object's box as the top-most one under it.
  virtual void OnTouchDown(const Touch& /*touch*/) {}
  /// That touch ended or was cancelled (wherever it is now): one up for every down.
  virtual void OnTouchUp(const Touch& /*touch*/) {}
};

}  // namespace engine
