// Placing world objects against the screen, once, when they start (through the main camera):
//  - FitLeftPointToScreen scales a stage so the point `leftPoint` at its left end meets the
//    screen's left edge: factor = camera half-height x width / height / (padding + |x|).
//  - WorldObjectPositionController puts its object at a screen corner or edge, minus
//    `offsetPosition`, its z kept (MIDDLE_CENTER leaves it where it is).
// Without a camera (or a left point) they change nothing and log once. Main thread only.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace game {

enum class ScreenAnchor {
  TOP_LEFT = 0,
  TOP_CENTER = 1,
  TOP_RIGHT = 2,
  MIDDLE_LEFT = 3,
  MIDDLE_CENTER = 4,
  MIDDLE_RIGHT = 5,
  BOTTOM_LEFT = 6,
  BOTTOM_CENTER = 7,
  BOTTOM_RIGHT = 8,
};

class FitLeftPointToScreen final : public engine::Component {
 public:
  engine::Handle<engine::GameObject> leftPoint;
  float padding = 0;
  void Start() override;
};

class WorldObjectPositionController final : public engine::Component {
 public:
  ScreenAnchor anchor = ScreenAnchor::MIDDLE_CENTER;
  engine::Vec2 offsetPosition{};
  void Start() override;
};

/// Where an object at `current` goes for `anchor` seen through `camera`.
engine::Vec3 AnchoredWorldPosition(const engine::Camera& camera, ScreenAnchor anchor, engine::Vec2 offset,
                                   engine::Vec3 current);

}  // namespace game
