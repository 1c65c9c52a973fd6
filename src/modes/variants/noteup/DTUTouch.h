// DTUTouch: the touch handling of the note-up battle, the BattleTouch of DTUGameController
// (which puts it on its object). The base's touch step runs as it is, pressing only in the
// lower half (world y <= 0) and judging at the top line, the controller's perfect area; what
// changes:
//   - the search walks the player's rising notes itself: a held long note stays in reach
//     while its head is far past the line and its body still crosses it
//   - strict and lenient tests are the rising notes' (UpwardNoteTests.h: the lenient window
//     is the mirror of the falling notes' one), opponent notes never met
//   - ties of priority go to the highest note (nearest the line), then the pools' order
//   - the lane keys press at the lower tap area's height: a press at the top line would be
//     refused, and only the touch's x matters to the search
// Main thread only.
#pragma once

#include <vector>

#include "battle/input/BattleTouch.h"
#include "modes/variants/common/NoteCandidates.h"

namespace game {

class DTUTouch : public BattleTouch {
 public:
  void getBoxTouched(engine::Vec2 point, bool isHold, bool isHoldOrRelease, std::vector<BoxBase*>& out) override;
  bool IsBoxUnderTouch(engine::Vec2 point, engine::Vec3 noteAt, const BoxBase& box, bool isLongPool, bool isHoldOrRelease,
                       const TouchSearchSizes& sizes) override;
  bool IsBoxNearTouch(engine::Vec2 point, engine::Vec3 noteAt, const BoxBase& box, bool isLongPool, bool isHoldOrRelease,
                      const TouchSearchSizes& sizes) override;

 protected:
  LaneLine LaneKeyLine() override;

 private:
  NoteCandidates found_;
  std::vector<float> keyX_;
};

}  // namespace game
