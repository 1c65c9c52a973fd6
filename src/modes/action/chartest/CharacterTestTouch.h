// CharacterTestTouch: the touch handling of the character test, the BattleTouch of its
// controller. Candidates are chosen by state, not by place: a press anywhere takes the first
// pending player note (opponent notes never), holds and releases go to the player's held long
// notes. "First" is the lowest on screen in the first version and the earliest made (boxID)
// in the second (`order`). There is no press line and no wrong press; a press is judged by the
// controller (CharacterTestPresser::PressNote) on the lane under the finger.
// Main thread only.
#pragma once

#include <vector>

#include "battle/input/BattleTouch.h"

namespace game {

class CharacterTestTouch : public BattleTouch {
 public:
  enum class Order { ByHeight, ByCreation };
  Order order = Order::ByHeight;

  void getBoxTouched(engine::Vec2 point, bool isHold, bool isHoldOrRelease, std::vector<BoxBase*>& out) override;
  void TouchBox(BoxBase& box, int touchIndex, engine::Vec2 point, engine::Vec2 screenSidePoint) override;
  void HandlePressResult(engine::Vec2 /*screenSidePoint*/, const std::vector<BoxBase*>& /*touched*/) override {}
  bool IsPressLine(float /*y*/) const override { return true; }

  /// The candidates among `notes` (see the top): `longOnly` for holds, `holding` for holds
  /// and releases; first by `order`.
  static void Candidates(const std::vector<BoxBase*>& notes, bool longOnly, bool holding, std::vector<BoxBase*>& out,
                         Order order = Order::ByHeight);
};

}  // namespace game
