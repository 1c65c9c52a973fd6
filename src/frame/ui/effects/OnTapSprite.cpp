/*
 * Turns touches into one press at a time. Update either follows the finger that already holds the
 * sprite or looks for a touch that has just begun on it, and Press and Release are the two ends of
 * that state. Both ends tell the outside in the same order: event, message, battle. Release is
 * called only while pressed_ is set, whether the touch, a lost box or camera, or OnDisable ends
 * the press.
 */
#include "frame/ui/effects/OnTapSprite.h"

#include <any>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2DWorld.h"
#include "engine/render/Camera.h"
#include "frame/settings/HapticFeedback.h"
#include "frame/settings/SettingOptions.h"
#include "frame/views/BattleView.h"

namespace game {

void OnTapSprite::Awake() { SetUpdateOrder(BattleView::kTouchBlockerOrder); }

bool OnTapSprite::OverThis(engine::Vec2 screen) const {
  const auto hit = engine::Physics2D().RaycastScreen(screen);
  // The hit has to belong to this very object, so another collider returned by the ray counts as
  // not over the sprite.
  return hit && hit->collider && &hit->collider->gameObject() == &gameObject();
}

void OnTapSprite::Update() {
  if (!engine::HasInput() || !engine::HasPhysics2D()) return;
  const auto& touches = engine::Input().touches();
  // An empty touch list must not stop a pressed sprite here: the held finger missing from the list
  // is one of the ways a press ends.
  if (touches.empty() && !pressed_) return;
  if (!gameObject().GetComponent<engine::BoxCollider2D>() || !engine::Camera::main()) {
    if (!warned_) engine::Log().warn("OnTapSprite '{}' needs a 2D box and a main camera", gameObject().name());
    warned_ = true;
    if (pressed_) Release();
    return;
  }
  if (pressed_) {
    const engine::Touch* t = engine::Input().FindTouch(finger_);
    // The return below applies whether or not the press ended, so a new press is looked for on a
    // later frame at the earliest.
    if (!t || !t->down() || !OverThis(t->position)) Release();
    return;
  }
  for (const engine::Touch& t : touches) {
    if (t.phase == engine::TouchPhase::Began && OverThis(t.position)) {
      Press(t.fingerId);
      return;
    }
  }
}

void OnTapSprite::OnDisable() {
  if (pressed_) Release();
}

void OnTapSprite::Press(int finger) {
  pressed_ = true;
  finger_ = finger;
  onTap.Invoke();
  if (engine::GameObject* target = messageObject.get()) target->SendMessage(kDownMessage, std::any(this));
  if (isPreventTouchNoteBehide)
    if (BattleView* battle = BattleView::Running()) battle->PushObjectPreventTouchDown(gameObject());
  if (SettingOptions::isVibration()) HapticFeedback::Play(platform::HapticKind::Medium);
}

void OnTapSprite::Release() {
  // The state is cleared before the listeners run, so one that disables this object does not cause
  // a second release through OnDisable.
  pressed_ = false;
  finger_ = -1;
  onTapUp.Invoke();
  if (engine::GameObject* target = messageObject.get()) target->SendMessage(kUpMessage, std::any(this));
  if (isPreventTouchNoteBehide)
    if (BattleView* battle = BattleView::Running()) battle->PushObjectPreventTouchUp(gameObject());
}

}  // namespace game
