/*
 * Gates two of the boosts on the current level state and lets the others through; without a level,
 * both gated ones are refused.
 */
#include "progression/boosts/BoostAvailability.h"

#include "frame/views/LevelController.h"

namespace game {

bool BoostAvailableNow(BoostType type) {
  const LevelController* level = LevelController::ins.get();
  switch (type) {
    case BoostType::LuckyStar: return level && level->HasLuckyStarBoostItem();
    case BoostType::GhostTap: return level && level->HasGhostTappingItem();
    default: return true;
  }
}

}  // namespace game
