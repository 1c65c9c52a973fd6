// CameraFollow: keeps its object (the camera rig) at the target's position plus the offset
// it had when it started, smoothed by a critically damped spring of `smoothDamp` seconds,
// after everything has moved this frame (LateUpdate).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace game {

class CameraFollow : public engine::Component {
 public:
  engine::Handle<engine::GameObject> target;
  float smoothDamp = 0.5f;
  engine::Vec3 offset{};
  engine::Vec3 velocity{};

  /// offset = own position - target position.
  void Start() override;
  void LateUpdate() override;
};

}  // namespace game
