// CharacterTestHealthBar: the health bar of the character test. Nothing in the mode hurts the
// player, so the bar stays as it was drawn at the start.
// Main thread only.
#pragma once

#include "battle/health/HealthBar.h"

namespace game {

class CharacterTestHealthBar : public HealthBar {
 public:
  void UpdateBar() override {}
};

}  // namespace game
