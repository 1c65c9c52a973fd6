/*
 * Runs the weapon panel from stored preferences: a change is written to the keys first, then
 * UpdateState copies the keys into the cells, and the controls are set from the chosen cell's
 * fields. Opening, using and unlocking for use all meet in OnWeaponUse, which selects, stores and
 * redraws. Weapons are matched by display name throughout, not by object name or pointer.
 */
#include "modes/action/shooting/guns/WeaponSelect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TargetTweens.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "frame/ui/popups/ToastManager.h"
#include "frame/views/AdsManager.h"
#include "frame/views/AnalyticsTrackers.h"
#include "modes/action/shooting/guns/WeaponProperty.h"
#include "modes/action/shooting/guns/WeaponSelectCell.h"
#include "modes/action/shooting/guns/WeaponStand.h"
#include "platform/prefs/Prefs.h"

namespace game {
namespace {

void SetShown(const engine::Handle<engine::GameObject>& object, bool on) {
  if (engine::GameObject* o = object.get()) o->SetActive(on);
}

}  // namespace

std::string WeaponSelect::UnlockKey(std::string_view weaponName) { return std::string(kUnlockKey) + std::string(weaponName); }

std::vector<WeaponSelectCell*> WeaponSelect::Cells() const {
  std::vector<WeaponSelectCell*> cells;
  const engine::GameObject* parent = tParentIcon.get();
  if (!parent) return cells;
  for (std::size_t i = 0; i < parent->childCount(); ++i) {
    engine::GameObject* child = parent->GetChild(i);
    if (!child || !child->activeSelf()) continue;
    if (auto* cell = child->GetComponent<WeaponSelectCell>()) cells.push_back(cell);
  }
  return cells;
}

std::string WeaponSelect::InUseWeapon() const {
  const std::vector<WeaponSelectCell*> cells = Cells();
  // The fallback is worked out on each call and not stored here; with no active cells it is an
  // empty string.
  return platform::Prefs().GetString(kInUseKey, cells.empty() ? std::string() : cells.front()->GetDisplayName());
}

void WeaponSelect::Send(const std::string& event) const {
  if (sendEvent) sendEvent(event);
  else SendDesignEvent(event);
}

void WeaponSelect::Open() {
  gameObject().SetActive(true);
  if (!initialised) Initialise();
}

void WeaponSelect::Initialise() {
  initialised = true;
  auto& prefs = platform::Prefs();
  // UpdateState looks these keys up by display name, so an entry of listDefault must have spaces
  // where the object name has hyphens. Writing them before UpdateState lets the default weapons
  // come up unlocked.
  for (const std::string& name : listDefault) prefs.SetInt(UnlockKey(name), 1);
  (void)prefs.Save();
  // Fills selectedCell when a cell matches the weapon in use; without a match the block below is
  // skipped and nothing is selected.
  UpdateState();
  if (WeaponSelectCell* cell = selectedCell.get()) {
    OnCellClick(*cell);
    OnWeaponUse(cell);
  }
  if (engine::ui::ScrollRect* scroll = scrollRect.get()) engine::tween::HorizontalNormalizedPos(*scroll, 0.0f, 1.0f);
}

void WeaponSelect::UpdateState() {
  auto& prefs = platform::Prefs();
  const std::string inUse = InUseWeapon();
  const WeaponSelectCell* selected = selectedCell.get();
  // Taken before the loop, so a cell adopted as selected during this pass gets its selection
  // marker on the next one, which OnWeaponUse triggers.
  const std::string selectedName = selected ? selected->GetDisplayName() : std::string();
  for (WeaponSelectCell* cell : Cells()) {
    const std::string name = cell->GetDisplayName();
    // A key that was never written reads as 0, so an unknown weapon counts as locked.
    const bool unlocked = prefs.GetInt(UnlockKey(name), 0) != 0;
    const bool isInUse = inUse == name;
    cell->UpdateStatus(!unlocked, selected && selectedName == name, isInUse);
    if (isInUse && !selectedCell.get()) selectedCell = cell;
  }
}

void WeaponSelect::OnWeaponUse(WeaponSelectCell* cell) {
  // A null cell keeps the present selection.
  if (cell) selectedCell = cell;
  WeaponSelectCell* chosen = selectedCell.get();
  if (!chosen) {
    engine::Log().warn("Weapon picker: no weapon to use");
    return;
  }
  auto& prefs = platform::Prefs();
  // Stored before UpdateState, which refreshes the isLock and isInUse values that the controls
  // below depend on.
  prefs.SetString(kInUseKey, chosen->GetDisplayName());
  (void)prefs.Save();
  UpdateState();
  // Exactly one of these four shows: a locked cell with coin 0 gets the ad button, a locked one
  // with coin 50 the coin button, and an unlocked one either the use button or the plate.
  SetShown(gButtonUnlockAds, chosen->isLock && chosen->coin < 1);
  SetShown(gButtonUnlockCoin, chosen->isLock && chosen->coin > 0);
  SetShown(gButtonUse, !chosen->isLock && !chosen->isInUse);
  SetShown(gInUse, !chosen->isLock && chosen->isInUse);
  if (engine::GameObject* show = tWeaponShow.get())
    if (WeaponStand* stand = show->GetComponentInParent<WeaponStand>()) stand->Show(GetWeapon());
  if (engine::ui::Text* name = tName.get()) name->SetText(chosen->GetDisplayName());
  if (engine::ui::Text* coins = tCoinNumber.get()) coins->SetText(std::to_string(chosen->coin));
}

void WeaponSelect::OnCellUnlock(WeaponSelectCell* cell, bool use) {
  if (!cell) cell = selectedCell.get();
  if (!cell) {
    engine::Log().warn("Weapon picker: no weapon to unlock");
    return;
  }
  const std::string name = cell->GetDisplayName();
  auto& prefs = platform::Prefs();
  // The flag must be written before OnWeaponUse, whose redraw reads it back; otherwise the cell
  // would still come up locked.
  prefs.SetInt(UnlockKey(name), 1);
  (void)prefs.Save();
  if (use) OnWeaponUse(cell);
  Send(kUnlockEvent + name);
}

void WeaponSelect::OnPreviewUse() {
  WeaponSelectCell* cell = selectedCell.get();
  if (!cell) {
    engine::Log().warn("Weapon picker: no weapon selected to use");
    return;
  }
  OnWeaponUse(cell);
  Send(kSelectEvent + cell->GetDisplayName());
}

void WeaponSelect::OnPreviewUnlockWithAds() {
  if (!selectedCell.get()) {
    engine::Log().warn("Weapon picker: no weapon selected to unlock");
    return;
  }
  // The handle lets the callbacks outlive the panel; if it is gone when the ad pays, nothing is
  // unlocked.
  engine::Handle<WeaponSelect> self = this;
  Action success = [self] {
    // The null cell makes OnCellUnlock take the cell selected at the moment the callback runs.
    if (WeaponSelect* panel = self.get()) panel->OnCellUnlock(nullptr, true);
  };
  Action fail = [self] {
    WeaponSelect* panel = self.get();
    // Without a panel or its showToast hook, the message goes to the shared ToastManager, if one
    // exists.
    if (panel && panel->showToast) panel->showToast(kNoAdsToast);
    else if (ToastManager* toasts = ToastManager::Instance()) toasts->showToast(kNoAdsToast);
  };
  if (showRewardedAd) showRewardedAd(std::move(success), std::move(fail));
  else AdsManager::ShowRewardedAd(std::move(success), std::move(fail));
}

void WeaponSelect::OnCellClick(WeaponSelectCell& /*cell*/) {
  const engine::GameObject* show = tWeaponShow.get();
  if (!show || !show->GetComponentInChildren<PlayerProperty>(true)) engine::Log().error(kNoPlayerPropertyError);
}

void WeaponSelect::Close() {
  gameObject().SetActive(false);
  AdsManager::ShowAdsAndLoading(false, nullptr, nullptr);
}

engine::GameObject* WeaponSelect::GetWeapon() const {
  if (const WeaponSelectCell* cell = selectedCell.get()) return cell->weaponModel.get();
  // With no selection the stored name decides; the result is null when no active cell carries it.
  const std::string inUse = InUseWeapon();
  for (WeaponSelectCell* cell : Cells())
    if (cell->GetDisplayName() == inUse) return cell->weaponModel.get();
  return nullptr;
}

}  // namespace game
