/*
 * Puts one condition in front of the support screen, tested at start for visibility and again on
 * each press because `open` must hold a target when called.
 */
#include "frame/settings/CustomerSupportButton.h"

#include "engine/core/GameObject.h"
#include "frame/config/GameConfig.h"
#include "frame/views/OnlineViews.h"

namespace game {

bool CustomerSupportButton::Available() {
  return GameConfig::onlineServicesEnabled > 0 && static_cast<bool>(SupportScreenView::open);
}

void CustomerSupportButton::Start() { gameObject().SetActive(Available()); }

void CustomerSupportButton::OnClick() {
  if (Available()) SupportScreenView::open();
}

}  // namespace game
