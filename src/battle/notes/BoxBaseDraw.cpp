// BoxBase: lane sprites, tint, two-player masks and showing the parts.
#include "battle/notes/BoxBase.h"
#include "battle/notes/NoteHost.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "frame/views/characters/Triggers.h"

namespace game {

namespace {

bool InArray(const std::vector<engine::SpritePtr>& array, int lane) {
  // The sign is tested first because the cast would turn -1 into a huge index.
  return lane >= 0 && static_cast<std::size_t>(lane) < array.size();
}

bool InLists(const std::vector<SpriteListData>* lists, int lane) {
  // A null list counts as having no entry for the lane.
  return lists && lane >= 0 && static_cast<std::size_t>(lane) < lists->size();
}

// The sprite of `lane` from the side's array, when it has one.
void SetFromArray(const engine::Handle<engine::SpriteRenderer>& part, const std::vector<engine::SpritePtr>& array,
                  int lane) {
  // A lane outside the array leaves the part with the sprite it already has.
  if (part && InArray(array, lane)) part->sprite = array[static_cast<std::size_t>(lane)];
}

}  // namespace

void BoxBase::SetLaneSprites(int lane_) {
  NoteHost* h = host();
  // Opponent notes take the opponent's sprites unless the controller says both sides look the
  // same; without a controller they keep the opponent's.
  const bool opponentSkin = isOpponent && !(h && h->IsOpNoteSameWithPlayer());
  const auto& iconArray = opponentSkin ? iconSpriteListOpponent : iconSpriteList;
  const auto& lineArray = opponentSkin ? lineSpriteListOpponent : lineSpriteList;
  const auto& endArray = opponentSkin ? lineEndSpriteListOpponent : lineEndSpriteList;
  const NoteSpriteList* lists = gameObject().GetComponent<NoteSpriteList>();

  if (!lists) {
    // Worked out anew on each call, so a pooled note whose head was hidden for one lane shows it
    // again on a lane that has a sprite.
    headLaneValid_ = InArray(iconArray, lane_);
    if (icon && headLaneValid_) icon->sprite = iconArray[static_cast<std::size_t>(lane_)];
    SetFromArray(line, lineArray, lane_);
    SetFromArray(lineClone, lineArray, lane_);
    SetFromArray(lineEnd, endArray, lane_);
    SetFromArray(lineCloneEnd, endArray, lane_);
  } else {
    const auto* iconLists = opponentSkin ? &lists->iconSpriteListOpponent : &lists->iconSpriteList;
    const auto* lineLists = opponentSkin ? &lists->lineSpriteListOpponent : &lists->lineSpriteList;
    const auto* endLists = opponentSkin ? &lists->lineEndSpriteListOpponent : &lists->lineEndSpriteList;
    headLaneValid_ = InArray(iconArray, lane_) || InLists(iconLists, lane_);
    // Both sides' arrays and lists are handed over because ApplyLaneSprite repeats the side test
    // itself. The two tests must stay the same, or the lane would be checked against one side and
    // drawn from the other.
    if (icon && headLaneValid_)
      ApplyLaneSprite(*icon, lane_, iconSpriteList, iconSpriteListOpponent, &lists->iconSpriteList,
                      &lists->iconSpriteListOpponent);
    if (InArray(lineArray, lane_) || InLists(lineLists, lane_)) {
      // The held copy takes the same lane sprite as the body, so the two match during a hold.
      for (const auto* part : {&line, &lineClone})
        if (*part)
          ApplyLaneSprite(**part, lane_, lineSpriteList, lineSpriteListOpponent, &lists->lineSpriteList,
                          &lists->lineSpriteListOpponent);
    }
    if (InArray(endArray, lane_) || InLists(endLists, lane_)) {
      for (const auto* part : {&lineEnd, &lineCloneEnd})
        if (*part)
          ApplyLaneSprite(**part, lane_, lineEndSpriteList, lineEndSpriteListOpponent, &lists->lineEndSpriteList,
                          &lists->lineEndSpriteListOpponent);
    }
  }
  // Notes are redrawn at each reuse, so the flag keeps this to one message per object.
  if (!headLaneValid_ && !warnedHeadLane_) {
    warnedHeadLane_ = true;
    engine::Log().warn("Note template '{}' has no head sprite for lane {}; the head is hidden",
                       gameObject().name(), lane_);
  }
  // The held copies are not switched here; just the body, its cap and the head follow isShowNote.
  SetPartShown(line, isShowNote);
  SetPartShown(lineEnd, isShowNote);
  // Follows the sprite changes above, since the new body sprite needs its pivot and its size
  // decides where the cap goes.
  ApplyLongLayout();
  SetHeadShown(isShowNote);
}

bool BoxBase::ApplyLaneSprite(engine::SpriteRenderer& renderer, int lane_, const std::vector<engine::SpritePtr>& array,
                              const std::vector<engine::SpritePtr>& arrayOpponent,
                              const std::vector<SpriteListData>* lists,
                              const std::vector<SpriteListData>* listsOpponent) {
  NoteHost* h = host();
  const bool opponentSkin = isOpponent && !(h && h->IsOpNoteSameWithPlayer());
  const auto* sideLists = opponentSkin ? listsOpponent : lists;
  // Animation frames come first, but they need both an ImageAnimate and a list entry for the lane.
  // If either is missing, the array is tried, and a lane outside it leaves the renderer unchanged
  // and returns false.
  if (auto* animate = renderer.gameObject().GetComponent<ImageAnimate>(); animate && InLists(sideLists, lane_)) {
    animate->spriteList = (*sideLists)[static_cast<std::size_t>(lane_)].sprites;
    return true;
  }
  const auto& sideArray = opponentSkin ? arrayOpponent : array;
  if (!InArray(sideArray, lane_)) return false;
  renderer.sprite = sideArray[static_cast<std::size_t>(lane_)];
  return true;
}

// initBox calls this but does not reset customColor, so a pooled note keeps its last tint until a
// new colour is set, and a colour set after initBox needs another call.
void BoxBase::ApplyCustomColor() {
  for (const auto* part : {&icon, &line, &lineEnd, &lineClone, &lineCloneEnd})
    if (*part) (*part)->SetColorKeepAlpha(customColor);
}

void BoxBase::UpdateNoteSprite(bool asOpponent) {
  const bool saved = isOpponent;
  // The side is swapped in the member because SetLaneSprites and ApplyLaneSprite both read it from
  // there. The redraw also puts the head and body back to the visibility given by isShowNote; tint
  // and masks are not touched.
  isOpponent = asOpponent;
  SetLaneSprites(lane);
  isOpponent = saved;
}

// initBox calls this in two-player mode, after isNoteDownToUp has been set; a later change of
// direction does not update the masks by itself.
void BoxBase::ApplyTwoPlayerMasks() {
  const auto mask = isNoteDownToUp ? engine::MaskInteraction::VisibleInsideMask
                                   : engine::MaskInteraction::VisibleOutsideMask;
  for (const auto* part : {&icon, &line, &lineEnd, &lineClone, &lineCloneEnd})
    if (*part) (*part)->maskInteraction = mask;
}

void BoxBase::SetHeadShown(bool shown) {
  // The lane check is made here so that callers such as the touch reset, which pass isShowNote
  // alone, cannot bring back a head that has no sprite for its lane.
  if (icon) icon->SetEnabled(shown && headLaneValid_);
}

void BoxBase::SetPartShown(const engine::Handle<engine::SpriteRenderer>& part, bool shown) {
  if (part) part->SetEnabled(shown);
}

}  // namespace game
