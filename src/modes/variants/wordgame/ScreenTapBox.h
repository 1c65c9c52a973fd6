// ScreenTapBox: keeps the 2D box of a UI element where the element shows on screen, so that a
// tap component (OnTapSprite), which finds its box through the main camera, can sit on a
// canvas drawn over the world. Each LateUpdate it maps the element's screen rectangle (from
// the last layout pass) through the main camera to world units, moves its object there and
// sizes the box to it. Without a camera, a box or a laid-out rectangle it leaves the box alone.
// Main thread only.
#pragma once

#include "engine/core/Component.h"

namespace game {

class ScreenTapBox final : public engine::Component {
 public:
  void LateUpdate() override;
};

}  // namespace game
