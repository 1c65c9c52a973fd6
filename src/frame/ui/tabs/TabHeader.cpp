/*
 * Joins the nearest tab group at start and switches the header's objects and label colour with its
 * state.
 */
#include "frame/ui/tabs/TabHeader.h"

#include "engine/ui/Text.h"
#include "frame/config/GameConfig.h"
#include "frame/ui/tabs/TabController.h"

namespace game {

void TabHeader::Start() {
  engine::GameObject* parent = gameObject().parent();
  TabController* controller = parent ? parent->GetComponentInParent<TabController>() : nullptr;
  tabController = controller;
  if (controller) controller->Join(*this);
}

void TabHeader::setActive(bool on) {
  TabController* controller = tabController.get();
  // Must run before `active` is set, because DisableAllTab also switches this header off. Those
  // calls pass false, so they do not come back here.
  if (controller && on && !active) controller->DisableAllTab();
  active = on;
  for (const auto& obj : listObjActive)
    if (engine::GameObject* o = obj.get()) o->SetActive(on);
  if (engine::GameObject* o = objInActive.get()) o->SetActive(!on);
  if (engine::ui::Text* label = text.get())
    label->SetColor(on ? GameConfig::mainColor : engine::Color::white());
}

}  // namespace game
