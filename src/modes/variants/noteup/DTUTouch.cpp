/*
 * Finds the player's notes that a touch can press when notes rise to the top line. getBoxTouched
 * moves the touch to the line's height, collects notes by the strict test, falls back to the
 * lenient one for a fresh press and hands the sorted result to the caller. Both tests share the
 * side, lane and Untouched checks and differ in their reach.
 */
#include "modes/variants/noteup/DTUTouch.h"

#include <cmath>

#include "battle/controller/GameController.h"
#include "battle/notes/BoxBase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "modes/variants/common/UpwardNoteTests.h"

namespace game {
namespace {

// A touched note is normally out of the search; a long note stays in it during a hold or release,
// so the finger already on it can find it again.
bool Untouched(const BoxBase& box, bool isLongPool, bool isHoldOrRelease) {
  return (isLongPool && isHoldOrRelease) || !box.isTouched;
}

}  // namespace

bool DTUTouch::IsBoxUnderTouch(engine::Vec2 q, engine::Vec3 at, const BoxBase& box, bool isLongPool,
                               bool isHoldOrRelease, const TouchSearchSizes& sizes) {
  if (box.isOpponent || std::fabs(q.x - at.x) > BoxBase::SIZE_X) return false;
  return upward::UnderTouch(q.y, {at.y, box.sizeY}, sizes.noteSize) && Untouched(box, isLongPool, isHoldOrRelease);
}

bool DTUTouch::IsBoxNearTouch(engine::Vec2 q, engine::Vec3 at, const BoxBase& box, bool isLongPool,
                              bool isHoldOrRelease, const TouchSearchSizes& sizes) {
  if (box.isOpponent || std::fabs(q.x - at.x) > BoxBase::SIZE_X + BoxBase::EXTRA_X) return false;
  return upward::NearTouch(q.y, {at.y, box.sizeY}, isLongPool, sizes.noteSize, sizes.lenientMargin) &&
         Untouched(box, isLongPool, isHoldOrRelease);
}

void DTUTouch::getBoxTouched(engine::Vec2 point, bool isHold, bool isHoldOrRelease, std::vector<BoxBase*>& out) {
  // Cleared before the early return, so without a controller or line the caller gets an empty
  // list, not the last touch's notes.
  out.clear();
  found_.clear();
  GameController* c = controller();
  const engine::Transform* line = c ? c->GetPerfectArea(true) : nullptr;
  if (!line) return;
  const engine::Vec2 q{point.x, line->position().y};  // only the touch's lane matters
  const TouchSearchSizes sizes = TouchSearchSizes::FromConfig(c->GetBoxSpeedRatio());
  // Both sides are walked: the tests themselves turn the opponent's notes away.
  found_.Collect(c->notesInPlay, [&](const BoxBase& n, bool isLong) {
    // While a finger is held, short notes are skipped, so resting on a lane does not press them.
    return (isLong || !isHold) && IsBoxUnderTouch(q, n.transform().position(), n, isLong, isHoldOrRelease, sizes);
  });
  if (found_.empty() && !isHoldOrRelease)
    found_.Collect(c->notesInPlay, [&](const BoxBase& n, bool isLong) {
      // The lenient pass is reached only with isHoldOrRelease false, hence the constant. Notes
      // that demand an exact touch stay out of it.
      return !n.isMustTouchExactly && IsBoxNearTouch(q, n.transform().position(), n, isLong, false, sizes);
    });
  found_.SortInto(true, out);
}

LaneLine DTUTouch::LaneKeyLine() {
  keyX_.clear();
  GameController* c = controller();
  if (!c) return {};
  for (const auto& anchor : c->GetDefaultBoxPos(true))
    if (const engine::GameObject* o = anchor.get()) keyX_.push_back(o->transform().position().x);
  const engine::GameObject* lower = c->tTapArea.get();
  // Without the lower tap area the keys press at height 0, which still counts as the lower half.
  return {keyX_, lower ? lower->transform().position().y : 0.0f};
}

}  // namespace game
