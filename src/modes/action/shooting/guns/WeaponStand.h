// WeaponStand: the stand of the weapon picker, where the holder (the object with the
// PlayerProperty) holds up the weapon in use. `Show` puts the weapon model's picture on the
// holder, sized and moved by the model's WeaponProperty (scale, offsetPosition in canvas
// units, offsetRotation's z in degrees, offsetScale) and by the holder's PlayerProperty
// (scale, offsetPosition), and writes the weapon's description under its name. No weapon (or
// a model without a picture) leaves the holder empty and the description blank. The
// picker's WeaponSelect calls it whenever the weapon in use changes. Main thread only.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class WeaponStand : public engine::Component {
 public:
  /// The picture held up on the stand (a child of the holder) and the description text.
  engine::Handle<engine::ui::Image> picture{};
  engine::Handle<engine::ui::Text> description{};
  /// The picture's size at scale 1, in canvas units.
  engine::Vec2 baseSize{200, 120};

  void Show(const engine::GameObject* weaponModel);
};

}  // namespace game
