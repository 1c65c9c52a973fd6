// How a kit tab shows whether it is on: the "tab_on" or "tab_off" frame on its image and a
// matching label colour. Without the kit pictures it tints the image instead (accent when on,
// panel when off), the plain look of the default controls. Main thread only.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game {

class TabLook final : public engine::Component {
 public:
  engine::SpritePtr onSprite, offSprite;
  engine::Color onLabel{0.20f, 0.13f, 0.32f, 1};
  engine::Color offLabel{1.0f, 0.97f, 0.90f, 1};

  void Show(bool on);
  bool shownOn() const { return on_; }

 private:
  bool on_ = false;
};

}  // namespace game
