/*
 * Keeps one boolean state and redraws both looks from it after each change, so Init and Toggle
 * differ only in whether the new look plays.
 */
#include "frame/widgets/CheckBoxAnimation.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace game {

void CheckBoxAnimation::Init(bool ticked) {
  isEnable = ticked;
  Animate(false);
}

void CheckBoxAnimation::Toggle() {
  isEnable = !isEnable;
  Animate(engine::GameTime().timeScale > 0);
}

void CheckBoxAnimation::Animate(bool animate) {
  ImageAnimate* current = isEnable ? enable.get() : disable.get();
  ImageAnimate* other = isEnable ? disable.get() : enable.get();
  if (!current) {
    if (!warned_) engine::Log().warn("Check box '{}': a look is missing, showing the other one", gameObject().name());
    warned_ = true;
    current = other;
    other = nullptr;
    if (!current) return;
  }
  // The frame is set before the object is activated, so the look does not appear with an old
  // picture.
  if (animate)
    current->Play();
  else
    current->Stop();  // stops on the last frame
  current->gameObject().SetActive(true);
  if (other) {
    other->gameObject().SetActive(false);
    // Stop leaves the last frame showing, so the rewind to frame 0 has to follow it.
    other->Stop();
    other->UpdateSprite(0);
  }
}

}  // namespace game
