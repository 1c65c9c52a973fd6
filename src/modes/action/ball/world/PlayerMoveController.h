// PlayerMoveController: moves a target in x and y by a joystick, within the rectangle that
// two boundary objects span. Each frame while canMove the joystick's (h, v) becomes a
// direction whose larger component is +/-1 (zero when both are 0), and the target moves by
// direction x moveSpeed (a step a frame, not scaled by time), clamped to the bounds.
//
// Joystick is the input it reads: an on-screen stick on phones; KeyboardJoystick gives the
// arrow keys (-1, 0 or 1 on each axis) on the desktop.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace game {

class Joystick : public engine::Component {
 public:
  /// -1..1.
  virtual float Horizontal() const = 0;
  virtual float Vertical() const = 0;
};

class KeyboardJoystick : public Joystick {
 public:
  float Horizontal() const override;
  float Vertical() const override;
};

class PlayerMoveController : public engine::Component {
 public:
  engine::Handle<Joystick> inputControl;
  engine::Handle<engine::GameObject> target;
  float moveSpeed = 5;
  bool canMove = true;
  engine::Handle<engine::GameObject> boundaryTransform1;  // lower x and y
  engine::Handle<engine::GameObject> boundaryTransform2;  // upper x and y

  void Update() override;

  /// The direction for joystick values (h, v).
  static engine::Vec3 Direction(float h, float v);
};

}  // namespace game
