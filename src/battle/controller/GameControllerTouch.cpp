// Touch handling and judgement of the battle: the work is BattleTouch's (src/battle/input), a
// component on the controller's object; the controller's steps hand over to it.
#include "battle/controller/GameController.h"
#include "battle/input/BattleTouch.h"
#include "battle/input/TouchJudgement.h"
#include "battle/notes/BoxBase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace game {

namespace {
const char* RatingName(BonusState rating) {
  switch (rating) {
    case BonusState::PERFECT: return "PERFECT";
    case BonusState::GOOD: return "GOOD";
    case BonusState::COOL: return "COOL";
    case BonusState::BAD: return "BAD";
  }
  return "BAD";
}
}  // namespace

void GameController::HandleTouch() { BattleTouch::For(*this).HandleTouch(); }

BonusState GameController::PlayBoxTouchedEffectText(BoxBase& box) {
  BattleTouch& touch = BattleTouch::For(*this);
  const BonusState rating = touch.RateTouchedBox(box);
  CountRating(rating);
  const std::string timing = TimingOffsetText(touch.TouchTimingOffset(box));
  engine::Log().info("Note {} lane {}: {} {}", box.boxID, box.lane, RatingName(rating), timing);
  ShowRatingText(rating, timing);
  return rating;
}

}  // namespace game
