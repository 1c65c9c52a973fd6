// The two-player scoring: a counter's points, streak and misses; the match's outcome; the
// rounding of a multiplied score.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "frame/config/GameConfig.h"
#include "modes/variants/twoplayer/scoring/PlayerScoreCounter.h"
#include "modes/variants/twoplayer/scoring/TwoPlayerMatch.h"
#include "platform/text/Uuid.h"

namespace {

using game::BonusState;
using game::MatchResult;
using game::PlayerScoreCounter;

// Feeds ratings and misses to real counters and compares the totals with sums worked out by hand.
// A perfect earns 4 points plus a streak bonus, a good 2, a cool or bad 1; the multiplier is
// applied and rounded for each hit. A TwoPlayerMatch takes over two counters, passes the First and
// Second calls on to them, and compares their scores when ComputeResult is called. The letters
// keep the hit lists in the rows short.
constexpr BonusState P = BonusState::PERFECT, G = BonusState::GOOD, C = BonusState::COOL, B = BonusState::BAD;

std::unique_ptr<PlayerScoreCounter> Counter(float multiplier = 1, int units = 100) {
  return std::make_unique<PlayerScoreCounter>("Player 1", "P1", units, units, nullptr, multiplier);
}

TEST(PlayerScoreCounterTest, PointsPerRatingWithTheStreakBonusOfPerfectHits) {
  struct Row {
    const char* what;
    std::vector<BonusState> hits;
    float multiplier;
    int score;
  };
  // The bonus is the streak before the hit, at most 4, so perfects earn 4, 5, 6, 7, 8, 8. A good
  // gets no bonus but lengthens the streak, which is why the perfect after it earns 6. Rounding
  // goes hit by hit: at 0.5 a good and a perfect give 1 + 2 = 3, where rounding their sum of 3.5
  // would give 4.
  const Row rows[] = {
      {"three perfects", {P, P, P}, 1, 4 + 5 + 6},
      {"a good between perfects keeps the streak", {P, G, P}, 1, 4 + 2 + 6},
      {"the bonus stops growing at the fifth perfect", {P, P, P, P, P, P, P}, 1, 4 + 5 + 6 + 7 + 8 + 8 + 8},
      {"cool and bad both earn the cool points", {C, B}, 1, 1 + 1},
      {"2.5 rounds to the even 2", {G, P}, 0.5f, 1 + 2},   // 0.5 x 2 = 1, 0.5 x 5 = 2.5
      {"7.5 rounds to the even 8", {G, P}, 1.5f, 3 + 8},   // 1.5 x 2 = 3, 1.5 x 5 = 7.5
      {"a multiplier of 0 scores nothing", {P, P}, 0, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    auto c = Counter(row.multiplier);
    for (BonusState r : row.hits) c->AddJudgement(1, r);
    EXPECT_EQ(c->Score(), row.score);
    // Every rating extends the streak, a bad one and one that scores nothing included.
    EXPECT_EQ(c->Combo(), static_cast<int>(row.hits.size()));
  }
}

TEST(PlayerScoreCounterTest, CountsEachRatingAndTheNotesAHitStandsFor) {
  auto c = Counter();
  c->AddJudgement(1, P);
  c->AddJudgement(3, G);  // a long note standing for three notes
  c->AddJudgement(1, C);
  c->AddJudgement(1, B);
  EXPECT_EQ(c->Perfect(), 1);
  EXPECT_EQ(c->Good(), 1);
  EXPECT_EQ(c->Cool(), 1);
  EXPECT_EQ(c->Bad(), 1);
  // Hit adds up the notes, 1 + 3 + 1 + 1, while each rating above counts the long note once.
  EXPECT_EQ(c->Hit(), 6);
}

TEST(PlayerScoreCounterTest, AMissBreaksTheStreakAndHitMayGoBelowZero) {
  auto c = Counter();
  c->AddJudgement(1, P);
  c->AddJudgement(1, P);
  c->AddMiss();
  EXPECT_EQ(c->Combo(), 0);
  c->AddJudgement(1, P);  // the streak starts again: 4 points
  EXPECT_EQ(c->Score(), 4 + 5 + 4);
  for (int i = 0; i < 5; ++i) c->AddMiss();
  EXPECT_EQ(c->Miss(), 6);
  // Each miss takes one from the hits, with no floor at 0: three judgements less six misses is -3.
  EXPECT_EQ(c->Hit(), 3 - 6);
}

TEST(PlayerScoreCounterTest, ANewIdForEveryCounterAndATextFormForTheLog) {
  auto a = Counter(1, 40), b = Counter(1, 40);
  EXPECT_TRUE(platform::IsUuid(a->Id()));
  EXPECT_NE(a->Id(), b->Id());
  a->AddJudgement(2, P);
  a->AddMiss();
  // The hit figure is the two notes of the judgement less the one miss.
  EXPECT_EQ(a->ToString(), "miss: 1, hit: 1, perfect: 1, total notes: 40, note score: 5");
  EXPECT_FLOAT_EQ(a->NoteScore(), static_cast<float>(game::GameConfig::playerScoreBase) / 40);
  EXPECT_EQ(Counter(1, 0)->NoteScore(), 0.0f);  // a part without notes divides by nothing
}

TEST(TwoPlayerMatchTest, TheHigherScoreWinsAndEqualScoresDraw) {
  struct Row {
    int firstPerfects, secondPerfects;
    MatchResult result;
  };
  // Three perfects make 4 + 5 + 6 = 15 points against 4 for one.
  const Row rows[] = {{0, 0, MatchResult::Draw}, {2, 2, MatchResult::Draw}, {3, 1, MatchResult::FirstPlayerWin},
                      {1, 3, MatchResult::SecondPlayerWin}};
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.firstPerfects << " - " << row.secondPerfects);
    game::TwoPlayerMatch match(Counter(), Counter());
    EXPECT_EQ(match.Result(), MatchResult::Draw);  // until settled
    for (int i = 0; i < row.firstPerfects; ++i) match.AddJudgementFirst(1, P);
    for (int i = 0; i < row.secondPerfects; ++i) match.AddJudgementSecond(1, P);
    // One miss each shows that the calls reach the right counter; a miss costs no points, so the
    // outcome stays as the perfects set it.
    match.AddMissFirst();
    match.AddMissSecond();
    EXPECT_EQ(match.ComputeResult(), row.result);
    EXPECT_EQ(match.Result(), row.result);
    EXPECT_EQ(match.First().Miss(), 1);
    EXPECT_EQ(match.Second().Miss(), 1);
  }
}

TEST(TwoPlayerMatchTest, NeedsBothCounters) {
  EXPECT_THROW(game::TwoPlayerMatch(Counter(), nullptr), std::invalid_argument);
}

TEST(RoundHalfToEvenTest, ExactHalvesGoToTheEvenNeighbour) {
  // These halves are exact in binary, so they really are ties. 2.49 and 2.51 are not, and go to
  // the nearest integer; -1.5 goes to -2, the even side, not towards zero.
  const std::pair<double, int> rows[] = {{2.5, 2}, {3.5, 4}, {7.5, 8}, {2.49, 2}, {2.51, 3}, {0.5, 0}, {-1.5, -2}, {4, 4}};
  for (const auto& [value, rounded] : rows) EXPECT_EQ(game::RoundHalfToEven(value), rounded) << value;
}

}  // namespace
