// WeaponSelect: the weapon picker panel of the shooting list. Its cells (WeaponSelectCell,
// the active children of `tParentIcon` in order) each hold a weapon model; it keeps its own
// keys: "UnlockWeapon" + weapon name (1 = unlocked) and "InUseWeapon" (the weapon in use,
// the first cell's by default).
//   Open        the panel on; the first time the default weapons are unlocked, the state
//               drawn, the cell in use selected and shown, the row scrolled to its start
//   UpdateState every cell's lock, selection and in-use markers from the keys; the first
//               cell in use becomes the selected one when none is
//   OnWeaponUse the cell becomes the selected one and the weapon in use; the use, ad and
//               coin controls follow its state (the "in use" plate shows in their place
//               when none applies), and the stand (WeaponStand) holds up the weapon
//   OnCellUnlock the cell (none: the selected one) unlocked, used when asked, the event
//               "Game:WeaponUnlock:" + name
//   OnPreviewUse / OnPreviewUnlockWithAds  the selected cell used ("Game:WeaponSelect:" +
//               name) / unlocked after a rewarded ad (a failed ad: a toast)
//   OnUnlockWithCoin  does nothing (no weapon is sold for coins)
//   OnCellClick looks up the PlayerProperty of the character in `tWeaponShow` (logged when
//               it has none); no preview, no change
//   Close       the panel off, then an interstitial request
// The actions that need a selected cell do nothing (logged) without one. Main thread only.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
namespace ui {
class ScrollRect;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class WeaponSelectCell;

class WeaponSelect : public engine::Component {
 public:
  static constexpr const char* kUnlockKey = "UnlockWeapon";
  static constexpr const char* kInUseKey = "InUseWeapon";
  static constexpr const char* kNoAdsToast = "No ads or internet avaiable now! Please try later!";
  static constexpr const char* kUnlockEvent = "Game:WeaponUnlock:";
  static constexpr const char* kSelectEvent = "Game:WeaponSelect:";
  static constexpr const char* kNoPlayerPropertyError = "Khong tim thay PlayerProperty cho nhan vat ";
  using Action = std::function<void()>;

  std::vector<std::string> listDefault;
  engine::Handle<engine::GameObject> tParentIcon{};
  engine::Handle<engine::GameObject> tWeaponShow{};
  engine::Handle<engine::GameObject> gButtonUse{}, gButtonUnlockAds{}, gButtonUnlockCoin{};
  /// Shown where the controls sit when the selected weapon is unlocked and in use.
  engine::Handle<engine::GameObject> gInUse{};
  engine::Handle<engine::ui::Text> tCoinNumber{}, tName{};
  engine::Handle<engine::ui::ScrollRect> scrollRect{};
  engine::Handle<WeaponSelectCell> selectedCell{};
  bool initialised = false;
  std::string unusedText;

  /// The rewarded ad (success, fail), the toast and the analytics event; the real ones by default.
  std::function<void(Action, Action)> showRewardedAd;
  std::function<void(const std::string&)> showToast;
  std::function<void(std::string_view)> sendEvent;

  void Open();
  void Close();
  void OnPreviewUse();
  void OnPreviewUnlockWithAds();
  void OnUnlockWithCoin() {}
  void OnCellClick(WeaponSelectCell& cell);
  void OnWeaponUse(WeaponSelectCell* cell);
  void OnCellUnlock(WeaponSelectCell* cell, bool use);
  void UpdateState();
  /// The weapon in use: the selected cell's, else the first active cell named by "InUseWeapon".
  engine::GameObject* GetWeapon() const;

  /// The active cells under tParentIcon, in child order.
  std::vector<WeaponSelectCell*> Cells() const;
  static std::string UnlockKey(std::string_view weaponName);
  /// "InUseWeapon", or the first cell's weapon name when nothing was stored.
  std::string InUseWeapon() const;

 private:
  void Initialise();
  void Send(const std::string& event) const;
};

}  // namespace game
