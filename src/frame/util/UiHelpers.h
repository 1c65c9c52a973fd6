// Placement helpers for screen code: fit an image's height to its sprite, make a child from a
// template and place it under a parent (UI elements by anchored position, others by local
// position), and clear a button's listeners.
#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
class Button;
}  // namespace ui
}  // namespace engine

namespace game {

struct UiHelpers {
  /// Keeps the width and sets height = width x sprite height / sprite width; nothing without
  /// an image, a sprite or a sprite with no width or height.
  static void FitHeightToSprite(engine::ui::Image* image);
  /// Instantiates the template at the origin, then PlaceUnder. Null for an unknown template.
  static engine::GameObject* CreateChild(const std::string& templateName, engine::Vec3 position, engine::Vec3 scale,
                                         engine::GameObject* parent, bool keepWorldPosition = false);
  /// Parents `object`, sets its local scale; a UI element gets its anchored position (and a
  /// zero size offset when it stretches over its parent), another object its local position.
  static engine::GameObject& PlaceUnder(engine::GameObject& object, engine::Vec3 position, engine::Vec3 scale,
                                        engine::GameObject* parent, bool keepWorldPosition = false);
};

struct ButtonHelpers {
  /// Removes every listener of the button's click (ours are all added at run time).
  static void ClearButtonListeners(engine::ui::Button* button);
};

}  // namespace game
