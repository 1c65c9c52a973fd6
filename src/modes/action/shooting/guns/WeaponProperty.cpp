/*
 * Turns a weapon object's name into its readable form, so "laser-gun-2" becomes "laser gun 2".
 */
#include "modes/action/shooting/guns/WeaponProperty.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace game {

std::string WeaponProperty::DisplayName(std::string id) {
  std::replace(id.begin(), id.end(), '-', ' ');
  return id;
}

std::string WeaponProperty::weaponName() const { return DisplayName(gameObject().name()); }

}  // namespace game
