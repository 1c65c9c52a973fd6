/*
 * Turns touches and lane keys into hits, holds and wrong presses for two halves that run in
 * opposite directions. A touch belongs to the half it lies in, and its height is then replaced by
 * that half's line, so people may press anywhere along a lane. The search fills a sorted list of
 * notes; an empty list leads to HandlePressResult, which may charge a miss. Ratings are measured
 * from the same lines. The key bindings are shared by all live instances and are reset when the
 * last one is destroyed.
 */
#include "modes/variants/twoplayer/TwoJamberTouch.h"

#include <algorithm>
#include <cmath>

#include "battle/input/TouchJudgement.h"
#include "battle/notes/BoxBase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "modes/variants/common/UpwardNoteTests.h"
#include "modes/variants/twoplayer/TwoJamberGameController.h"
#include "modes/variants/twoplayer/TwoJamberSides.h"

namespace game {

// Indices 0 to 3 are the bottom half and 4 to 7 the top, the order in which LaneKeyLine lists its
// positions; change both together.
std::vector<engine::LaneKeyBinding> TwoJamberTouch::TwoPlayerKeyBindings() {
  return {{SDLK_d, 0},    {SDLK_f, 1},    {SDLK_j, 2},  {SDLK_k, 3},
          {SDLK_LEFT, 4}, {SDLK_DOWN, 5}, {SDLK_UP, 6}, {SDLK_RIGHT, 7}};
}

void TwoJamberTouch::Awake() {
  ++live_;
  // Remembers that this object was counted, so OnDestroy without an Awake does not lower the
  // count.
  counted_ = true;
  if (engine::InputSystem* input = engine::InputSystem::Current()) input->SetLaneKeyBindings(TwoPlayerKeyBindings());
}

void TwoJamberTouch::OnDestroy() {
  // A replay's new battle may already have set them: the defaults come back with the last one.
  if (!counted_ || --live_ > 0) return;
  if (engine::InputSystem* input = engine::InputSystem::Current()) input->SetLaneKeyBindings(engine::DefaultLaneKeyBindings());
}

TwoJamberGameController* TwoJamberTouch::twoPlayer() const { return dynamic_cast<TwoJamberGameController*>(controller()); }

float TwoJamberTouch::LineYOf(bool top) const {
  GameController* c = controller();
  const engine::Transform* line = c ? c->GetPerfectArea(top) : nullptr;
  // Without a controller or a line the split itself, y = 0, stands in.
  return line ? line->position().y : 0.0f;
}

// The point stays in world space, because the search compares it with the notes' world positions.
engine::Vec2 TwoJamberTouch::SearchPoint(engine::Vec2 world, float /*containerY*/) { return world; }

// Search ------------------------------------------------------------------------------------------------

bool TwoJamberTouch::IsBoxUnderTouch(engine::Vec2 q, engine::Vec3 at, const BoxBase& box, bool isLongPool,
                                     bool isHoldOrRelease, const TouchSearchSizes& sizes) {
  // SIZE_X works as a half width: the touch may be that far to either side of the note's centre.
  if (std::fabs(q.x - at.x) > BoxBase::SIZE_X) return false;
  const upward::NoteSpan span{at.y, box.sizeY};
  const bool inY = box.isNoteDownToUp
                       ? upward::UnderTouch(q.y, span, sizes.noteSize)
                       : q.y >= at.y - sizes.noteSize / 2 && q.y <= at.y + upward::Body(box.sizeY, sizes.noteSize);
  // A touched note is normally out of the search. A long one stays findable for holds and
  // releases, or it could not be followed after its first press.
  return inY && ((isLongPool && isHoldOrRelease) || !box.isTouched);
}

bool TwoJamberTouch::IsBoxNearTouch(engine::Vec2 q, engine::Vec3 at, const BoxBase& box, bool isLongPool,
                                    bool isHoldOrRelease, const TouchSearchSizes& sizes) {
  // More generous sideways than the exact test, by EXTRA_X on each side.
  if (std::fabs(q.x - at.x) > BoxBase::SIZE_X + BoxBase::EXTRA_X) return false;
  const float m = sizes.lenientMargin;
  bool inY = false;
  if (box.isNoteDownToUp) {
    inY = upward::NearTouch(q.y, {at.y, box.sizeY}, isLongPool, sizes.noteSize, m);
  } else {
    // A long note gets the margin only below its head; its body already reaches upwards.
    const float above = isLongPool ? 0.0f : m;
    inY = q.y >= at.y - m && q.y <= at.y + above + upward::Body(box.sizeY, sizes.noteSize);
  }
  return inY && ((isLongPool && isHoldOrRelease) || !box.isTouched);
}

void TwoJamberTouch::getBoxTouched(engine::Vec2 point, bool isHold, bool isHoldOrRelease, std::vector<BoxBase*>& out) {
  out.clear();
  found_.clear();
  GameController* c = controller();
  if (!c) return;
  const bool top = twoplayer::IsTopHalfPoint(point.y);
  const engine::Vec2 q{point.x, LineYOf(top)};  // only the touch's x matters beyond its half
  const TouchSearchSizes sizes = TouchSearchSizes::FromConfig(c->GetBoxSpeedRatio());
  found_.Collect(c->notesInPlay, [&](const BoxBase& n, bool isLong) {
    // Notes of the other half are never candidates, and a finger that is merely held down cannot
    // pick up short notes.
    if (n.isNoteDownToUp != top || (!isLong && isHold)) return false;
    return IsBoxUnderTouch(q, n.transform().position(), n, isLong, isHoldOrRelease, sizes);
  });
  // The lenient search is a second chance for a fresh press that hit nothing exactly. Holds and
  // releases do not get it, and notes marked isMustTouchExactly stay out of it.
  if (found_.empty() && !isHoldOrRelease)
    found_.Collect(c->notesInPlay, [&](const BoxBase& n, bool isLong) {
      return n.isNoteDownToUp == top && !n.isMustTouchExactly &&
             IsBoxNearTouch(q, n.transform().position(), n, isLong, false, sizes);
    });
  // Best first: priority, then the note nearest its line (highest in the top half, lowest in
  // the bottom one), then the pools' order.
  found_.SortInto(top, out);
}

// Press, hold, wrong press, rating -------------------------------------------------------------------------

void TwoJamberTouch::TouchBox(BoxBase& box, int, engine::Vec2, engine::Vec2) {
  GameController* c = controller();
  if (!c) return;
  const bool top = box.isNoteDownToUp;
  const engine::Transform* container = c->GetBoxsContainer(top);
  // Line minus note in both halves, so the sign depends on the half: an early bottom note at -2.5
  // with its line at -3 gives -0.5, an early top note at 2.5 with its line at 3 gives 0.5.
  box.touchedBox(LineYOf(top) - box.transform().position().y, container ? container->localPosition().y : 0.0f);
  c->lastTouchedBox = &box.gameObject();
}

void TwoJamberTouch::HoldBox(BoxBase& box, int, engine::Vec2) {
  if (!box.canTouchLong) return;
  const float noteY = box.transform().position().y;
  const float line = LineYOf(box.isNoteDownToUp);
  // Here the sign is evened out: the value is positive once the head is past its line. A bottom
  // note at -3.5 with the line at -3 and a top note at 3.5 with the line at 3 both give 0.5.
  box.longTouchedBox(box.isNoteDownToUp ? noteY - line : line - noteY);
}

int TwoJamberTouch::GetLanePressOnSide(float x, bool top) {
  sideX_.clear();
  if (GameController* c = controller())
    for (const auto& anchor : c->GetDefaultBoxPos(top))
      if (const engine::GameObject* o = anchor.get()) sideX_.push_back(o->transform().position().x);
  // The anchors go in lane order, unsorted, because the result is used as a lane index; in the top
  // half that order runs from right to left on screen.
  return game::GetLanePress(x, sideX_);
}

void TwoJamberTouch::HandlePressResult(engine::Vec2 p, const std::vector<BoxBase*>& touched) {
  TwoJamberGameController* c = twoPlayer();
  // Only a press that found no note can be a wrong press.
  if (!c || !touched.empty()) return;
  const bool top = twoplayer::IsTopHalfPoint(p.y);
  const int lane = GetLanePressOnSide(p.x, top);
  // A press beside the lanes costs nothing.
  if (lane < 0 || lane >= static_cast<int>(c->GetDefaultBoxPos(top).size())) return;
  if (c->HasMissedBoxOnSide(top)) return;  // forgiven while a missed note is on screen
  c->MissPressButton(lane, top);
}

BonusState TwoJamberTouch::RateTouchedBox(const BoxBase& box) {
  GameController* c = controller();
  const float ratio = c ? c->GetBoxSpeedRatio() : 1.0f;
  // Measured from the line of the note's own half; the speed ratio goes along so that the distance
  // can be judged against the note's speed.
  return RateTouchDistance(box.transform().position().y - LineYOf(box.isNoteDownToUp), ratio);
}

// Lane keys -------------------------------------------------------------------------------------------------

LaneLine TwoJamberTouch::LaneKeyLine() {
  keyX_.clear();
  keyY_.clear();
  GameController* c = controller();
  if (!c) return {};
  for (const bool top : {false, true}) {
    // Marks where the top half begins, so the sort below leaves the bottom lanes alone.
    const std::size_t from = keyX_.size();
    for (const auto& anchor : c->GetDefaultBoxPos(top))
      if (const engine::GameObject* o = anchor.get()) keyX_.push_back(o->transform().position().x);
    // The top half's lanes, left to right on screen as the person at the bottom sees them.
    if (top) std::sort(keyX_.begin() + static_cast<std::ptrdiff_t>(from), keyX_.end());
    // resize fills only the entries it adds: the first pass gives the bottom lanes the bottom
    // line's y, the second gives the new top lanes theirs. Both lists therefore stay equally long.
    keyY_.resize(keyX_.size(), LineYOf(top));
  }
  return {keyX_, LineYOf(false), keyY_};
}

}  // namespace game
