// WeaponSelectCell: one cell of the weapon picker (WeaponSelect): the weapon's model object
// (its name is the weapon's id), its price in coins and the lock, selection and in-use
// markers. A click goes to the panel. Main thread only.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

namespace game {

class WeaponSelect;

class WeaponSelectCell : public engine::Component {
 public:
  engine::Handle<WeaponSelect> BGSelect{};
  engine::Handle<engine::GameObject> gLock{}, gSelect{}, gInUse{};
  engine::Handle<engine::GameObject> weaponModel{};
  int coin = 0;
  bool isLock = true, isSelect = false, isInUse = false;

  void Init(WeaponSelect& panel, engine::GameObject& weapon);
  void OnClick();
  /// The weapon object's name (empty without one).
  std::string GetId() const;
  std::string GetDisplayName() const;
  void UpdateStatus(bool locked, bool selected, bool inUse);
};

}  // namespace game
