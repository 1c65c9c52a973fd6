/*
 * Builds one picture object per configured gun and keeps at most one of them active, with
 * shownIndex as its place in listGuns. Both arrows go through ShowAt, which sets the button, the
 * plate and the guide text by comparing the picture's name with the stored current gun id.
 * SelectGun hands a callback to a rewarded ad, and the current gun changes when that callback
 * runs.
 */
#include "modes/action/shooting/guns/SelectGunController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "frame/progress/ProgressPrefs.h"
#include "frame/views/AdsManager.h"

namespace game {

void SelectGunController::Show() {
  gameObject().SetActive(true);
  if (!loaded) LoadGuns();
}

void SelectGunController::Hide() { gameObject().SetActive(false); }

void SelectGunController::SetGuide(const char* text) {
  if (engine::ui::Text* guide = guideText.get()) guide->SetText(text);
}

void SelectGunController::SetOffered(bool offered) {
  if (engine::GameObject* button = btnSelectGun.get()) button->SetActive(offered);
  // The listGuns test keeps the plate off in an empty picker, where neither control shows.
  if (engine::GameObject* mark = inUseMark.get()) mark->SetActive(!offered && !listGuns.empty());
}

void SelectGunController::LoadGuns() {
  // Set before the work, so a later Show does not add a second set of pictures.
  loaded = true;
  gunCount = static_cast<int>(gunsConfig.listGuns.size());
  engine::GameObject* parent = container.get();
  const std::string& current = ProgressPrefs::currentGunId();
  bool currentShown = false;
  for (int i = 0; i < gunCount && parent; ++i) {
    const GunTemplate& gun = gunsConfig.listGuns[static_cast<std::size_t>(i)];
    engine::GameObject& picture = makeGunPicture ? makeGunPicture(*parent, gun) : parent->scene().Create(gun.gunID, parent);
    picture.SetName(gun.gunID);
    const bool isCurrent = gun.gunID == current;
    // With a repeated id the first match wins: for a, b, b and current b, index 1 is active and
    // index 2 stays hidden.
    picture.SetActive(isCurrent && !currentShown);
    if (isCurrent && !currentShown) {
      currentShown = true;
      shownIndex = i;
      SetGuide(kSelectedText);
    }
    listGuns.emplace_back(&picture);
  }
  // Runs after the loop because SetOffered reads listGuns, which must already be filled for the
  // plate to appear.
  if (currentShown) SetOffered(false);
  if (gunCount == 0) {
    SetOffered(false);
    SetGuide(kEmptyText);
  } else if (!currentShown) {
    ShowAt(0);  // the current gun is none of these: the first one is offered
  }
}

void SelectGunController::ShowAt(int index) {
  if (listGuns.empty()) return;
  // Hiding comes before showing, so ShowAt(0) while shownIndex is already 0 still leaves that
  // picture active.
  if (engine::GameObject* shown = listGuns[static_cast<std::size_t>(shownIndex)].get()) shown->SetActive(false);
  shownIndex = index;
  engine::GameObject* gun = listGuns[static_cast<std::size_t>(shownIndex)].get();
  if (gun) gun->SetActive(true);
  const bool isCurrent = gun && gun->name() == ProgressPrefs::currentGunId();
  SetOffered(!isCurrent);
  SetGuide(isCurrent ? kSelectedText : kTryText);
}

void SelectGunController::NextGun() {
  if (listGuns.empty()) return;
  // With three guns, index 2 gives 3 >= 3 and wraps to 0.
  ShowAt(shownIndex + 1 >= static_cast<int>(listGuns.size()) ? 0 : shownIndex + 1);
}

void SelectGunController::PrevGun() {
  if (listGuns.empty()) return;
  ShowAt(shownIndex - 1 < 0 ? static_cast<int>(listGuns.size()) - 1 : shownIndex - 1);
}

std::string SelectGunController::ShownGunId() const {
  if (listGuns.empty()) return {};
  const engine::GameObject* gun = listGuns[static_cast<std::size_t>(shownIndex)].get();
  return gun ? gun->name() : std::string();
}

void SelectGunController::SelectGun() {
  const std::string id = ShownGunId();
  if (id.empty()) {
    engine::Log().warn("Gun picker: no gun to select");
    return;
  }
  // The callback holds a handle and a copy of the id: the choice is stored even if the panel is
  // gone by then, and browsing during the ad does not change which gun is granted.
  engine::Handle<SelectGunController> self = this;
  Action success = [self, id] {
    ProgressPrefs::currentGunId() = id;
    ProgressPrefs::SetCurrentGunId(id);
    if (SelectGunController* picker = self.get()) {
      picker->SetOffered(false);
      picker->SetGuide(kSelectedText);
    }
  };
  if (showRewardedAd) showRewardedAd(std::move(success), nullptr);
  else AdsManager::ShowRewardedAd(std::move(success), nullptr, nullptr, true);
}

}  // namespace game
