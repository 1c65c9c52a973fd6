/*
 * Polls the key once per Update and does nothing without an input system.
 */
#include "characters/triggers/ButtonTrigger.h"

#include "engine/input/InputSystem.h"

namespace game {

void ButtonTrigger::Update() {
  if (engine::HasInput() && engine::Input().GetDevKeyDown(key)) DoTrigger::FireAll(listTrigger);
}

}  // namespace game
