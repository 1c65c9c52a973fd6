// The line and hit tests of notes that rise to a top line are the mirror image of those of
// falling notes: a rising note `e` above its line stands where a falling note `e` below its
// line stands.
#include <gtest/gtest.h>

#include "modes/variants/common/UpwardNoteTests.h"

namespace {

namespace up = game::upward;

constexpr float kSize = 2.0f;    // note size: half 1 (exact in binary, so bounds are exact)
constexpr float kMargin = 1.5f;  // lenient margin
constexpr float kLine = 4.0f;

// The falling note's lenient window, which the rising one mirrors.
bool FallingLenient(float line, float noteY, float sizeY, bool isLong) {
  const float above = isLong ? 0.0f : kMargin;
  return line >= noteY - kMargin && line <= noteY + above + up::Body(sizeY, kSize);
}

// The rising note's lower bound as it was first written: body added instead of subtracted.
bool FirstWrittenRisingLenient(float line, up::NoteSpan n, bool isLong) {
  const float below = isLong ? 0.0f : kMargin;
  return line <= n.noteY + kMargin && line >= n.noteY - below + up::Body(n.sizeY, kSize);
}

TEST(UpwardNoteTests, TheFirstWrittenLenientWindowMissesALongNoteTheMirrorCatches) {
  // A long note whose body (5) is longer than the margin, the line 1 inside its body.
  const float e = 1, sizeY = 6;
  ASSERT_TRUE(FallingLenient(kLine, kLine - e, sizeY, true));
  EXPECT_FALSE(FirstWrittenRisingLenient(kLine, {kLine + e, sizeY}, true));
  EXPECT_TRUE(up::NearTouch(kLine, {kLine + e, sizeY}, true, kSize, kMargin));
}

TEST(UpwardNoteTests, HitWindowsMirrorTheFallingNotesAtAndPastEachBound) {
  struct Row {
    float sizeY;
    bool isLong;
    float e;  // note height above the line
    bool strict, lenient;
  };
  const Row rows[] = {
      // short note: strict [-1, 1], lenient [-1.5, 2.5]
      {2, false, 1, true, true},        {2, false, 1.25f, false, true},  {2, false, -1, true, true},
      {2, false, -1.25f, false, true},  {2, false, 2.5f, false, true},   {2, false, 2.75f, false, false},
      {2, false, -1.5f, false, true},   {2, false, -1.75f, false, false},
      // long note: strict [-1, 5], lenient [-1.5, 5] (no margin past its body)
      {6, true, 5, true, true},         {6, true, 5.25f, false, false},  {6, true, -1.25f, false, true},
      {6, true, -1.5f, false, true},    {6, true, -1.75f, false, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "size " << r.sizeY << " e " << r.e);
    const up::NoteSpan rising{kLine + r.e, r.sizeY};
    EXPECT_EQ(up::UnderTouch(kLine, rising, kSize), r.strict);
    EXPECT_EQ(up::NearTouch(kLine, rising, r.isLong, kSize, kMargin), r.lenient);
    EXPECT_EQ(FallingLenient(kLine, kLine - r.e, r.sizeY, r.isLong), r.lenient);
  }
}

TEST(UpwardNoteTests, PerfectExitAndPassedLines) {
  struct Row {
    float e;  // note height above the line
    bool perfect, passed;
  };
  // A note of size 2 (body 1): passed once the line is below noteY - 1 - 1.5.
  const Row rows[] = {{-0.25f, false, false}, {0, true, false}, {2.5f, true, false}, {2.75f, true, true}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.e);
    const up::NoteSpan n{kLine + r.e, 2};
    EXPECT_EQ(up::AtPerfectLine(kLine, n), r.perfect);
    EXPECT_EQ(up::PassedTouchArea(kLine, n, kSize, kMargin), r.passed);
  }
  // The exit line: the whole note (its tail sizeY below the head) above it.
  EXPECT_FALSE(up::PastExitLine(8, {9.75f, 2}));
  EXPECT_TRUE(up::PastExitLine(8, {10, 2}));
}

}  // namespace
