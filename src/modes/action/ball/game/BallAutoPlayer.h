// BallAutoPlayer: plays the bouncing-ball mode by itself (--autoplay): it steers like a
// player, by a drag of the mouse injected into the input system (InputSystem::Inject). Once
// the ball moves it presses on the middle of the steering row and keeps the button down; each
// frame it moves the pointer along the row to where the ball is over its target platform (a
// moving platform is followed as it moves). It lets go when the game stops playing and
// presses again when play comes back. Main thread only.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

class Player;
namespace Glimber {
class GlimberGameController;
}

class BallAutoPlayer : public engine::Component {
 public:
  engine::Handle<Player> player;
  engine::Handle<Glimber::GlimberGameController> controller;
  /// The steering row, as a fraction of the window's height from the top.
  float rowFraction = 0.8f;

  void Update() override;
  bool pressed() const { return pressed_; }

 private:
  bool pressed_ = false;
};

}  // namespace game
