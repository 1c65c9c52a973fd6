// Accuracy, perfect percent, top percent, rating points and the damage fallbacks.
#include <gtest/gtest.h>

#include "battle/score/ScoreRules.h"

namespace {

using game::BonusState;
using game::PlayCounts;

// Each row's expected value follows from per-note weights averaged over all five counts: PERFECT
// 100, GOOD 75, COOL and BAD 75 between them, a miss 0. The first row is then (100 + 75 + 75 + 0)
// / 5 = 50.
TEST(ScoreRulesTest, AccuracyCutsOffAfterTwoDecimals) {
  struct Row {
    PlayCounts counts;
    float expected;
  };
  const Row rows[] = {
      {{1, 1, 1, 1, 1}, 50.0f},    // one of each rating and a miss
      {{2, 0, 0, 0, 1}, 66.66f},   // 66.666... is cut, not rounded
      {{0, 0, 0, 0, 0}, 100.0f},   // nothing rated or missed
      {{0, 0, 0, 0, 3}, 0.0f},
      {{1, 0, 0, 0, 2}, 33.33f},
      {{0, 1, 0, 0, 0}, 75.0f},
      {{0, 0, 1, 1, 0}, 37.5f},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.counts.perfect << "/" << r.counts.good << "/" << r.counts.cool << "/"
                                    << r.counts.bad << "/" << r.counts.miss);
    // EXPECT_FLOAT_EQ allows only a few float steps, so a rounded 66.67 would fail against 66.66.
    EXPECT_FLOAT_EQ(game::Accuracy(r.counts), r.expected);
  }
}

TEST(ScoreRulesTest, PerfectPercentIsZeroWithoutPassedPlayerNotes) {
  EXPECT_FLOAT_EQ(game::PerfectPercent(0, 0), 0);
  // A zero total must win even with perfects counted, otherwise this would divide 5 by 0.
  EXPECT_FLOAT_EQ(game::PerfectPercent(5, 0), 0);
  EXPECT_FLOAT_EQ(game::PerfectPercent(2, 3), 66.66f);
  EXPECT_FLOAT_EQ(game::PerfectPercent(4, 4), 100);
}

TEST(ScoreRulesTest, TopPercentIsClampedToOneAndNinetyNine) {
  struct Row {
    float accuracy, perfect;
    int expected;
  };
  // The unclamped value is 200 - 2 * accuracy - perfect / 2, so the first row gives 200 - 200 - 50
  // = -50 and is raised to 1.
  const Row rows[] = {
      {100, 100, 1},   // all perfect
      {50, 0, 99},     // half accuracy, no perfect
      {0, 0, 99},      // 200 is clamped
      {99.5f, 99, 1},  // 200 - 199 - 49.5 < 1 is clamped
      {80, 60, 10},    // 200 - 160 - 30
      {75.25f, 10, 44},// 200 - 150.5 - 5 = 44.5, truncated
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "accuracy " << r.accuracy << " perfect " << r.perfect);
    EXPECT_EQ(game::TopPercent(r.accuracy, r.perfect), r.expected);
  }
}

TEST(ScoreRulesTest, PerfectBonusGrowsWithTheRunAndOtherRatingsAreFixed) {
  // hitCount already counts the hit being scored: the n-th PERFECT in a row scores n + 2.
  for (int n = 1; n <= 10; ++n) EXPECT_EQ(game::TouchedBonus(BonusState::PERFECT, n), n + 2) << n;
  // The run length of 7 would show up in these results if a rating other than PERFECT used it.
  EXPECT_EQ(game::TouchedBonus(BonusState::GOOD, 7), 2);
  EXPECT_EQ(game::TouchedBonus(BonusState::COOL, 7), 1);
  EXPECT_EQ(game::TouchedBonus(BonusState::BAD, 7), 0);
  // A value outside the enum must fall through to no bonus.
  EXPECT_EQ(game::TouchedBonus(static_cast<BonusState>(9), 7), 0);
}

TEST(ScoreRulesTest, SpeedBonuses) {
  // The difference is truncated: 9.7 - 6.25 = 3.45 gives 3, while 5 - 6.25 = -1.25 is held at 0.
  EXPECT_EQ(game::BonusBySpeed(9.7f, 6.25f), 3);
  EXPECT_EQ(game::BonusBySpeed(5, 6.25f), 0) << "never negative";
  EXPECT_EQ(game::BonusByGameSpeed(1.25f), 2);
  // Unlike BonusBySpeed, this bonus may go below zero.
  EXPECT_EQ(game::BonusByGameSpeed(0.85f), -1);
  EXPECT_EQ(game::BonusByGameSpeed(1), 0);
}

TEST(ScoreRulesTest, DamageFallbacks) {
  EXPECT_FLOAT_EQ(game::MissDamage(-1, 2), 2) << "unset: HDCSAM";
  EXPECT_FLOAT_EQ(game::MissDamage(4, 2), 4);
  EXPECT_FLOAT_EQ(game::MissDamage(0, 2), 0) << "0 is a value, not unset";
  // The first argument that is set wins: the note's own value, then the map's, then the default.
  // Here -1 marks unset.
  EXPECT_FLOAT_EQ(game::WrongPressDamage(3, 5, 2), 3);
  EXPECT_FLOAT_EQ(game::WrongPressDamage(-1, 5, 2), 5) << "the map's hpReduceWhenPressWrong";
  EXPECT_FLOAT_EQ(game::WrongPressDamage(-1, -1, 2), 2) << "both unset: HDCSAM";
}

}  // namespace
