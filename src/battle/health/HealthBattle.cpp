#include "battle/health/HealthBattle.h"

#include "engine/core/Object.h"
#include "frame/state/GameStatic.h"

namespace game {

HealthBattle* CurrentHealthBattle() {
  if (GameStatic* state = GameStatic::ins.get()) {
    // The controller's class is known here only by name: resolve its handle as an object.
    if (auto* battle = dynamic_cast<HealthBattle*>(engine::ResolveHandle(state->gameController.id()))) return battle;
  }
  return dynamic_cast<HealthBattle*>(registeredHealthBattle.get());
}

}  // namespace game
