// Which notes a touch finds: strict and lenient passes, order, touched notes, lanes, blockers.
#include <gtest/gtest.h>

#include "../notes/NoteFixture.h"
#include "battle/input/NoteTouchSearch.h"
#include "engine/physics/BoxCollider2D.h"

namespace {

using game::BoxBase;

// Places notes around a judgement line fixed at y = 0 and checks which ones the search returns,
// and in what order. At builds a note and files it as short or long, and Find passes both lists to
// GetBoxTouched, so the flags, positions and activity set on the notes in between decide the
// result. Two tests call the strict and lenient predicates directly to pin their edges. Lane
// picking and touch blocking are checked separately, without notes.
class TouchSearchTest : public testsupport::NoteTest {
 protected:
  BoxBase& At(bool isLong, float x, float y, float length = 0.5f) {
    BoxBase& note = MakeNote(isLong);
    note.initBox(next_++, 0, {x, y, 0}, 1, 5, false, true, "", 0, 5, 0);
    // Long notes are raised to at least 2.8, so the default 0.5 becomes 2.8 while 4.0 stays; short
    // notes keep the length given.
    note.setScaleBox(isLong ? std::max(length, 2.8f) : length);
    (isLong ? longs : shorts).push_back(&note);
    return note;
  }
  // The flags select the kind of touch: both false is a press, both true a hold, and only
  // isHoldOrRelease a lift. The touch height is 0, so a note's y is also its offset from the line.
  std::vector<BoxBase*> Find(float x, bool isHold = false, bool isHoldOrRelease = false) {
    std::vector<BoxBase*> out;
    game::GetBoxTouched(x, 0, shorts, longs, isHold, isHoldOrRelease, {1.6f, 1.5f}, out);
    return out;
  }
  std::vector<BoxBase*> shorts, longs;

 private:
  int next_ = 1;
};

TEST_F(TouchSearchTest, LenientPassOnlyWhenNothingIsStrictlyUnderThePress) {
  BoxBase& beside = At(false, 0.0f, 0.0f);  // 0.8 from the press
  EXPECT_EQ(Find(0.8f), std::vector<BoxBase*>{&beside});
  EXPECT_TRUE(Find(0.8f, false, true).empty()) << "lifts take no lenient pass";
  BoxBase& under = At(false, 1.5f, 0.0f);  // 0.7 from the press
  EXPECT_EQ(Find(0.8f), std::vector<BoxBase*>{&under});
  // With the strict match inactive, only the note 0.8 away is left, so the next search depends on
  // whether that note accepts a lenient match.
  under.gameObject().SetActive(false);
  beside.isMustTouchExactly = true;
  EXPECT_TRUE(Find(0.8f).empty()) << "exact notes skip the lenient pass";
  EXPECT_TRUE(Find(1.1f).empty()) << "beyond the lenient half-width";
}

// All three notes cover the line, so only ordering is tested. They are created high, low, mid,
// which shows the result does not follow list order. Giving the highest note priority 5 moves it
// to the front, and the other two stay sorted by y.
TEST_F(TouchSearchTest, LowerPriorityWinsThenTheLowerNote) {
  BoxBase& high = At(false, 0, 0.3f);
  BoxBase& low = At(false, 0, -0.2f);
  BoxBase& mid = At(false, 0, 0.1f);
  EXPECT_EQ(Find(0), (std::vector<BoxBase*>{&low, &mid, &high}));
  high.priorityCheckTouch = 5;
  EXPECT_EQ(Find(0), (std::vector<BoxBase*>{&high, &low, &mid}));
}

TEST_F(TouchSearchTest, PressesFindUntouchedNotesHoldsAndLiftsTouchedLongNotes) {
  BoxBase& tap = At(false, 0, 0.1f);
  BoxBase& hold = At(true, 0, -0.3f, 4.0f);
  Settle();
  tap.isTouched = true;
  hold.isTouched = true;
  EXPECT_TRUE(Find(0).empty()) << "a press never finds a touched note";
  EXPECT_EQ(Find(0, true, true), std::vector<BoxBase*>{&hold}) << "a hold finds the held long note";
  EXPECT_EQ(Find(0, false, true), std::vector<BoxBase*>{&hold}) << "a lift too, but not the short one";
  tap.isTouched = false;
  EXPECT_EQ(Find(0, true, true), std::vector<BoxBase*>{&hold}) << "holds skip short notes, even untouched";
}

TEST_F(TouchSearchTest, LineMustLieOnTheNoteAndOpponentNotesAreNeverFound) {
  const struct { float y; float length; bool found; } rows[] = {
      {0.8f, 0.5f, true},     // line at the lower edge (y - DBSIZE/2)
      {0.81f, 0.5f, false},   // above it
      {-0.8f, 0.5f, true},    // line at the top (y + DBSIZE/2)
      {-0.81f, 0.5f, false},
      {-3.2f, 4.0f, true},    // long: top at y + sizeY - DBSIZE/2
      {-3.3f, 4.0f, false},
  };
  for (const auto& r : rows) {
    shorts.clear();
    longs.clear();
    // The length column also picks the kind of note: 4.0 makes a long one, 0.5 a short one.
    BoxBase& note = At(r.length >= 2.8f, 0, r.y, r.length);
    EXPECT_EQ(game::IsBoxUnderTouch({0, 0}, note, note.IsLongNote(), false, {1.6f, 1.5f}), r.found) << r.y;
    note.gameObject().SetActive(false);
  }
  BoxBase& theirs = At(false, 0, 0);
  theirs.isOpponent = true;
  EXPECT_FALSE(game::IsBoxUnderTouch({0, 0}, theirs, false, false, {1.6f, 1.5f}));
  EXPECT_FALSE(game::IsBoxNearTouch({0, 0}, theirs, false, false, {1.6f, 1.5f}));
}

TEST_F(TouchSearchTest, LenientMarginsScaleWithSpeedAndSkipAboveLongNotes) {
  BoxBase& tap = At(false, 0, -1.6f);   // top at -0.8: 0.8 below the line
  BoxBase& hold = At(true, 0, -4.0f, 4.0f);  // top at -0.8 too
  EXPECT_TRUE(game::IsBoxNearTouch({0, 0}, tap, false, false, {1.6f, 1.0f}));
  EXPECT_FALSE(game::IsBoxNearTouch({0, 0}, hold, true, false, {1.6f, 1.0f})) << "no margin above a long note";
  // The same 0.8 gap that passed at speed 1.0 fails at 0.7, so the margin below the line shrinks
  // with the second value.
  EXPECT_FALSE(game::IsBoxNearTouch({0, 0}, tap, false, false, {1.6f, 0.7f}));
}

// -1.0 is 0.5 from both lane 0 and lane 1 and goes to lane 0, while -0.9 is nearer to lane 1.
// Presses outside the anchors still get the end lanes.
TEST(LanePress, NearestAnchorWithTiesToTheLowerLane) {
  const float anchors[] = {-1.5f, -0.5f, 0.5f, 1.5f};
  const struct { float x; int lane; } rows[] = {{-3, 0}, {-1.0f, 0}, {-0.9f, 1}, {0, 1}, {0.6f, 2}, {9, 3}};
  for (const auto& r : rows) EXPECT_EQ(game::GetLanePress(r.x, anchors), r.lane) << r.x;
  // No anchors gives -1, which must be checked before it is used as an index.
  EXPECT_EQ(game::GetLanePress(0, {}), -1);
}

class BlockerTest : public testsupport::EngineTest {};

// The collider spans x 0 to 2 and y 0.5 to 1.5, so (1.9, 1.4) is inside, while (2, 1) and (1, 1.5)
// lie on an edge and do not block. The object without a collider takes a place in the list but
// blocks nothing.
TEST_F(BlockerTest, InsideAColliderStrictlyBlocksAndListsHoldEachObjectOnce) {
  engine::GameObject& button = scene().Create("Button");
  button.transform().SetPosition({1, 1, 0});
  button.AddComponent<engine::BoxCollider2D>().size = {2, 1};
  engine::GameObject& plain = scene().Create("Plain");
  std::vector<engine::Handle<engine::GameObject>> list;
  game::PushObjectPreventTouch(list, button);
  game::PushObjectPreventTouch(list, button);
  game::PushObjectPreventTouch(list, plain);
  EXPECT_EQ(list.size(), 2u);
  const struct { engine::Vec2 p; bool blocked; } rows[] = {
      {{1, 1}, true}, {{1.9f, 1.4f}, true}, {{2, 1}, false}, {{1, 1.5f}, false}, {{-3, 0}, false}};
  for (const auto& r : rows) EXPECT_EQ(game::IsTouchBlocked(list, r.p), r.blocked) << r.p.x << "," << r.p.y;
  game::RemoveObjectPreventTouch(list, button);
  EXPECT_FALSE(game::IsTouchBlocked(list, {1, 1}));
  EXPECT_EQ(list.size(), 1u);
}

}  // namespace
