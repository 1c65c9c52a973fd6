/*
 * Runs one frame of presses, holds and lifts against the host, which does the searching and
 * judging, while this code decides the order and remembers which notes belong to which pointer.
 * The touch path rebuilds its list in frame_ every time it has touches, compares it with carried_
 * from the run before, then swaps the two. The mouse path has no such comparison: mouse_ grows on
 * a press and is emptied on the lift.
 */
#include "battle/input/TouchStep.h"

#include <algorithm>
#include <cmath>

#include "battle/notes/BoxBase.h"

namespace game {

namespace {
// The partner of a linked pair, when it is still the partner.
BoxBase* Partner(const BoxBase& note) { return note.relationshipBox.get(); }
}  // namespace

// Keeps each note once in a list, in the order of first contact, even when two fingers or a linked
// pair reach it in the same frame.
void TouchStep::Add(std::vector<NoteRef>& list, BoxBase& note) {
  const NoteRef ref = NoteRef::To(&note);
  if (std::find(list.begin(), list.end(), ref) == list.end()) list.push_back(ref);
}

// The result is the shared live_ buffer, so it holds only until the next call.
const std::vector<BoxBase*>& TouchStep::Live(const std::vector<NoteRef>& list) {
  live_.clear();
  for (const NoteRef& r : list)
    if (BoxBase* n = r.get()) live_.push_back(n);
  return live_;
}

// walk_ is left alone on purpose: the loops that end or release notes run over it while this
// erases from the other lists.
void TouchStep::Forget(const BoxBase& note) {
  const NoteRef ref = NoteRef::To(&note);
  std::erase(carried_, ref);
  std::erase(frame_, ref);
  std::erase(mouse_, ref);
}

void TouchStep::Clear() {
  carried_.clear();
  frame_.clear();
  mouse_.clear();
}

void TouchStep::Reserve(std::size_t notes) {
  for (std::vector<NoteRef>* list : {&carried_, &frame_, &mouse_, &walk_}) list->reserve(notes);
  for (std::vector<BoxBase*>* list : {&found_, &live_, &lifted_}) list->reserve(notes);
}

void TouchStep::Release(TouchStepHost& host, BoxBase& note, int index) {
  host.ReleaseBox(note, index);
  Forget(note);
}

void TouchStep::RunTouches(TouchStepHost& host, std::span<const StepTouch> touches) {
  if (touches.empty()) {
    carried_.clear();
    return;
  }
  frame_.clear();
  const float containerY = host.ContainerLocalY();
  for (const StepTouch& t : touches) {
    if (!std::isfinite(t.world.x) || !std::isfinite(t.world.y)) continue;
    // With the default SearchPoint, a container height of 2 and a touch at (1, -3) give the point
    // (1, 5).
    const engine::Vec2 point = host.SearchPoint(t.world, containerY);
    switch (t.phase) {
      case engine::TouchPhase::Began: Press(host, t, point); break;
      case engine::TouchPhase::Moved:
      case engine::TouchPhase::Stationary: Hold(host, t, point); break;
      case engine::TouchPhase::Ended:
      case engine::TouchPhase::Canceled: Lift(host, t, point); break;
    }
  }
  // A note held last frame that no finger holds now has lost its finger.
  walk_ = carried_;
  // This has to wait until all touches are handled, since a later finger may still hold the note.
  // Notes released by a lift are already gone from carried_, so they do not also get touchEnd
  // here.
  for (const NoteRef& r : walk_) {
    BoxBase* note = r.get();
    if (note && std::find(frame_.begin(), frame_.end(), r) == frame_.end()) note->touchEnd();
  }
  carried_.swap(frame_);
}

void TouchStep::Press(TouchStepHost& host, const StepTouch& t, engine::Vec2 point) {
  if (host.IsTouchBlocked(false, t.world)) return;
  host.getBoxTouched(point, false, false, found_);
  if (!found_.empty()) {
    BoxBase& first = *found_.front();
    host.OnPressedLane(first.lane);
    host.TouchBox(first, 0, point, t.world);
    Add(frame_, first);
    BoxBase* partner = Partner(first);
    if (partner && !partner->isTouched && partner->IsMustTouch()) {
      host.TouchBox(*partner, 0, point, t.world);
      Add(frame_, *partner);
    }
  }
  // Reported even when the search found nothing. The list may then still hold notes that earlier
  // touches of this frame pressed or held.
  host.HandlePressResult(t.world, Live(frame_));
}

void TouchStep::Hold(TouchStepHost& host, const StepTouch& t, engine::Vec2 point) {
  // A blocked hold adds nothing to frame_, so a note it carried gets touchEnd at the end of
  // RunTouches unless another finger holds it.
  if (host.IsTouchBlocked(false, t.world)) return;
  host.getBoxTouched(point, true, true, found_);
  for (BoxBase* note : found_) {
    host.HoldBox(*note, t.index, point);
    Add(frame_, *note);
    if (BoxBase* partner = Partner(*note)) {
      host.HoldBox(*partner, t.index, point);
      Add(frame_, *partner);
    }
  }
}

void TouchStep::Lift(TouchStepHost& host, const StepTouch& t, engine::Vec2 point) {
  if (host.IsTouchBlocked(true, t.world)) return;
  host.getBoxTouched(point, false, true, found_);
  lifted_.swap(found_);  // a release may start another search, which refills found_
  for (BoxBase* note : lifted_) {
    // Read before the release, so the pair is still known if releasing the note changes its link.
    BoxBase* partner = Partner(*note);
    Release(host, *note, t.index);
    if (partner) Release(host, *partner, t.index);
  }
  host.ClearBlockingLists();
}

void TouchStep::RunMouse(TouchStepHost& host, const MouseStep& mouse) {
  // The lift comes before the position checks, so letting go outside the screen still releases the
  // notes. It also wins over a press reported in the same frame.
  if (mouse.released) {
    walk_ = mouse_;  // ReleaseBox removes from the list being walked: walk a copy
    for (const NoteRef& r : walk_)
      if (BoxBase* note = r.get()) Release(host, *note, 0);
    mouse_.clear();
    host.ClearBlockingLists();
    return;
  }
  if (!mouse.valid || !std::isfinite(mouse.world.x) || !std::isfinite(mouse.world.y)) return;
  if (!mouse.pressed && !mouse.held) return;
  if (host.IsTouchBlocked(false, mouse.world)) return;
  const engine::Vec2 point = host.SearchPoint(mouse.world, host.ContainerWorldY());
  if (mouse.pressed) {
    host.getBoxTouched(point, false, false, found_);
    if (!found_.empty()) {
      BoxBase& first = *found_.front();
      host.TouchBox(first, 0, point, mouse.world);
      Add(mouse_, first);
      BoxBase* partner = Partner(first);
      if (partner && !partner->isTouched && partner->IsMustTouch()) {
        host.TouchBox(*partner, 0, point, mouse.world);
        Add(mouse_, *partner);
      }
    }
    host.HandlePressResult(mouse.world, Live(mouse_));
    return;
  }
  // Notes found while holding are not added to mouse_, so the lift releases only those that came
  // from a press.
  host.getBoxTouched(point, true, true, found_);
  for (BoxBase* note : found_) {
    host.HoldBox(*note, 0, point);
    if (BoxBase* partner = Partner(*note)) host.HoldBox(*partner, 0, point);
  }
}

}  // namespace game
