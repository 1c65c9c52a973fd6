// Note geometry: the long threshold, short and long scales by direction, hold segments and
// bad lengths.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "NoteFixture.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "support/LogCapture.h"

namespace {

using testsupport::NoteTest;
using game::BoxBase;

// Checks how a note's length turns into its kind, segment count, scale, pivots and anchors. The
// first two tests call static functions with plain numbers; the others place real notes and read
// the transforms that result. A length of 2.8 is already long, while 2.79 is still short. The
// tuning values are shared statics, so tests that depend on one set it first.
TEST(BoxBaseLength, LongFromTheSingleNoteBoxSize) {
  struct Row { float length; bool isLong; };
  const Row rows[] = {{2.8f, true}, {2.79f, false}, {0.5f, false}, {0.0f, false}, {20.0f, true}};
  for (const Row& r : rows) EXPECT_EQ(BoxBase::IsLongNote(r.length), r.isLong) << r.length;
}

TEST(BoxBaseLength, HoldSegmentsAreHalfNoteSizesCappedByTheTuning) {
  game::GameConfig::defaultNoteSize = 1.6f;
  game::GameConfig::maxLongNoteParts = 3;
  struct Row { float length; int segments; };
  // The rows fit one segment for every started 3.2 units, twice the note size of 1.6: 3.3 gives 2,
  // and 0 still gives 1. A length of 20 would need 7 and is cut to the cap.
  const Row rows[] = {{0, 1}, {2.8f, 1}, {6.4f, 2}, {9.6f, 3}, {20, 3}, {3.3f, 2}};
  for (const Row& r : rows) EXPECT_EQ(BoxBase::calculateLength(r.length), r.segments) << r.length;
  game::GameConfig::maxLongNoteParts = 5;
  EXPECT_EQ(BoxBase::calculateLength(20), 5) << "the cap follows the tuning value";
  // Puts the shared cap back, so that tests run later do not see 5.
  game::GameConfig::maxLongNoteParts = 3;
}

TEST_F(NoteTest, ShortNoteTakesTheNoteSizeAsScale) {
  game::GameConfig::defaultNoteSize = 1.6f;
  // Just under the long threshold, so the length is kept in sizeY while the scale comes from the
  // note size.
  BoxBase& note = Place(MakeNote(false), 5, 2.79f);
  EXPECT_FALSE(note.IsLongNote());
  EXPECT_FLOAT_EQ(note.sizeY, 2.79f);
  const engine::Vec3 s = note.transform().localScale();
  EXPECT_FLOAT_EQ(s.x, 1.6f);
  EXPECT_FLOAT_EQ(s.y, 1.6f);
  EXPECT_FLOAT_EQ(s.z, 0.0f);
}

TEST_F(NoteTest, LongNoteBodyHangsFromTheHeadAndTheCapKeepsItsSize) {
  struct Row {
    bool upwards;
    float pivotY, anchorY, capScaleY, capLocalY;
  };
  // Downward notes grow upwards from the head: body from its bottom, cap at the top, flipped.
  const Row rows[] = {{false, 0.0f, 1.0f, -1.0f / 6.4f, 1.0f}, {true, 1.0f, 0.0f, 1.0f / 6.4f, -1.0f}};
  for (const Row& r : rows) {
    BoxBase& note = MakeNote(true);
    // The direction has to be known before placing, which works out pivot, anchors and cap from
    // it.
    note.isNoteDownToUp = r.upwards;
    Place(note, 5, 6.4f);
    SCOPED_TRACE(r.upwards ? "upwards" : "downwards");
    EXPECT_TRUE(note.IsLongNote());
    EXPECT_EQ(note.transform().localScale().x, 1.0f);
    EXPECT_EQ(note.transform().localScale().z, 1.0f);
    EXPECT_FLOAT_EQ(note.linePivot.y, r.pivotY);
    EXPECT_FLOAT_EQ(note.line->sprite->pivot.y, r.pivotY) << "the drawn sprite hangs by the same pivot";
    EXPECT_FLOAT_EQ(note.lineEndAnchorMin.y, r.anchorY);
    EXPECT_FLOAT_EQ(note.lineEndAnchorMax.y, r.anchorY);
    EXPECT_FLOAT_EQ(note.lineObj->transform().localScale().y, 6.4f);
    // The cap is a child of the stretched body, so its scale is the inverse of the length: 6.4 *
    // 1/6.4 = 1. By the same stretch a local y of 1 lies 6.4 units from the head.
    EXPECT_FLOAT_EQ(note.lineEnd->transform().localScale().y, r.capScaleY);
    EXPECT_FLOAT_EQ(note.lineEnd->transform().localPosition().y, r.capLocalY);
    EXPECT_TRUE(note.lineObj->activeSelf());
    // The cap's world scale is one: it keeps its size inside the stretched body.
    EXPECT_NEAR(std::fabs(note.lineEnd->transform().lossyScale().y), 1.0f, 1e-5f);
    // The cap sits at the tail: length above a downward note, below an upward one.
    const float tail = note.lineEnd->transform().position().y - note.transform().position().y;
    EXPECT_NEAR(tail, r.upwards ? -6.4f : 6.4f, 1e-4f);
  }
}

TEST_F(NoteTest, ReusedBodySpritesAreNotCopiedAgain) {
  BoxBase& note = MakeNote(true);
  note.isNoteDownToUp = true;
  Place(note, 5, 6.4f);
  const engine::Sprite* first = note.line->sprite.get();
  note.endMoving();
  note.gameObject().SetActive(true);
  // The new length differs on purpose: the copy depends on the pivot, not on the length, so the
  // sprite's address must stay the same.
  Place(note, 5, 9.0f);
  EXPECT_EQ(note.line->sprite.get(), first) << "the pivoted copy is kept for the next use";
}

TEST_F(NoteTest, NonFiniteLengthBecomesAShortNoteOfTheNoteSize) {
  game::GameConfig::defaultNoteSize = 1.6f;
  for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
    // A fresh capture for each value makes both NaN and infinity log the message themselves.
    testsupport::LogCapture log;
    BoxBase& note = Place(MakeNote(false), 5, bad);
    EXPECT_FALSE(note.IsLongNote());
    EXPECT_FLOAT_EQ(note.sizeY, 1.6f);
    EXPECT_TRUE(log.Contains("length is not a number"));
  }
}

TEST_F(NoteTest, TopAnchorsAddTheLength) {
  BoxBase& note = Place(MakeNote(true), 2, 4.0f);
  container->transform().SetPosition({0, 3, 0});
  // The world value includes the container: 3 + 2 + 4 = 9. The local one leaves it out and adds
  // 0.1: 2 + 4 + 0.1 = 6.1.
  EXPECT_FLOAT_EQ(note.getTopAnchor(), 9.0f);
  EXPECT_FLOAT_EQ(note.getTopAnchorLocal(), 6.1f);
}

}  // namespace
