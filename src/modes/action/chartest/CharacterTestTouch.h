// CharacterTestTouch: the touch handling of the character test, the BattleTouch of its
// controller. Candidates are chosen by state, not by place: a press anywhere takes the lowest
// pending player note (opponent notes never), holds and releases go to the player's held long
// notes. There is no press line and no wrong press; a press is judged by the controller
// (CharacterTestSimulatorGameController::PressNote) on the lane under the finger.
// Main thread only.
#pragma once

#include <vector>

#include "battle/input/BattleTouch.h"

namespace game {

class CharacterTestTouch : public BattleTouch {
 public:
  void getBoxTouched(engine::Vec2 point, bool isHold, bool isHoldOrRelease, std::vector<BoxBase*>& out) override;
  void TouchBox(BoxBase& box, int touchIndex, engine::Vec2 point, engine::Vec2 screenSidePoint) override;
  void HandlePressResult(engine::Vec2 /*screenSidePoint*/, const std::vector<BoxBase*>& /*touched*/) override {}
  bool IsPressLine(float /*y*/) const override { return true; }

  /// The candidates among `notes` (see the top): `longOnly` for holds, `holding` for holds
  /// and releases; lowest first.
  static void Candidates(const std::vector<BoxBase*>& notes, bool longOnly, bool holding, std::vector<BoxBase*>& out);
};

}  // namespace game
