// Score of a press and of a held long note, miss damage, the long-note health gain.
#include <gtest/gtest.h>

#include "NoteFixture.h"

namespace {

using game::BonusState;
using game::BoxBase;
using testsupport::NoteTest;

// Checks the numbers a note reports: score, miss damage and health gain. Each test walks a table,
// sets the host's answers, drives a new note by direct calls and looks for the exact line the host
// recorded. A long note goes through touchedBox, longTouchedBox with the held length, then
// touchEnd, and scores only at the last of these. The recorded calls are cleared for each row, so
// every count starts at zero. The order of the ratings here matches the score columns of the first
// table.
constexpr BonusState kRatings[] = {BonusState::PERFECT, BonusState::GOOD, BonusState::COOL, BonusState::BAD};

TEST_F(NoteTest, ShortNoteScoresTheSpeedBoostTimesBonusDifficultyAndOne) {
  // Bonus 3, 2, 1, 0 by rating and difficulty 1: (B + d + 1) is 5, 4, 3, 2.
  struct Row { float speedFactor; int scores[4]; };
  // Products are cut to whole numbers, not rounded: 0.8 x 2 = 1.6 gives 1, and 1.6 x 3 = 4.8 gives
  // 4.
  const Row rows[] = {
      {0.8f, {4, 3, 2, 1}},
      {1.0f, {5, 4, 3, 2}},
      {1.6f, {8, 6, 4, 3}},
      {2.0f, {10, 8, 6, 4}},
  };
  host->difficulty = 1;
  for (const Row& r : rows) {
    game::GameConfig::speedUpBoostFactor = r.speedFactor;
    // The row with factor 1 runs with the boost off, so it also covers the plain score.
    game::ActiveBoosts::SpeedUp = r.speedFactor != 1.0f;
    for (int i = 0; i < 4; ++i) {
      host->rating = kRatings[i];
      host->calls.clear();
      BoxBase& note = Place(MakeNote(false), 0, 0.5f);
      ASSERT_TRUE(note.touchedBox(0.1f, 0));
      EXPECT_EQ(host->Count("AddScore"), 1);
      EXPECT_EQ(host->Count("AddScore " + std::to_string(r.scores[i])), 1)
          << "speed " << r.speedFactor << " rating " << i;
    }
  }
}

TEST_F(NoteTest, LongNoteScoresItsHeldSegmentsPlusBonusAndDifficulty) {
  game::GameConfig::defaultNoteSize = 1.6f;
  struct Row { float hold; BonusState rating; int difficulty; int score; };
  // The score is the held length over 1.6, rounded up, plus bonus and difficulty, without the
  // extra one of a short note: 5.0 gives 4 + 3 + 1 = 8, and 3.2 gives 2 + 2 + 2 = 6.
  const Row rows[] = {
      {0.0f, BonusState::PERFECT, 1, 4},  // released at once: B + d
      {0.0f, BonusState::BAD, 0, 0},
      {5.0f, BonusState::PERFECT, 1, 8},  // ceil(3.125) = 4
      {3.2f, BonusState::GOOD, 2, 6},     // ceil(2) = 2
  };
  for (const Row& r : rows) {
    host->rating = r.rating;
    host->difficulty = r.difficulty;
    host->calls.clear();
    BoxBase& note = Place(MakeNote(true), 0, 12.0f);
    ASSERT_TRUE(note.touchedBox(0, 0));
    EXPECT_EQ(host->Count("AddScore"), 0) << "a long note scores at its end";
    note.longTouchedBox(r.hold);
    note.touchEnd();
    EXPECT_EQ(host->Count("AddScore " + std::to_string(r.score)), 1) << "hold " << r.hold;
    EXPECT_EQ(note.TotalTouchedNotes(), r.hold > 0 ? static_cast<int>(std::ceil(r.hold / 1.6f)) : 0);
  }
}

TEST_F(NoteTest, MissDamageFollowsTheTuningElseTheHoldSegments) {
  game::GameConfig::defaultNoteSize = 1.6f;
  struct Row { float configured; bool isLong; int damage; };
  const Row rows[] = {
      {0.0f, false, 1}, {0.0f, true, 2},  // 6.4 units: two segments
      {0.5f, false, 0}, {0.5f, true, 0},  // the integer part of the tuning value
      {3.7f, false, 3}, {3.7f, true, 3},
  };
  // Zero means no tuning value. The choice is made before the fraction is cut, so 0.5 deals 0
  // damage instead of falling back to the note's own 1 or 2.
  for (const Row& r : rows) {
    host->missDamage = r.configured;
    host->calls.clear();
    BoxBase& note = Place(MakeNote(r.isLong), 5, r.isLong ? 6.4f : 0.5f, 2);
    note.CheckMissNote();
    EXPECT_EQ(host->Count("MissNote 2 " + std::to_string(r.damage)), 1)
        << r.configured << (r.isLong ? " long" : " short");
  }
}

TEST_F(NoteTest, HeldLongNoteRaisesHealthThroughANegativeDecrease) {
  game::GameConfig::defaultNoteSize = 1.6f;
  // Differs from the host's default 0, so the second number of the recorded line proves that this
  // limit is passed on.
  host->minHpRemain = 4;
  struct Row { float hold; float ratio; bool food; std::string call; };
  const Row rows[] = {
      {8.0f, 1.0f, false, "HealthBarDecrease -2 4"},  // three segments: bonus 2
      {8.0f, 1.5f, false, "HealthBarDecrease -3 4"},
      {8.0f, 1.0f, true, ""},                         // the food mode gives nothing
      {2.0f, 1.0f, false, ""},                        // one segment: no bonus
  };
  // The ratio multiplies the bonus: 2 x 1.5 = 3, sent as a decrease of -3. A row with an empty
  // call expects no health call at all.
  for (const Row& r : rows) {
    host->longNoteRatio = r.ratio;
    host->food = r.food;
    host->calls.clear();
    BoxBase& note = Place(MakeNote(true), 0, 12.0f);
    note.touchedBox(0, 0);
    note.longTouchedBox(r.hold);
    note.touchEnd();
    if (r.call.empty()) {
      EXPECT_EQ(host->Count("HealthBarDecrease"), 0) << r.hold;
    } else {
      EXPECT_EQ(host->Count(r.call), 1) << r.hold << " x " << r.ratio;
    }
  }
}

TEST_F(NoteTest, OpponentLongNoteGivesNeitherScoreNorHealth) {
  BoxBase& note = Place(MakeNote(true), 0, 12.0f, 1, true);
  note.touchedBox(0, 0);
  note.longTouchedBox(8);
  note.touchEnd();
  EXPECT_EQ(host->Count("AddScore"), 0);
  EXPECT_EQ(host->Count("HealthBarDecrease"), 0);
  EXPECT_EQ(host->Count("StopLoopTouchAnime"), 1);
  // The 5 is the animIndex that Place builds as 4 + lane, here for lane 1, and not the lane
  // itself.
  EXPECT_EQ(rival->sung.back(), "SingLongEnd 5");
}

}  // namespace
