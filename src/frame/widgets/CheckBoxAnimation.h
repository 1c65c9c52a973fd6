// CheckBoxAnimation: a check box drawn by two frame animations (ImageAnimate, not looping), `enable` (the ticked look)
// and `disable` (the unticked look). Only the current look's object is active. Init sets the
// state without animation; Toggle flips it, animated while the game clock runs (time scale
// above 0), else straight to the look's last frame. A missing look logs once and the other
// one is shown for both states. Main thread only.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "frame/views/characters/Triggers.h"

namespace game {

class CheckBoxAnimation final : public engine::Component {
 public:
  engine::Handle<ImageAnimate> enable;
  engine::Handle<ImageAnimate> disable;
  bool isEnable = true;

  void Init(bool ticked);
  void Toggle();

 private:
  void Animate(bool animate);
  bool warned_ = false;
};

}  // namespace game
