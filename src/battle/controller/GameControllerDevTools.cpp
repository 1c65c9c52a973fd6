// GameController: the frame's view of the battle (touch blockers, the developers' character
// swap) and the character swap at a song's start.
#include "battle/controller/GameController.h"
#include "battle/input/BattleTouch.h"
#include "engine/core/Log.h"
#include "frame/views/LevelController.h"
#include "songdata/maps/MapData.h"

namespace game {

static_assert(BattleView::kTouchBlockerOrder < GameController::kUpdateOrder,
              "touch blockers must be pushed before the controller handles the touches");

void GameController::PushObjectPreventTouchDown(engine::GameObject& object) {
  BattleTouch::For(*this).PushObjectPreventTouchDown(object);
}

void GameController::PushObjectPreventTouchUp(engine::GameObject& object) {
  BattleTouch::For(*this).PushObjectPreventTouchUp(object);
}

void GameController::DebugSwapCharacter() {
  LevelController* level = LevelController::ins.get();
  if (!level) return;
  level->isSwapCharacter = !level->isSwapCharacter;
  if (MapData* map = mapData.get()) map->SwapCharacter();
  RedrawHealthBar();  // the bar's faces follow the sides
  engine::Log().info("Characters {}", level->isSwapCharacter ? "swapped" : "back in their places");
}

void GameController::ApplySwapCharacter(const Song& song) {
  LevelController* level = LevelController::ins.get();
  if (!level || !level->isSwapCharacter) return;
  if (!song.IsSwapCharacterUnlocked()) {
    level->isSwapCharacter = false;
    return;
  }
  if (MapData* map = mapData.get()) map->SwapCharacter();
  RedrawHealthBar();
}

}  // namespace game
