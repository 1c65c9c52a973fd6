/*
 * Checks how the music controller hands out the notes of one time-sorted list to the player and
 * the opponent. GetNextNote moves noteCursor, the position of the last note passed (-1 before the
 * first), while GetOpNoteByTime searches without touching it; both mark the notes they return as
 * taken. SkipNoteToTime takes everything before a time, and resetData clears the marks and sets
 * the cursors from the chart's start time.
 */
#include <gtest/gtest.h>

#include "BallTestSupport.h"
#include "support/EngineFixture.h"

namespace {

using balltest::MakeChart;

class GlimberCursorTest : public testsupport::EngineTest {};

// player notes at 1, 3, 5; opponent notes at 2, 4
const std::vector<balltest::NoteSpec> kNotes = {{1, 0, true}, {2, 1, false}, {3, 2, true}, {4, 3, false}, {5, 1, true}};

TEST_F(GlimberCursorTest, NextNoteFiltersBySideAndTempDoesNotMove) {
  auto c = MakeChart(scene(), kNotes);
  ASSERT_EQ(c.data->listNotesData.size(), 5u);
  EXPECT_FLOAT_EQ(c.music->GetNextNoteTemp(true)->time, 1);
  EXPECT_FLOAT_EQ(c.music->GetNextNoteTemp(true)->time, 1);
  EXPECT_FALSE(c.data->listNotesData[0].taken);
  EXPECT_EQ(c.music->noteCursor, -1);
  auto* n = c.music->GetNextNote(true);
  ASSERT_NE(n, nullptr);
  EXPECT_FLOAT_EQ(n->time, 1);
  EXPECT_TRUE(n->taken);
  EXPECT_FLOAT_EQ(c.music->GetNextNote(true)->time, 3);
  // One cursor serves both sides: it stands at 3 s, so the opponent's note at 2 is passed over and
  // the one at 4 is returned, which moves the cursor on.
  EXPECT_FLOAT_EQ(c.music->GetNextNote(false)->time, 4);  // after the cursor (at 3)
  EXPECT_FLOAT_EQ(c.music->GetNextNote(true)->time, 5);
  EXPECT_EQ(c.music->GetNextNote(true), nullptr);
  EXPECT_EQ(c.music->GetNextNoteTemp(true), nullptr);
}

TEST_F(GlimberCursorTest, OpponentNoteOnePerCallAndOnlyBeforeTheTime) {
  auto c = MakeChart(scene(), kNotes);
  // The flag names the player's side and the search takes the opposite one: true looks for notes
  // marked false. With false, the note at 1 s is found once the time is 1.5.
  EXPECT_EQ(c.music->GetOpNoteByTime(2.0, true), nullptr);  // at 2, not before it
  EXPECT_EQ(c.music->GetOpNoteByTime(0.5, false), nullptr);  // the other side is the player's here
  ASSERT_NE(c.music->GetOpNoteByTime(1.5, false), nullptr);
  // A new chart, because the call above has already taken a note from the first.
  auto c2 = MakeChart(scene(), kNotes);
  auto* first = c2.music->GetOpNoteByTime(10.0, true);
  ASSERT_NE(first, nullptr);
  EXPECT_FLOAT_EQ(first->time, 2);
  auto* second = c2.music->GetOpNoteByTime(10.0, true);
  ASSERT_NE(second, nullptr);
  EXPECT_FLOAT_EQ(second->time, 4);
  EXPECT_EQ(c2.music->GetOpNoteByTime(10.0, true), nullptr);
  EXPECT_EQ(c2.music->noteCursor, -1);  // the note cursor is not touched
}

TEST_F(GlimberCursorTest, SkipTakesBothSidesBeforeTheTime) {
  auto c = MakeChart(scene(), kNotes);
  c.music->SkipNoteToTime(3.5);
  for (const auto& n : c.data->listNotesData) EXPECT_EQ(n.taken, n.time < 3.5f) << n.time;
  // The notes at 1, 2 and 3 s lie before 3.5, so the cursor rests on position 2.
  EXPECT_EQ(c.music->noteCursor, 2);
  EXPECT_FLOAT_EQ(c.music->GetNextNote(true)->time, 5);
  // The note at 2 s was taken by the skip, so the opponent's search goes on to the one at 4.
  EXPECT_EQ(c.music->GetOpNoteByTime(10.0, true)->time, 4);
}

TEST_F(GlimberCursorTest, ResetUsesTheStartTime) {
  // A start at 12 s is past the last note, so the cursor stands on position 4 and no note follows;
  // -1 in the last column means none.
  struct Case {
    float start;
    int cursor;
    float firstPlayerNote;
  } cases[] = {{0, -1, 1}, {12, 4, -1}, {3.5f, 2, 5}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.start);
    auto c = MakeChart(scene(), kNotes, k.start);
    // These calls take notes and move the cursors where they can, so that resetData has something
    // to undo.
    c.music->GetNextNote(true);
    c.music->GetOpNoteByTime(10, true);
    c.music->resetData();
    EXPECT_EQ(c.music->noteCursor, k.cursor);
    EXPECT_EQ(c.music->opponentCursor, 0);
    EXPECT_TRUE(c.music->CanStartGame());
    EXPECT_TRUE(c.music->CanGenerateNextNote());
    for (const auto& n : c.data->listNotesData) EXPECT_FALSE(n.taken);
    auto* next = c.music->GetNextNote(true);
    if (k.firstPlayerNote < 0) {
      EXPECT_EQ(next, nullptr);
    } else {
      ASSERT_NE(next, nullptr);
      EXPECT_FLOAT_EQ(next->time, k.firstPlayerNote);
    }
  }
}

}  // namespace
