// TwoJamberTouch: the touch handling of the two-player battle, the BattleTouch of its
// controller (TwoJamberGameController puts it on its object). The base's touch step runs as
// it is; what changes:
//   - a search gets the touch's world point: y >= 0 is the top half, and only that half's
//     notes (of either part) are met, tested at that half's line (a top press never takes a
//     bottom note under it)
//   - strict and lenient tests per half (the top half's mirrored, UpwardNoteTests.h)
//   - a press counts anywhere on the screen (no press line); a press is pressed, held and
//     rated against its own half's line
//   - a press that met nothing is a wrong press for the half's owner, unless that half has a
//     missed note still on screen; lucky items are not consulted
//   - the lane keys: D F J K press the bottom line's lanes 0-3, the arrows the top line's,
//     left to right as the person at the bottom sees them (lanes 4-7 of the key bindings,
//     set while this component lives; the defaults come back when it goes)
// Main thread only.
#pragma once

#include <vector>

#include "battle/input/BattleTouch.h"
#include "modes/variants/common/NoteCandidates.h"

namespace game {

class TwoJamberGameController;

class TwoJamberTouch : public BattleTouch {
 public:
  /// The key bindings of the two players: D F J K on lanes 0-3, Left Down Up Right on 4-7.
  static std::vector<engine::LaneKeyBinding> TwoPlayerKeyBindings();

  void Awake() override;
  void OnDestroy() override;

  engine::Vec2 SearchPoint(engine::Vec2 world, float containerY) override;
  void getBoxTouched(engine::Vec2 point, bool isHold, bool isHoldOrRelease, std::vector<BoxBase*>& out) override;
  bool IsBoxUnderTouch(engine::Vec2 point, engine::Vec3 noteAt, const BoxBase& box, bool isLongPool, bool isHoldOrRelease,
                       const TouchSearchSizes& sizes) override;
  bool IsBoxNearTouch(engine::Vec2 point, engine::Vec3 noteAt, const BoxBase& box, bool isLongPool, bool isHoldOrRelease,
                      const TouchSearchSizes& sizes) override;
  void TouchBox(BoxBase& box, int touchIndex, engine::Vec2 point, engine::Vec2 screenSidePoint) override;
  void HoldBox(BoxBase& box, int touchIndex, engine::Vec2 point) override;
  void HandlePressResult(engine::Vec2 screenSidePoint, const std::vector<BoxBase*>& touched) override;
  bool IsPressLine(float /*y*/) const override { return true; }
  BonusState RateTouchedBox(const BoxBase& box) override;
  /// The two-player battle does not record pressed lanes.
  void OnPressedLane(int /*lane*/) override {}
  /// The lane of `top`'s half nearest to world x (-1 without anchors).
  int GetLanePressOnSide(float x, bool top);

 protected:
  LaneLine LaneKeyLine() override;

 private:
  TwoJamberGameController* twoPlayer() const;
  float LineYOf(bool top) const;
  NoteCandidates found_;
  std::vector<float> keyX_, keyY_, sideX_;
  /// Two-player battles alive (a replay builds the next before the last one goes).
  static inline int live_ = 0;
  bool counted_ = false;
};

}  // namespace game
