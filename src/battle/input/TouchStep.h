// TouchStep: the battle's per-frame touch handling, apart from the controller so that both of
// the desktop's pointers can run it at once. The touch path takes fingers and lane keys (one
// list of this frame's touches in world units), the mouse path the left button; each keeps its
// own list of the notes it pressed or held, so neither ends the other's holds.
//
// Touch path, per touch in order (point = (world x, |container local y - world y|)):
//   began   unless blocked (press list): the best note of a press search is pressed, and its
//           untouched must-touch partner; both join this frame's list; then the press result
//           (lucky item or wrong press) with the notes of this frame so far
//   held    unless blocked: every note of a hold search, and its partner, is held and listed
//   ended   unless blocked (lift list): every note of a lift search, and its partner, is
//           released; then both blocking lists are emptied
//   then every note listed last frame and not this frame ends (a finger slid off a hold).
//   A frame without touches forgets the list without ending its notes.
// Mouse path: press, hold and lift as above with the container's world height; a lift
// releases every note the mouse pressed (walking a copy: a release removes from the list).
//
// Main thread only. The step keeps NoteRefs, so a note recycled between frames is skipped.
#pragma once

#include <cmath>
#include <span>
#include <vector>

#include "battle/notes/NoteRef.h"
#include "engine/core/Math.h"
#include "engine/input/Touch.h"

namespace game {

class BoxBase;

/// A touch of this frame in world units.
struct StepTouch {
  int index = 0;
  engine::TouchPhase phase = engine::TouchPhase::Began;
  engine::Vec2 world{};
};

/// What the step asks of the battle (the game controller's touch operations).
class TouchStepHost {
 public:
  virtual ~TouchStepHost() = default;
  virtual float ContainerLocalY() = 0;
  virtual float ContainerWorldY() = 0;
  /// `liftList`: the lift blocking list, else the press one.
  virtual bool IsTouchBlocked(bool liftList, engine::Vec2 world) = 0;
  virtual void ClearBlockingLists() = 0;
  virtual void getBoxTouched(engine::Vec2 point, bool isHold, bool isHoldOrRelease, std::vector<BoxBase*>& out) = 0;
  virtual void TouchBox(BoxBase& note, int index, engine::Vec2 point, engine::Vec2 screenSidePoint) = 0;
  virtual void HoldBox(BoxBase& note, int index, engine::Vec2 point) = 0;
  virtual void ReleaseBox(BoxBase& note, int index) = 0;
  virtual void HandlePressResult(engine::Vec2 screenSidePoint, const std::vector<BoxBase*>& touched) = 0;
  virtual void OnPressedLane(int lane) = 0;
  /// The point a search of a touch at `world` gets: (world x, |container height - world y|)
  /// here; a mode whose search needs the touch's own height returns `world`.
  virtual engine::Vec2 SearchPoint(engine::Vec2 world, float containerY) {
    return {world.x, std::fabs(containerY - world.y)};
  }
};

struct MouseStep {
  bool pressed = false;   // went down this frame
  bool held = false;      // is down (not in the press frame)
  bool released = false;  // went up this frame
  engine::Vec2 world{};
  bool valid = true;      // the position is a usable world point
};

class TouchStep {
 public:
  void RunTouches(TouchStepHost& host, std::span<const StepTouch> touches);
  void RunMouse(TouchStepHost& host, const MouseStep& mouse);

  /// The notes the touch path pressed or held last frame.
  const std::vector<NoteRef>& touchedBoxObjects() const { return carried_; }
  /// The notes the mouse pressed and has not released.
  const std::vector<NoteRef>& mouseTouched() const { return mouse_; }
  /// Drops the note from both lists (a release).
  void Forget(const BoxBase& note);
  void Clear();
  /// Room for `notes` notes in every list (the most a chart has in play at once: no press,
  /// hold or chord can list more), so that play never grows them.
  void Reserve(std::size_t notes);

 private:
  void Press(TouchStepHost& host, const StepTouch& t, engine::Vec2 point);
  void Hold(TouchStepHost& host, const StepTouch& t, engine::Vec2 point);
  void Lift(TouchStepHost& host, const StepTouch& t, engine::Vec2 point);
  void Release(TouchStepHost& host, BoxBase& note, int index);
  static void Add(std::vector<NoteRef>& list, BoxBase& note);
  const std::vector<BoxBase*>& Live(const std::vector<NoteRef>& list);

  std::vector<NoteRef> carried_, frame_, mouse_;
  std::vector<BoxBase*> found_, live_, lifted_;
  std::vector<NoteRef> walk_;
};

}  // namespace game
