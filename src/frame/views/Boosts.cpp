#include "frame/views/Boosts.h"

#include "frame/config/GameConfig.h"

namespace game {

float ActiveBoosts::HealthMultiplier() { return Health ? GameConfig::healthBoostFactor : 1.0f; }

float ActiveBoosts::SpeedMultiplier() {
  float m = 1.0f;
  if (SpeedDown) m *= GameConfig::speedDownBoostFactor;
  if (SpeedUp) m *= GameConfig::speedUpBoostFactor;
  return m;
}

void ActiveBoosts::ClearAll() { Health = SpeedDown = SpeedUp = GhostTap = LuckyStar = false; }

}  // namespace game
