// ButtonController: the companion of a button on the same object. When it starts it adds
// PlayClickFeedback to the button's listeners: the "clickText" effect at the stored effects
// volume and, while the vibration setting is on, a medium haptic pulse. Without a button on
// its object it logs and does nothing. Main thread only.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace game {

class ButtonController final : public engine::Component {
 public:
  void Start() override;
  static void PlayClickFeedback();

 private:
  engine::Connection click_;
};

}  // namespace game
