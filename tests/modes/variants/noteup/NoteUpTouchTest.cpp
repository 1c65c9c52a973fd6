// The note-up battle's touches: presses count in the lower half only and are judged at the
// top line; which notes a press or a hold meets, in which order; the lane keys.
#include <gtest/gtest.h>

#include "NoteUpFixture.h"
#include "battle/input/NoteTouchSearch.h"
#include "modes/variants/common/UpwardNoteTests.h"

namespace {

using engine::InputAction;
using game::BoxBase;
using noteuptest::NoteUpTest;

// The lenient window of a rising note as it was first written: body added to the lower bound
// instead of subtracted, which leaves a long note (no margin below) an empty window.
bool WrittenLenient(float line, float noteY, float sizeY, bool isLong) {
  const float size = game::GameConfig::defaultNoteSize, m = game::GameConfig::touchRange;
  const float below = isLong ? 0.0f : m;
  return line <= noteY + m && line >= noteY - below + game::upward::Body(sizeY, size);
}

TEST_F(NoteUpTest, TheControllersTouchHandlingIsTheNoteUpOne) {
  EXPECT_NE(dynamic_cast<game::DTUTouch*>(&game::BattleTouch::For(*gc)), nullptr);
}

TEST_F(NoteUpTest, OnlyAPressInTheLowerHalfHitsTheNoteAtTheTopLine) {
  struct Row {
    float y;  // height of the press
    bool hits;
  };
  for (const Row& r : {Row{kTop, false}, Row{0.5f, false}, Row{0.0f, true}, Row{kLower, true}, Row{-6, true}}) {
    SCOPED_TRACE(r.y);
    BoxBase& n = Note(2, kTop);
    Press({X(2), r.y});
    EXPECT_EQ(n.isTouched, r.hits);
    n.gameObject().SetActive(false);
  }
  EXPECT_EQ(gc->perfectCount, 3) << "each hit judged at the top line";
}

TEST_F(NoteUpTest, StrictAndLenientWindowsOfShortAndLongNotes) {
  struct Row {
    const char* what;
    float length;
    float e;  // head this far above the top line
    bool strict, lenient, written;
  };
  // Short (body 1): strict head in [p-1, p+1], lenient [p-1.5, p+2.5] (written: [p-1.5, p+0.5]).
  // Long, length 6 (body 5): strict [p-1, p+5], lenient [p-1.5, p+5] (written: empty).
  const Row rows[] = {
      {"short at the line", 2, 0, true, true, true},
      {"short, strict bound below", 2, -1, true, true, true},
      {"short, lenient only below", 2, -1.25f, false, true, true},
      {"short, past the lenient bound below", 2, -1.75f, false, false, false},
      {"short, strict bound above", 2, 1, true, true, false},
      {"short, lenient only above", 2, 2, false, true, false},
      {"short, lenient bound above", 2, 2.5f, false, true, false},
      {"short, past the lenient bound above", 2, 2.75f, false, false, false},
      {"long, head just below the strict window", 6, -1.25f, false, true, false},
      {"long, lenient bound below", 6, -1.5f, false, true, false},
      {"long, past the lenient bound below", 6, -1.75f, false, false, false},
      {"long, body across the line", 6, 3, true, true, false},
  };
  const game::TouchSearchSizes sizes{2.0f, 1.5f};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    BoxBase& n = Note(1, kTop + r.e, r.length);
    const bool isLong = n.IsLongNote();
    const engine::Vec2 q{X(1), kTop};
    const engine::Vec3 at = n.transform().position();
    EXPECT_EQ(touch_().IsBoxUnderTouch(q, at, n, isLong, false, sizes), r.strict);
    EXPECT_EQ(touch_().IsBoxNearTouch(q, at, n, isLong, false, sizes), r.lenient);
    EXPECT_EQ(WrittenLenient(kTop, at.y, n.sizeY, isLong), r.written);
    const std::vector<BoxBase*> met = Search(1);
    EXPECT_EQ(met.size(), r.lenient ? 1u : 0u);
    n.gameObject().SetActive(false);
  }
}

TEST_F(NoteUpTest, ARisingLongNoteIsCaughtByALenientPressOnlyInTheMirroredWindow) {
  BoxBase& n = Note(0, kTop - 1.25f, 6);
  ASSERT_TRUE(n.IsLongNote());
  EXPECT_FALSE(WrittenLenient(kTop, kTop - 1.25f, n.sizeY, true)) << "the written window never holds the line";
  Press({X(0), kLower});
  EXPECT_TRUE(n.isTouched);
}

TEST_F(NoteUpTest, AHeldLongNoteStaysHeldWhileItsBodyCrossesTheLine) {
  // The head has risen 4 past the line, beyond any short note's reach; the body still crosses it.
  BoxBase& n = Note(3, kTop + 4, 6);
  n.isTouched = true;
  const std::vector<BoxBase*> held = Search(3, true);
  ASSERT_EQ(held.size(), 1u);
  EXPECT_EQ(held[0], &n);
  n.transform().SetPosition({X(3), kTop + 5.25f, 0});
  EXPECT_TRUE(Search(3, true).empty()) << "its tail has passed the line";
}

TEST_F(NoteUpTest, TiesOfPriorityGoToTheHighestNote) {
  BoxBase& low = Note(1, kTop - 0.5f);
  BoxBase& high = Note(1, kTop + 0.5f);
  BoxBase& middle = Note(1, kTop);
  std::vector<BoxBase*> met = Search(1);
  ASSERT_EQ(met.size(), 3u);
  EXPECT_EQ(met[0], &high);
  EXPECT_EQ(met[1], &middle);
  EXPECT_EQ(met[2], &low);
  // A lower priority value still comes first, wherever it is.
  low.priorityCheckTouch = 1;
  met = Search(1);
  ASSERT_EQ(met.size(), 3u);
  EXPECT_EQ(met[0], &low);
  EXPECT_EQ(met[1], &high);
}

TEST_F(NoteUpTest, OpponentNotesAreMetByNeitherPass) {
  Note(0, kTop, 2, true);           // strict window
  Note(0, kTop + 2, 2, true);       // lenient window only
  Note(0, kTop - 1.25f, 6, true);   // a long one, lenient only
  EXPECT_TRUE(Search(0).empty());
  EXPECT_TRUE(Search(0, true).empty());
  BoxBase& mine = Note(0, kTop + 2);
  const std::vector<BoxBase*> met = Search(0);
  ASSERT_EQ(met.size(), 1u);
  EXPECT_EQ(met[0], &mine);
}

TEST_F(NoteUpTest, LaneKeysPressTheLowerHalfOnTheirLane) {
  struct Row {
    SDL_Keycode key;
    int lane;
  };
  for (const Row& r : {Row{SDLK_d, 0}, Row{SDLK_f, 1}, Row{SDLK_j, 2}, Row{SDLK_k, 3}}) {
    SCOPED_TRACE(SDL_GetKeyName(r.key));
    BoxBase& mine = Note(r.lane, kTop);
    BoxBase& other = Note((r.lane + 1) % 4, kTop);
    input_.Inject(InputAction::KeyDown(r.key));
    Step();
    gc->HandleTouch();
    EXPECT_TRUE(mine.isTouched);
    EXPECT_FALSE(other.isTouched);
    input_.Inject(InputAction::KeyUp(r.key));
    Step();
    gc->HandleTouch();
    mine.gameObject().SetActive(false);
    other.gameObject().SetActive(false);
  }
}

}  // namespace
