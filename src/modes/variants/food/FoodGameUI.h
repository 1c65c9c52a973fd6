// FoodGameUI: the battle HUD of the food table. Only its information line differs: the plate's
// song and speed, the visit's score, misses and accuracy (FoodInfoLine); nothing while no
// plate is being played. Main thread only.
#pragma once

#include "battle/hud/GameUI.h"

namespace game {

class FoodGameUI : public GameUI {
 public:
  void UpdateScoreInfo() override;
};

}  // namespace game
