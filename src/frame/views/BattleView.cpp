/*
 * The dynamic_cast yields null when the object behind the controller's id is not a BattleView.
 */
#include "frame/views/BattleView.h"

#include "engine/core/Object.h"
#include "frame/state/GameStatic.h"

namespace game {

BattleView* BattleView::Running() {
  const GameStatic* state = GameStatic::ins.get();
  if (!state) return nullptr;
  return dynamic_cast<BattleView*>(engine::ResolveHandle(state->gameController.id()));
}

}  // namespace game
