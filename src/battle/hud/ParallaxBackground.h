// ParallaxBackground: put on a decoration layer, it follows the stage background's moves (the
// camera focus moves the stage, see GameController) at `parallaxEffectMultiplier` of their
// size, after every frame's updates. The target is the controller's `background`, found when
// the layer starts and again on any frame while it is missing; without a controller the layer
// stays where it is. Main thread only.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace game {

class GameController;

class ParallaxBackground : public engine::Component {
 public:
  float parallaxEffectMultiplier = 0.5f;
  /// The stage background object (its transform is followed).
  engine::Handle<engine::GameObject> target;
  engine::Vec3 lastTargetPosition{};
  /// The battle whose background it follows; GameController::THIS when empty.
  engine::Handle<GameController> controller;

  void SetValue(float factor) { parallaxEffectMultiplier = factor; }
  void Start() override { FindTarget(); }
  /// Moves the layer by (target move) × multiplier in world x and y.
  void LateUpdate() override;

 private:
  bool FindTarget();
};

}  // namespace game
