// Popup: the base of panels that slide between a shown and a hidden place. showPos and hidePos
// are two placed rectangles whose anchored positions are those places; `popup` is the object
// activated when shown (the panel's own object when none is set at start, except where a
// subclass says otherwise). Hiding moves the panel away but leaves it active. Main thread only.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/RoutineRunner.h"

namespace engine {
class GameObject;
namespace ui {
class RectTransform;
}
}  // namespace engine

namespace game {

class Popup : public engine::Component {
 public:
  /// Seconds ReShow stays hidden (game time).
  static constexpr float kReShowSeconds = 0.2f;

  engine::Handle<engine::ui::RectTransform> showPos;
  engine::Handle<engine::ui::RectTransform> hidePos;
  engine::Handle<engine::GameObject> popup;

  /// Activates `popup` when inactive, moves the panel to showPos, isShow true.
  void showPopup();
  /// Moves the panel to hidePos, isShow false; nothing is deactivated.
  void hidePopup();
  bool isShow() const { return isShow_; }
  /// Caches the panel's rectangle and clears isShow.
  void init();
  /// The panel's anchored position becomes (x, y).
  void MoveGuiElement(float x, float y);
  /// Hides, waits kReShowSeconds, shows again.
  void ReShow();

  void Start() override;

 protected:
  /// Whether Start sets `popup` to the panel's own object when none is set.
  virtual bool DefaultsPopupToSelf() const { return true; }

 private:
  engine::Handle<engine::ui::RectTransform> rect_;
  bool isShow_ = false;
  engine::RoutineHandle reShow_;
};

}  // namespace game
