// OnTapSprite: a sprite with a 2D box that reacts to touches through the main camera. A touch
// that begins on the box (top-most under the touch) presses it: onTap, the message
// "OnTapSpriteDown" to `messageObject`, the object pushed as a press blocker of the running
// battle (while isPreventTouchNoteBehide, so the notes behind it are not hit; see BattleView.h)
// and a medium haptic when vibration is on. The press is released once, when the touch that
// pressed ends, is cancelled or leaves the box: onTapUp, "OnTapSpriteUp" and the object pushed
// as a lift blocker (the battle empties both lists at the next lift it does not block). A
// touch that begins elsewhere and slides onto the box does nothing. Without a box or a camera
// nothing happens (logged once). Main thread only; reads the touches in Update, before the
// battle's controller.
#pragma once
#include <string_view>
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace game {

class OnTapSprite final : public engine::Component {
 public:
  static constexpr std::string_view kDownMessage = "OnTapSpriteDown";
  static constexpr std::string_view kUpMessage = "OnTapSpriteUp";

  engine::Event<> onTap;
  engine::Event<> onTapUp;
  /// Gets the messages with this component (OnTapSprite*) as argument.
  engine::Handle<engine::GameObject> messageObject;
  bool isPreventTouchNoteBehide = true;

  void Awake() override;
  void Update() override;
  void OnDisable() override;

  bool pressed() const { return pressed_; }

 private:
  bool OverThis(engine::Vec2 screen) const;
  void Press(int finger);
  void Release();

  bool pressed_ = false;
  int finger_ = -1;
  bool warned_ = false;
};

}  // namespace game
