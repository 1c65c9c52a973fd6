// The placement records of the weapon picker: WeaponProperty sits on a weapon model (how it
// would be held: scale and offsets, its description) and PlayerProperty on the character that
// shows a weapon (its scale and offset). The picker's stand (WeaponStand) places the weapon
// in use by them. Main thread only.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

class WeaponProperty : public engine::Component {
 public:
  float scale = 1;
  engine::Vec3 offsetPosition{};
  engine::Vec3 offsetRotation{};
  engine::Vec3 offsetScale{1, 1, 1};
  std::string description;

  /// The object's name with every "-" replaced by a space.
  std::string weaponName() const;
  static std::string DisplayName(std::string id);
};

class PlayerProperty : public engine::Component {
 public:
  float scale = 1;
  engine::Vec3 offsetPosition{};
};

}  // namespace game
