/*
 * Fills the calendar card and shows or hides it. The tiles are rebuilt only when the bonus id
 * changes, while the login-day text is written at every Show. The tiles are held by handles, which
 * are checked whenever they are read.
 */
#include "progression/login/LoginBonusPopup.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "progression/login/LoginBonusItem.h"

namespace game {

void LoginBonusPopup::Show(const LoginBonusMaster& bonus) {
  if (bonus.id != builtId_) {
    // The loop below walks a copy of the child list, so a change to the parent's children cannot
    // upset the iteration.
    if (engine::GameObject* parent = container.get()) {
      // Out of the layout at once, destroyed at the end of the frame.
      for (engine::GameObject* child : std::vector<engine::GameObject*>(parent->children())) {
        child->SetActive(false);
        engine::Destroy(child);
      }
      items_.clear();
      if (itemPrefab)
        for (const LoginBonusDayMaster& day : bonus.days) {
          LoginBonusItem& item = itemPrefab(*parent);
          // `collection` and `grant` are what ClaimReward works with, so each tile gets them
          // before it can be tapped.
          item.collection = collection;
          item.grant = grant;
          item.Init(bonus.id, day);
          items_.emplace_back(&item);
        }
    }
    builtId_ = bonus.id;
  }
  // Outside the id check, since the login days can have grown while the tiles stayed the same.
  if (engine::ui::Text* t = loginDayTxt.get()) t->SetText(kLoginDayPrefix + std::to_string(bonus.LoginDays()));
  // `popup` may be asked for before the first Start.
  if (!popup) popup = engine::Handle<engine::GameObject>(&gameObject());
  showPopup();
}

void LoginBonusPopup::Hide() {
  hidePopup();
  if (engine::GameObject* p = popup.get()) p->SetActive(false);
}

bool LoginBonusPopup::isOpen() const {
  const engine::GameObject* p = popup.get();
  // Both are needed: the base may count the popup as shown while an inactive parent keeps it off
  // the screen.
  return isShow() && p && p->activeInHierarchy();
}

std::vector<LoginBonusItem*> LoginBonusPopup::items() const {
  std::vector<LoginBonusItem*> out;
  // A tile destroyed since it was built is skipped, so the result can be shorter than the bonus's
  // days.
  for (const auto& h : items_)
    if (LoginBonusItem* item = h.get()) out.push_back(item);
  return out;
}

}  // namespace game
