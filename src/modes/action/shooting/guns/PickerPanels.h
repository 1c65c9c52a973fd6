// The two picker panels of the shooting list and the buttons that open them:
//   "GunPicker"    SelectGunController: the shown gun on a stand, the arrows, the guide
//                  text, "Watch ad" (SelectGun) or the "in use" plate in its place, and a
//                  close button
//   "WeaponPicker" WeaponSelect: the weapon in use held up on a stand (WeaponStand over the
//                  holder tWeaponShow, with its PlayerProperty), its name and description,
//                  the row of weapon cells (the weapons of "modes/weapons.json"), the use /
//                  ad / coin controls or the "in use" plate, and a close button
// Both lie over the whole canvas, hidden, above the list; the buttons "Guns" and
// "Weapons" sit on either side of the boost offers. Main thread only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game {

class SelectGunController;
class WeaponSelect;

/// One weapon of "modes/weapons.json": {"defaults": [names], "weapons": [{"id", "coin",
/// "description", "scale", "offsetPosition", "offsetRotation", "offsetScale"}]}.
struct WeaponEntry {
  std::string id;
  int coin = 0;
  std::string description;
  float scale = 1;
  engine::Vec3 offsetPosition{}, offsetRotation{}, offsetScale{1, 1, 1};
};
struct WeaponList {
  static constexpr const char* kPath = "modes/weapons.json";
  std::vector<std::string> defaults;
  std::vector<WeaponEntry> weapons;
  static WeaponList Parse(std::string_view json);
  /// Logged and empty when the file cannot be read.
  static WeaponList Load();
};

SelectGunController& BuildGunPicker(engine::GameObject& canvas);
WeaponSelect& BuildWeaponPicker(engine::GameObject& canvas, const WeaponList& weapons);
/// Both panels and their buttons on the built free-play screen of `scene`.
void AddPickerButtons(engine::Scene& scene);

}  // namespace game
