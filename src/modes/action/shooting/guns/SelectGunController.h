// SelectGunController: the gun picker panel of the shooting list. It shows one gun of
// GunsConfig at a time; the arrows browse them (wrapping at both ends) and the select button
// offers the shown gun for a rewarded ad: once the ad pays, it becomes the current gun
// (ProgressPrefs::currentGunId, stored as "current_gun_id") and the next song plays it.
//   Show      the panel on; the guns are made the first time (LoadGuns)
//   LoadGuns  one picture per gun under `container`, named with its id; the current one
//             shown (its select button hidden, the in-use plate in its place), the others
//             hidden
//   NextGun / PrevGun  the next / previous gun shown; the select button only for a gun that
//             is not the current one, with its guide text
//   SelectGun the rewarded ad (a failure changes nothing); on success the current gun
//   Hide      the panel off
// An empty config leaves the picker empty: the arrows and the select button do nothing, the
// guide text says there is no gun. Main thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "modes/action/shooting/guns/GunsConfig.h"

namespace engine {
class GameObject;
namespace ui {
class Text;
}
}  // namespace engine

namespace game {

class SelectGunController : public engine::Component {
 public:
  static constexpr const char* kSelectedText = "You are selected this gun!";
  static constexpr const char* kTryText = "Watch an ads to try this gun!";
  static constexpr const char* kEmptyText = "No gun can be shown now";
  using Action = std::function<void()>;

  GunsConfig gunsConfig;
  engine::Handle<engine::GameObject> container{};
  std::vector<engine::Handle<engine::GameObject>> listGuns;
  engine::Handle<engine::GameObject> btnSelectGun{};
  /// The "in use" plate shown in the select button's place while the current gun is shown.
  engine::Handle<engine::GameObject> inUseMark{};
  engine::Handle<engine::ui::Text> guideText{};
  bool loaded = false;
  int shownIndex = 0;
  int gunCount = 0;
  /// The rewarded ad (success, fail); AdsManager::ShowRewardedAd with the loading hidden by default.
  std::function<void(Action, Action)> showRewardedAd;
  /// Makes the picture of a gun under `container`; a plain image of its sprite by default.
  std::function<engine::GameObject&(engine::GameObject& container, const GunTemplate& gun)> makeGunPicture;

  void Show();
  void Hide();
  void NextGun();
  void PrevGun();
  void SelectGun();
  void LoadGuns();
  /// The id of the gun shown; empty for an empty picker.
  std::string ShownGunId() const;

 private:
  void ShowAt(int index);
  void SetGuide(const char* text);
  /// The select button on (the shown gun is offered) or off; the in-use plate shows in its
  /// place while a gun is shown and not offered.
  void SetOffered(bool offered);
};

}  // namespace game
