// Who plays what: the half a chart note goes to, the counter it scores for, and the first
// counter's name, for both choices of who takes the player part.
#include <gtest/gtest.h>

#include "modes/variants/twoplayer/TwoJamberSides.h"

namespace {

namespace tp = game::twoplayer;

TEST(TwoJamberSidesTest, HalfOwnerAndNameForEachChoice) {
  struct Row {
    bool isSelectPlayer1, mustHit;
    bool top, first;
    const char* firstDigit;
  };
  const Row rows[] = {
      {true, true, false, true, "1"},    // player 1 at the bottom plays the player part
      {true, false, true, false, "1"},   // the opponent part rises to player 2
      {false, true, true, true, "2"},    // player 2 at the top plays the player part
      {false, false, false, false, "2"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "player1 " << r.isSelectPlayer1 << " mustHit " << r.mustHit);
    const bool top = tp::IsTopHalfNote(r.mustHit, r.isSelectPlayer1);
    EXPECT_EQ(top, r.top);
    EXPECT_EQ(tp::IsFirstCounterNote(top, r.isSelectPlayer1), r.first);
    EXPECT_EQ(tp::FirstPlayerDigit(r.isSelectPlayer1), r.firstDigit);
    EXPECT_NE(tp::SecondPlayerDigit(r.isSelectPlayer1), r.firstDigit);
  }
}

TEST(TwoJamberSidesTest, TheMiddleLineBelongsToTheTopHalf) {
  EXPECT_TRUE(tp::IsTopHalfPoint(0.0f));
  EXPECT_TRUE(tp::IsTopHalfPoint(0.01f));
  EXPECT_FALSE(tp::IsTopHalfPoint(-0.01f));
}

}  // namespace
