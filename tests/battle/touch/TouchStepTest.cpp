// The per-frame touch step over real notes: presses, holds, lifts, fingers sliding off, the
// mouse, linked pairs and wrong presses.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "../notes/NoteFixture.h"
#include "battle/input/NoteTouchSearch.h"
#include "battle/input/TouchStep.h"

namespace {

using engine::TouchPhase;
using game::BoxBase;
using game::StepTouch;

// Searches the fixture's notes like the battle and drives them as the battle's touch
// operations do; presses above the press line touch nothing; records press results.
class FieldHost : public game::TouchStepHost {
 public:
  // Only pointers to the notes, filled by At below and searched by getBoxTouched.
  std::vector<BoxBase*> shorts, longs;
  // What the step asked for, in order, as short texts such as "touch 1" or "wrong 3.0", which the
  // tests count.
  std::vector<std::string> calls;
  bool blocked = false;

  // Both heights stay 0 even after a test moves the fixture's container. The distances passed to
  // the notes below come from each note's own position instead.
  float ContainerLocalY() override { return 0; }
  float ContainerWorldY() override { return 0; }
  // A lift gets through even while blocked is set, so a finger can let go of its note over a
  // blocker.
  bool IsTouchBlocked(bool lift, engine::Vec2) override { return blocked && !lift; }
  void ClearBlockingLists() override { calls.push_back("clear"); }
  // Only the x of the point is used, with 0 as the height, so a press at y -2 finds a note lying
  // at y 0. Whether the press was low enough is decided later, in TouchBox.
  void getBoxTouched(engine::Vec2 p, bool hold, bool holdOrRelease, std::vector<BoxBase*>& out) override {
    game::GetBoxTouched(p.x, 0, shorts, longs, hold, holdOrRelease, {1.6f, 1.5f}, out);
  }
  // A press in the upper half returns before the note changes or a call is logged. Otherwise the
  // note gets its distance below height 0: a note at y -1 passes 1.
  void TouchBox(BoxBase& n, int, engine::Vec2, engine::Vec2 side) override {
    if (side.y > 0) return;
    n.touchedBox(-n.transform().position().y, 0);
    calls.push_back(fmt::format("touch {}", n.boxID));
  }
  // A note that cannot be held at this moment is left as it is and logs nothing, so a counted
  // "hold" means that the note really received a length.
  void HoldBox(BoxBase& n, int, engine::Vec2) override {
    if (!n.canTouchLong) return;
    n.longTouchedBox(-n.transform().position().y);
    calls.push_back(fmt::format("hold {}", n.boxID));
  }
  // Logged, so that a release through the host can be told from a note that the step ended by
  // itself.
  void ReleaseBox(BoxBase& n, int) override {
    n.touchEnd();
    calls.push_back(fmt::format("release {}", n.boxID));
  }
  // The press is wrong only when the whole list of touched notes is empty, so one hit excuses a
  // press on an empty lane in the same call.
  void HandlePressResult(engine::Vec2 side, const std::vector<BoxBase*>& touched) override {
    if (touched.empty() && side.y <= 0) calls.push_back(fmt::format("wrong {:.1f}", side.x));
  }
  void OnPressedLane(int lane) override { calls.push_back(fmt::format("lane {}", lane)); }

  // Matches the whole text: "wrong" alone would not count "wrong 3.0".
  int Count(const std::string& c) const { return static_cast<int>(std::count(calls.begin(), calls.end(), c)); }
};

// Puts notes into the host's lists and feeds the step one frame at a time. The usual order is At
// for each note, Settle, then one Run per frame.
class TouchStepTest : public testsupport::NoteTest {
 protected:
  // The id becomes the number in the host's log lines. The note goes into the long or the short
  // list, which is where the host's search looks for it.
  BoxBase& At(bool isLong, float x, float y, float length, int id) {
    BoxBase& note = MakeNote(isLong);
    note.initBox(id, 0, {x, y, 0}, id % 4, id, false, true, "", 0, id, 0);
    note.setScaleBox(length);
    (isLong ? field.longs : field.shorts).push_back(&note);
    return note;
  }
  // One call stands for one frame. An empty list is a frame with no finger down, which is not the
  // same as making no call.
  void Run(std::vector<StepTouch> touches) { step.RunTouches(field, touches); }

  FieldHost field;
  // Remembers the touched notes from one Run to the next, so the frames of a test build on each
  // other.
  game::TouchStep step;
};

TEST_F(TouchStepTest, PressHoldAndLiftALongNote) {
  BoxBase& note = At(true, 0, 0, 6.0f, 1);
  Settle();
  Run({{0, TouchPhase::Began, {0, -2}}});
  EXPECT_EQ(field.Count("touch 1"), 1);
  EXPECT_EQ(field.Count("lane 1"), 1);
  // Moving the container down by 1 takes the note from y 0 to y -1, so the hold in the next frame
  // passes a length of 1.
  container->transform().SetPosition({0, -1, 0});
  Run({{0, TouchPhase::Stationary, {0, -2}}});
  EXPECT_EQ(field.Count("hold 1"), 1);
  EXPECT_FLOAT_EQ(note.holdLength, 1.0f);
  Run({{0, TouchPhase::Ended, {0, -2}}});
  EXPECT_EQ(field.Count("release 1"), 1);
  EXPECT_TRUE(note.IsTouchEnd());
  // One clear over three frames: it belongs to the press as a whole and is not repeated in each
  // frame.
  EXPECT_EQ(field.Count("clear"), 1);
}

TEST_F(TouchStepTest, FingerSlidOffAHeldNoteEndsItAtTheEndOfTheFrame) {
  BoxBase& note = At(true, 0, 0, 6.0f, 1);
  Settle();
  Run({{0, TouchPhase::Began, {0, -2}}});
  // A small slide of 0.2 stays on the note and must not end it; the 2.5 of the next frame leaves
  // it.
  Run({{0, TouchPhase::Moved, {0.2f, -2}}});
  EXPECT_FALSE(note.IsTouchEnd());
  Run({{0, TouchPhase::Moved, {2.5f, -2}}});  // off the lane
  EXPECT_TRUE(note.IsTouchEnd());
  EXPECT_EQ(field.Count("release 1"), 0) << "ended by the step, not released";
}

TEST_F(TouchStepTest, FrameWithoutTouchesForgetsWithoutEnding) {
  BoxBase& note = At(true, 0, 0, 6.0f, 1);
  Settle();
  Run({{0, TouchPhase::Began, {0, -2}}});
  // With no finger reported at all, the step empties its list but leaves the note open, unlike a
  // finger that slides off.
  Run({});
  EXPECT_FALSE(note.IsTouchEnd());
  EXPECT_TRUE(step.touchedBoxObjects().empty());
}

// Counts touches and wrong presses for each row. A note hit together with an empty lane gives one
// touch and no wrong press, while the empty lane alone gives one wrong press. A position that is
// not a number gives neither.
TEST_F(TouchStepTest, PressesThatMustNotCountAsWrong) {
  At(false, 0, 0, 0.5f, 1);
  Settle();
  struct Row { const char* what; std::vector<StepTouch> touches; bool blocked; int touched, wrong; };
  const Row rows[] = {
      {"upper half", {{0, TouchPhase::Began, {0, 2}}}, false, 0, 0},
      {"on a blocker", {{0, TouchPhase::Began, {2, -2}}}, true, 0, 0},
      {"note and empty lane together", {{0, TouchPhase::Began, {0, -2}}, {1, TouchPhase::Began, {3, -2}}}, false, 1, 0},
      {"empty lane alone", {{0, TouchPhase::Began, {3, -2}}}, false, 0, 1},
      {"broken position", {{0, TouchPhase::Began, {std::nanf(""), -2}}}, false, 0, 0},
  };
  for (const Row& r : rows) {
    field.calls.clear();
    field.blocked = r.blocked;
    // The rows share one note, so its pressed mark is taken off before each of them.
    for (BoxBase* n : field.shorts) n->isTouched = false;
    Run(r.touches);
    // The empty frame makes the step forget this row's notes before the next row starts.
    Run({});
    int touched = 0, wrong = 0;
    for (const auto& c : field.calls) {
      // Compares only the start of the text, as the id or the x follows it; each match adds 1.
      touched += c.rfind("touch", 0) == 0;
      wrong += c.rfind("wrong", 0) == 0;
    }
    EXPECT_EQ(touched, r.touched) << r.what;
    EXPECT_EQ(wrong, r.wrong) << r.what;
  }
}

TEST_F(TouchStepTest, LinkedPairIsPressedAndHeldTogether) {
  BoxBase& left = At(true, 0, 0, 6.0f, 1);
  // At x 3 this note is out of reach of the finger at x 0, so it can be pressed, held and ended
  // only through its link.
  BoxBase& right = At(true, 3, 0, 6.0f, 2);
  left.relationshipBox = game::NoteRef::To(&right);
  right.relationshipBox = game::NoteRef::To(&left);
  Settle();
  Run({{0, TouchPhase::Began, {0, -2}}});
  EXPECT_TRUE(left.isTouched && right.isTouched);
  container->transform().SetPosition({0, -1, 0});
  Run({{0, TouchPhase::Stationary, {0, -2}}});
  EXPECT_FLOAT_EQ(right.holdLength, 1.0f) << "the partner is held by the same finger";
  EXPECT_FALSE(right.IsTouchEnd()) << "and stays listed";
  Run({{0, TouchPhase::Ended, {0, -2}}});
  EXPECT_TRUE(left.IsTouchEnd() && right.IsTouchEnd());
}

TEST_F(TouchStepTest, MouseReleaseEndsEveryNoteItPressed) {
  BoxBase& a = At(true, 0, 0, 6.0f, 1);
  BoxBase& b = At(true, 0, 0.2f, 6.0f, 2);
  // The link goes one way, from a to b, and b lies just 0.2 above a in the same lane. One press
  // must list both notes.
  a.relationshipBox = game::NoteRef::To(&b);
  Settle();
  game::MouseStep m;
  m.pressed = true;
  m.world = {0, -2};
  step.RunMouse(field, m);
  ASSERT_EQ(step.mouseTouched().size(), 2u);
  // The test sets the mouse flags by hand: pressed for one frame, then held, then released for the
  // last.
  m.pressed = false;
  m.held = true;
  container->transform().SetPosition({0, -1, 0});
  step.RunMouse(field, m);
  EXPECT_FLOAT_EQ(a.holdLength, 1.0f);
  m.held = false;
  m.released = true;
  step.RunMouse(field, m);
  EXPECT_TRUE(a.IsTouchEnd());
  EXPECT_TRUE(b.IsTouchEnd()) << "the second of two notes pressed together is released too";
  EXPECT_TRUE(step.mouseTouched().empty());
}

// The mouse holds one note and finger 100 another. Both paths run in each of three frames, so if
// they shared a list, each would see the other's note as left and end it.
TEST_F(TouchStepTest, MouseAndFingersKeepTheirOwnHolds) {
  BoxBase& byMouse = At(true, 0, 0, 6.0f, 1);
  BoxBase& byKey = At(true, 3, 0, 6.0f, 2);
  Settle();
  game::MouseStep m;
  m.pressed = true;
  m.world = {0, -2};
  step.RunMouse(field, m);
  Run({{100, TouchPhase::Began, {3, -2}}});
  m.pressed = false;
  m.held = true;
  for (int frame = 0; frame < 3; ++frame) {
    step.RunMouse(field, m);
    Run({{100, TouchPhase::Stationary, {3, -2}}});
  }
  EXPECT_FALSE(byMouse.IsTouchEnd()) << "the touch path does not end the mouse's hold";
  EXPECT_FALSE(byKey.IsTouchEnd());
  Run({{100, TouchPhase::Ended, {3, -2}}});
  EXPECT_TRUE(byKey.IsTouchEnd());
  EXPECT_FALSE(byMouse.IsTouchEnd());
}

TEST_F(TouchStepTest, RecycledNoteInTheListIsSkipped) {
  BoxBase& note = At(true, 0, 0, 6.0f, 1);
  Settle();
  Run({{0, TouchPhase::Began, {0, -2}}});
  // The same object ends its first use and starts a second with id 9 at another place, while the
  // step still lists it from the press.
  note.endMoving();
  note.gameObject().SetActive(true);
  note.initBox(9, 0, {5, 4, 0}, 0, 0, false, true, "", 0, 0, 0);
  note.setScaleBox(6.0f);
  // Leaving the lane would end a note that is still held, so this is the move that could wrongly
  // end the new use.
  Run({{0, TouchPhase::Moved, {2.5f, -2}}});
  EXPECT_FALSE(note.isTouchEnded) << "the new use is not ended for the old one";
}

}  // namespace
