#include "progression/rewards/RewardReceivedPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/util/UiHelpers.h"
#include "progression/rewards/RewardSystem.h"

namespace game {

void RewardReceivedPopup::ShowRewardPopup(const std::string& text) {
  if (engine::GameObject* c = container.get()) c->SetActive(false);
  if (engine::ui::Text* t = rewardText.get()) t->SetText(text);
  Open();
}

void RewardReceivedPopup::ShowRewardPopup(engine::SpritePtr sprite) {
  if (engine::GameObject* c = container.get()) c->SetActive(true);
  if (engine::ui::Text* t = rewardText.get()) t->SetText("");
  if (engine::ui::Image* icon = rewardIcon.get()) {
    if (!sprite) engine::Log().warn("Reward popup: the item has no picture; the card shows none");
    icon->sprite = std::move(sprite);
    icon->gameObject().SetActive(icon->sprite != nullptr);
    UiHelpers::FitHeightToSprite(icon);
  }
  Open();
}

void RewardReceivedPopup::Open() {
  // `popup` may be asked for before the first Start (a popup shown in the frame it was made).
  if (!popup) popup = engine::Handle<engine::GameObject>(&gameObject());
  showPopup();
}

void RewardReceivedPopup::Hide() {
  if (!isOpen()) return;  // a second press of a closing card does not skip the next one
  hidePopup();
  if (engine::GameObject* p = popup.get()) p->SetActive(false);
  if (RewardSystem* system = RewardSystem::ins.get()) system->ShowRewardReceivedPopup();
}

bool RewardReceivedPopup::isOpen() const {
  const engine::GameObject* p = popup.get();
  return isShow() && p && p->activeInHierarchy();
}

}  // namespace game
