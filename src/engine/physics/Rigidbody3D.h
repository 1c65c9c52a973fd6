// A 3D body. Kinematic bodies are moved by game code (their transform) and only report
// contacts; dynamic ones are moved by the physics step: velocity (world units per second),
// plus gravity when useGravity. Switch between the two at any time (a ball that flies off
// when it stops being kinematic). Colliders on its object or its children belong to it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Rigidbody3D : public Component {
 public:
  bool isKinematic = false;
  bool useGravity = true;
  Vec3 velocity{};
};

}  // namespace engine
