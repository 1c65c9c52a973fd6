/*
 * Picks the notes a touch may act on by their state and hands a press to the controller.
 * getBoxTouched gathers the player's notes in play and lets Candidates filter and sort them, so
 * the preferred note stands first in `out`; TouchBox passes a note on with the lane under the
 * finger.
 */
#include "modes/action/chartest/CharacterTestTouch.h"

#include <algorithm>

#include "battle/notes/BoxBase.h"
#include "engine/core/Transform.h"
#include "battle/controller/GameController.h"
#include "modes/action/chartest/CharacterTestPresser.h"

namespace game {

void CharacterTestTouch::Candidates(const std::vector<BoxBase*>& notes, bool longOnly, bool holding,
                                    std::vector<BoxBase*>& out, Order order) {
  out.clear();
  for (BoxBase* note : notes) {
    if (!note || note->isOpponent) continue;
    const bool isLong = note->IsLongNote();
    if (longOnly && !isLong) continue;
    // A long note whose hold is over stays out of presses, holds and releases alike. With longOnly
    // set, the isTouched test below rejects nothing, as only long notes get that far.
    if (isLong && note->isTouchEnded) continue;
    // A press never takes a note already held: it goes on to the next one.
    if (note->isTouched != holding && (!isLong || !longOnly)) continue;
    out.push_back(note);
  }
  if (order == Order::ByCreation) {
    std::stable_sort(out.begin(), out.end(), [](const BoxBase* a, const BoxBase* b) { return a->boxID < b->boxID; });
    return;
  }
  // The sort is stable, so notes at equal height, as in a chord, keep the order they had in
  // `notes`.
  std::stable_sort(out.begin(), out.end(), [](const BoxBase* a, const BoxBase* b) {
    return a->transform().localPosition().y < b->transform().localPosition().y;
  });
}

void CharacterTestTouch::getBoxTouched(engine::Vec2 /*point*/, bool isHold, bool isHoldOrRelease, std::vector<BoxBase*>& out) {
  std::vector<BoxBase*> notes;
  if (GameController* c = controller())
    for (int list = 0; list < NotesInPlay::kListsPerSide; ++list)
      for (const NotesInPlay::Entry& e : c->notesInPlay.List(false, list))
        if (BoxBase* note = e.note.get()) notes.push_back(note);
  // Runs without a controller too: Candidates clears `out`, so the caller gets an empty list and
  // not the previous touch's notes.
  Candidates(notes, isHold, isHoldOrRelease, out, order);
}

void CharacterTestTouch::TouchBox(BoxBase& box, int /*touchIndex*/, engine::Vec2 /*point*/, engine::Vec2 screenSidePoint) {
  if (auto* c = dynamic_cast<CharacterTestPresser*>(controller())) c->PressNote(box, GetLanePress(screenSidePoint.x));
}

}  // namespace game
