// HealthBarAnimation: an animator gauge on a map that follows the health bar. Each frame in
// PLAYING it poses the animator's state `animationName` at the player's share of the bar
// (the slider value; 1 - share when `isReverse`) and freezes it there, so the animation never
// runs by itself. `runWhenIncrease` / `runWhenDescrease` off keep the pose while the share
// rises or falls. Does nothing until the battle, its bar and the animator all exist.
// Main thread only.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Animator;
}

namespace game {

class HealthBarAnimation : public engine::Component {
 public:
  engine::Handle<engine::Animator> animator{};
  std::string animationName;
  bool runWhenIncrease = true;
  bool runWhenDescrease = true;
  bool isReverse = false;
  /// The share posed last; -1 until the first sample.
  float lastValue = -1;

  void Update() override;
};

}  // namespace game
