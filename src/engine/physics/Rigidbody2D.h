// A moving 2D body: the physics step moves its object by `velocity` (world units per second)
// every fixed step. Boxes on it (or on its children) report contacts with other boxes.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Rigidbody2D : public Component {
 public:
  Vec2 velocity{};
};

}  // namespace engine
