/*
 * Holds one weapon's model and state for the panel: clicks are passed up through BGSelect, and the
 * panel pushes the state back down through UpdateStatus.
 */
#include "modes/action/shooting/guns/WeaponSelectCell.h"

#include "engine/core/GameObject.h"
#include "modes/action/shooting/guns/WeaponProperty.h"
#include "modes/action/shooting/guns/WeaponSelect.h"

namespace game {

void WeaponSelectCell::Init(WeaponSelect& panel, engine::GameObject& weapon) {
  BGSelect = &panel;
  weaponModel = &weapon;
}

void WeaponSelectCell::OnClick() {
  if (WeaponSelect* panel = BGSelect.get()) panel->OnCellClick(*this);
}

std::string WeaponSelectCell::GetId() const {
  const engine::GameObject* weapon = weaponModel.get();
  return weapon ? weapon->name() : std::string();
}

// Gives the name the panel uses in its preference keys; it is empty without a model.
std::string WeaponSelectCell::GetDisplayName() const { return WeaponProperty::DisplayName(GetId()); }

void WeaponSelectCell::UpdateStatus(bool locked, bool selected, bool inUse) {
  if (engine::GameObject* o = gLock.get()) o->SetActive(locked);
  if (engine::GameObject* o = gSelect.get()) o->SetActive(selected);
  if (engine::GameObject* o = gInUse.get()) o->SetActive(inUse);
  // The flags are kept even when a marker object is absent, because WeaponSelect picks its
  // controls from them.
  isLock = locked;
  isSelect = selected;
  isInUse = inUse;
}

}  // namespace game
