/*
 * Closes the menu by animator trigger and reactivates the game's interface without waiting for the
 * animation.
 */
#include "frame/widgets/UIManager.h"

#include "engine/core/GameObject.h"

namespace game {

void UIManager::CloseMenu() {
  if (auto* anim = menuAnim.get()) anim->SetTrigger("Close");
  if (auto* ui = gameUI.get()) ui->SetActive(true);
}

}  // namespace game
