// The controller's score rules: the bonus run, the guards on health loss, misses and wrong
// presses, the difficulty values with their fallbacks, the opponent's damage and the
// maximum health the bar starts from.
#include <gtest/gtest.h>

#include <limits>

#include "LoopFixture.h"
#include "battle/health/HealthBar.h"
#include "battle/notes/BoxBase.h"
#include "frame/views/Boosts.h"
#include "songdata/maps/MapData.h"

namespace {

using game::BonusState;

/// A manager with no items: no protection, no boost, every press missed.
class NoLuck : public game::LuckyItemManagerView {
 public:
  bool GenerateLuckyItem(game::LuckyItemType) override { return false; }
  bool IsNotLoseHpWhenMissNote() const override { return false; }
  bool IsNotLoseHpWhenTouchWrong() const override { return false; }
  float GetScoreBoost() const override { return 1.0f; }
  bool HandleTouch(engine::Vec2, bool) override { return false; }
};

// Adds switchable guards to NoLuck, so one instance can serve a whole table of cases; with both
// flags false it protects from nothing.
class ProtectingLuck : public NoLuck {
 public:
  bool missProtect = false, wrongProtect = false;
  int starItems = 0;
  bool IsNotLoseHpWhenMissNote() const override { return missProtect; }
  bool IsNotLoseHpWhenTouchWrong() const override { return wrongProtect; }
  bool GenerateLuckyItem(game::LuckyItemType) override { return ++starItems > 0; }
};

// Connects a MapData and a HealthBar to the controller, since damage passes from the controller to
// the bar and some limits come from the map. The scene's objects hold both components; the
// pointers here only refer to them.
class ScoreTest : public looptest::LoopTest {
 protected:
  ScoreTest() {
    auto& mapObject = scene().Create("Map");
    map = &mapObject.AddComponent<game::MapData>();
    gc->mapData = map;
    bar = &scene().Create("Bar").AddComponent<game::HealthBar>();
    gc->healthBar = bar;
    // Tests that check the current health set it themselves or call Reset again, so they do not
    // rely on the value left here.
    bar->Reset({30, {}, {}}, 0);
  }
  // These are statics shared by every test in the process. A leftover ins would still point at a
  // component of this test's scene.
  ~ScoreTest() override {
    game::GameController::notDie = false;
    game::ActiveBoosts::Reset();
    game::LuckyItemManagerView::ins = nullptr;
  }
  game::MapData* map;
  game::HealthBar* bar;
};

// The bonus is the length of the perfect run plus 2: 3 for the first, 12 for the tenth.
// CountRating has to come first, because the bonus is read from the run it has just extended. A
// miss ends the run but not the total, so the eleventh perfect earns 3 again while perfectCount
// reads 11.
TEST_F(ScoreTest, PerfectBonusGrowsWithTheRunAndAMissStartsItAgain) {
  std::vector<int> bonuses;
  for (int i = 0; i < 10; ++i) {
    gc->CountRating(BonusState::PERFECT);
    bonuses.push_back(gc->GetScoreTouchedBonus(BonusState::PERFECT));
  }
  EXPECT_EQ(bonuses, (std::vector<int>{3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
  gc->MissNote(0, 1);
  gc->CountRating(BonusState::PERFECT);
  EXPECT_EQ(gc->GetScoreTouchedBonus(BonusState::PERFECT), 3);
  EXPECT_EQ(gc->perfectCount, 11);
  EXPECT_EQ(gc->playSession().perfectCount, 11) << "the play record follows the counters";
  EXPECT_EQ(gc->playSession().missCount, 1);
}

TEST_F(ScoreTest, AddScoreTruncatesTheLuckyBoost) {
  gc->AddScore(7);
  EXPECT_EQ(gc->score, 7);
  struct Boost : NoLuck {
    float GetScoreBoost() const override { return 1.5f; }
  };
  // Installed only after the first AddScore, so the 7 stays unboosted. The boost applies to the
  // points being added and not to the total: 7 + 7 = 14.
  game::LuckyItemManagerView::ins = &scene().Create("Luck").AddComponent<Boost>();
  gc->AddScore(5);  // 7.5 -> 7
  EXPECT_EQ(gc->score, 14);
  EXPECT_EQ(gc->playSession().score, 14);
}

// A guard on health does not stop the miss from being counted or the hit run from being reset.
// Ghost tap differs: the press then costs nothing and leaves both counters alone.
TEST_F(ScoreTest, GuardsKeepHealthWhileMissesAreStillCounted) {
  auto& luck = scene().Create("Luck").AddComponent<ProtectingLuck>();
  struct Row {
    const char* what;
    bool notDie, unDying, missProtect, ghostTap;
    bool wrongPress;      // a wrong press instead of a missed note
    bool healthKept;
    bool counted;         // missCount and the reset of hitCount
  };
  const Row rows[] = {
      {"plain miss", false, false, false, false, false, false, true},
      {"notDie", true, false, false, false, false, true, true},
      {"after a revive", false, true, false, false, false, true, true},
      {"lucky protection", false, false, true, false, false, true, true},
      {"plain wrong press", false, false, false, false, true, false, true},
      {"wrong press after a revive", false, true, false, false, true, true, true},
      {"ghost tap", false, false, false, true, true, true, false},
  };
  game::LuckyItemManagerView::ins = &luck;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    // Health, both counters and all the guards are set again for each row, so the rows can be
    // reordered or extended freely.
    bar->SetPlayerHealth(20);
    gc->missCount = 0;
    gc->hitCount = 4;
    game::GameController::notDie = r.notDie;
    // A point in time, not a flag: 1000 lies ahead of the test's clock and keeps the guard on, 0
    // turns it off.
    gc->unDyingUntil = r.unDying ? 1000.0f : 0.0f;
    luck.missProtect = r.missProtect;
    game::ActiveBoosts::GhostTap = r.ghostTap;
    // Equal to the damage passed to MissNote below, so an unguarded row ends at 20 - 3 = 17
    // whichever call it makes.
    gc->damageReceivedWhenPressWrongNote = 3;
    if (r.wrongPress) gc->MissPressButton(1, false);
    else gc->MissNote(1, 3);
    EXPECT_EQ(bar->currentHealth, r.healthKept ? 20 : 17);
    EXPECT_EQ(gc->missCount, r.counted ? 1 : 0);
    EXPECT_EQ(gc->hitCount, r.counted ? 0 : 4);
  }
  game::GameController::notDie = false;
  game::ActiveBoosts::GhostTap = false;
  luck.wrongProtect = true;  // the lucky item against wrong presses: not counted at all
  // With notDie, ghost tap and the revive guard all off, the lucky item is the only thing that can
  // keep missCount at 0.
  gc->unDyingUntil = 0;
  gc->missCount = 0;
  gc->MissPressButton(2, false);
  EXPECT_EQ(gc->missCount, 0);
}

// 2.9 costs 2 points, so 20 becomes 18; rounding would give 17. The cause always names the latest
// loss, so the later miss replaces the wrong press.
TEST_F(ScoreTest, WrongPressRecordsItsLaneAndCause) {
  gc->damageReceivedWhenPressWrongNote = 2.9f;
  bar->SetPlayerHealth(20);
  gc->MissPressButton(3, false);
  EXPECT_EQ(gc->wrongTouchedLane, 3);
  EXPECT_EQ(gc->preGameOverReason, game::GameController::LossCause::WRONG_NOTE);
  EXPECT_EQ(bar->currentHealth, 18) << "the damage is truncated";
  gc->MissNote(0, 1);
  EXPECT_EQ(gc->preGameOverReason, game::GameController::LossCause::MISS_NOTE);
}

// Listeners of a miss or wrong tap (the tutorial among them) see the health already changed.
TEST_F(ScoreTest, MissOrWrongTapListenersRunAfterTheHealthChange) {
  // Health is sampled inside the callback: 20 - 3 = 17, then 17 - 2 = 15. Listeners called before
  // the change would have recorded 20 and 17. Neither call has a note object to pass on, hence the
  // null box.
  std::vector<float> seen;
  auto connection = gc->onMissOrWrongTapBox.Subscribe([&](game::BoxBase* box) {
    EXPECT_EQ(box, nullptr);
    seen.push_back(bar->currentHealth);
  });
  bar->SetPlayerHealth(20);
  gc->MissNote(0, 3);
  gc->damageReceivedWhenPressWrongNote = 2;
  gc->MissPressButton(1, false);
  EXPECT_EQ(seen, (std::vector<float>{17, 15}));
}

// A value of -1 counts as unset. Wrong-press damage is looked for in the difficulty's own value,
// then in the map's, then in missDamage; miss damage goes straight from the difficulty's value to
// missDamage.
TEST_F(ScoreTest, DifficultyValuesFallBack) {
  struct Row {
    float miss, wrong;
    int mapWrong;
    int remoteMiss;
    float expectedMiss, expectedWrong;
  };
  const Row rows[] = {
      {-1, 4, 1, 2, 2, 4},   // miss unset: "HDCSAM"
      {3, -1, 5, 2, 3, 5},   // wrong unset: the map's value
      {3, -1, -1, 6, 3, 6},  // both unset: "HDCSAM"
  };
  // missDamage is static, so it is saved here and put back after the loop for the tests that
  // follow.
  const int saved = game::GameConfig::missDamage;
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.miss << " " << r.wrong << " " << r.mapWrong);
    game::GameConfig::missDamage = r.remoteMiss;
    map->mapDataConfig.damageReceivedWhenMissNoteHard = r.miss;
    map->mapDataConfig.damageReceivedWhenPressWrongNoteHard = r.wrong;
    map->hpReduceWhenPressWrong = r.mapWrong;
    // Has to run after the fields are filled, since it picks the values of the given difficulty;
    // hard reads the two Hard fields.
    gc->ApplyDifficultyConfig(game::DifficultMode::hard);
    EXPECT_FLOAT_EQ(gc->damageReceivedWhenMissNote(), r.expectedMiss);
    EXPECT_FLOAT_EQ(gc->damageReceivedWhenPressWrongNote, r.expectedWrong);
  }
  game::GameConfig::missDamage = saved;
}

// With 5 damage, 12 would fall to 7 but stops at the floor of 10. Health already under the floor
// is neither reduced nor lifted, so 8 stays 8. With a floor of 0, 3 ends at 0 rather than -2 and
// onDie fires once.
TEST_F(ScoreTest, OpponentDamageStopsAtTheMapsFloor) {
  auto& noteObject = scene().Create("Note");
  auto& note = noteObject.AddComponent<game::BoxBase>();
  note.isOpponent = true;
  map->enemyDamage = 5;
  // A ratio of 1 leaves the map's damage of 5 unscaled.
  gc->heroDamageReceivedRatio = 1;
  struct Row {
    float start;
    int floor;
    float expected;
    int deaths;
  };
  const Row rows[] = {{12, 10, 10, 0}, {8, 10, 8, 0}, {3, 0, 0, 1}};
  int deaths = 0;
  engine::Connection died = bar->onDie.Subscribe([&] { ++deaths; });
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "from " << r.start << " floor " << r.floor);
    deaths = 0;
    bar->SetPlayerHealth(r.start);
    map->minHPRemainWhenEnemyDamage = r.floor;
    gc->HandleTouchSuccessNote(note);
    EXPECT_FLOAT_EQ(bar->currentHealth, r.expected);
    EXPECT_EQ(deaths, r.deaths);
  }
  note.isOpponent = false;  // a player's hit gives one back
  bar->SetPlayerHealth(10);
  gc->HandleTouchSuccessNote(note);
  EXPECT_FLOAT_EQ(bar->currentHealth, 11);
}

// Subtracting NaN would make the health NaN, after which every comparison with it is false; such
// damage has to be dropped before the subtraction.
TEST_F(ScoreTest, NonFiniteDamageIsIgnored) {
  bar->SetPlayerHealth(20);
  gc->DecreaseHP(std::numeric_limits<float>::quiet_NaN(), 0);
  gc->DecreaseHP(std::numeric_limits<float>::infinity(), 0);
  EXPECT_EQ(bar->currentHealth, 20);
}

// The controller's 40 wins over the map's 20; -1 falls back to the map, and a map value of 0 falls
// back again, to 30. The boost then doubles the result, 20 to 40.
TEST_F(ScoreTest, HealthMaximumFromControllerMapOrRemoteDoubledByTheBoost) {
  struct Row {
    float controllerMax;
    int mapMax;
    bool boost;
    float expected;
  };
  const Row rows[] = {{40, 20, false, 40}, {-1, 20, false, 20}, {-1, 0, false, 30}, {-1, 20, true, 40}};
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.controllerMax << " " << r.mapMax << " " << r.boost);
    map->mapDataConfig.maxHealthNormal = r.controllerMax;
    map->maxHealth = r.mapMax;
    game::ActiveBoosts::Health = r.boost;
    // Carries the maximum for this difficulty into gc->maxHealth, which the Reset below reads, so
    // the two calls cannot be swapped.
    gc->ApplyDifficultyConfig(game::DifficultMode::normal);
    bar->Reset({map->maxHealth, {}, {}}, gc->maxHealth);
    EXPECT_FLOAT_EQ(bar->MAX_HEALTH, r.expected);
    EXPECT_FLOAT_EQ(bar->currentHealth, r.expected / 2) << "the song starts at half";
  }
}

// One note of each rating and one miss give an accuracy of 50. The perfect percentage is measured
// against passed player notes: with none it is 0 instead of a division by zero, and with one
// perfect for one passed note it is 100. An opponent's note raises only numBoxPassed.
TEST_F(ScoreTest, AccuracyAndTopPercentFromTheCounters) {
  for (BonusState s : {BonusState::PERFECT, BonusState::GOOD, BonusState::COOL, BonusState::BAD}) gc->CountRating(s);
  gc->MissNote(0, 0);
  EXPECT_FLOAT_EQ(gc->GetAccuracy(), 50);
  EXPECT_FLOAT_EQ(gc->GetPerfectPercent(), 0) << "no passed player note";
  EXPECT_EQ(gc->GetTopPercent(), 99);
  gc->countBoxPass(true);
  gc->countBoxPass(false);
  EXPECT_EQ(gc->numBoxPassed, 2);
  EXPECT_EQ(gc->numPlayerBoxPassed, 1);
  EXPECT_FLOAT_EQ(gc->GetPerfectPercent(), 100);
}

}  // namespace
