#include "modes/action/shooting/ShootingGameUI.h"

#include "battle/controller/GameController.h"
#include "engine/core/GameObject.h"

namespace game {

void ShootingGameUI::EndAnimation() {
  GameController* battle = GameController::THIS.get();
  engine::GameObject* line = battle ? battle->tTapArea.get() : nullptr;
  // Marked active, the line is passed over by the drop-in; it goes back off after it.
  if (line) line->SetActive(true);
  GameUI::EndAnimation();
  if (line) line->SetActive(false);
}

}  // namespace game
