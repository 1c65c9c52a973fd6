// ShootingGameUI: the battle HUD of the shooting mode. After an intro the lane battle's HUD
// drops the tap line in; here the line stays hidden (the sight marks it) and the gun comes on
// with the HUD's other intro pieces. Main thread only.
#pragma once

#include "battle/hud/GameUI.h"

namespace game {

class ShootingGameUI : public GameUI {
 public:
  void EndAnimation() override;
};

}  // namespace game
