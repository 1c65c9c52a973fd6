// The food mode's rules without a scene: the health of a food, the colour match, the song
// pool of the plates, the window a plate plays, a meal's cap and the texts with numbers.
#include <gtest/gtest.h>

#include <set>

#include "battle/music/MusicController.h"
#include "engine/core/GameObject.h"
#include "frame/views/characters/Character.h"
#include "modes/variants/food/FoodArt.h"
#include "modes/variants/food/FoodRules.h"
#include "songdata/chart/LevelData.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace {

using engine::Color;
using game::FoodHealth;

TEST(FoodHealthTest, DifficultyPlusWholeSpeedRatePlusOffset) {
  struct Case {
    int difficulty;
    float rate;
    int expected;
  };
  for (const Case c : {Case{0, 1.0f, 4}, Case{1, 1.0f, 5}, Case{2, 1.0f, 6}, Case{0, 1.5f, 4}, Case{1, 1.5f, 5},
                       Case{2, 1.5f, 6}, Case{0, 2.3f, 5}, Case{1, 2.3f, 6}, Case{2, 2.3f, 7}})
    EXPECT_EQ(FoodHealth(c.difficulty, c.rate, 3), c.expected) << c.difficulty << " at x" << c.rate;
}

// The result is an index into the list, so an empty list answers -1, which no entry can have. The
// target is 0.1 away from green in red and in green, and its alpha of 1 against green's 0 adds
// nothing.
TEST(ClosestColorTest, MatchesByRedGreenBlueOnly) {
  const std::vector<Color> colors = {{1, 0, 0, 1}, {0, 1, 0, 0}, {0, 0, 1, 1}};
  EXPECT_EQ(game::ClosestColor(colors, {0.1f, 0.9f, 0, 1}), 1) << "alpha 0 against 1 is no distance";
  EXPECT_EQ(game::ClosestColor({}, {0, 0, 0, 1}), -1);
}

TEST(ClosestColorTest, TakesTheFirstOfTwoEqualDistancesAndLogsItsLine) {
  // The capture has to exist before the call whose line it reads, and it listens at debug level
  // because the line goes to the debug log.
  testsupport::LogCapture log(engine::Debug(), spdlog::level::debug);
  // Against black, white is the farthest, while entries 1 and 2 are both exactly 0.5 away. The
  // earlier index must win the tie, so a later entry replaces the best one only when it is
  // strictly closer.
  const std::vector<Color> colors = {{1, 1, 1, 1}, {0.5f, 0, 0, 1}, {0, 0.5f, 0, 1}};
  EXPECT_EQ(game::ClosestColor(colors, {0, 0, 0, 1}), 1);
  EXPECT_TRUE(log.Contains("ClosestColor 3 target")) << "count and target";
  EXPECT_TRUE(log.Contains("colordiff 0.5"));
}

class GetFoodTest : public testsupport::EngineTest {
 protected:
  // Red stands first and blue last, so a pick of index 0 and a pick of the last index give
  // different names.
  std::vector<game::Food> foods = {{nullptr, 0, 1, {1, 0, 0, 1}, "red"}, {nullptr, 0, 1, {0, 0, 1, 1}, "blue"}};
  game::Character& Opponent() { return scene().Create("opponent").AddComponent<game::Character>(); }
};

TEST_F(GetFoodTest, CustomBarColourPicksTheClosestElseTheRandomOne) {
  game::Character& op = Opponent();
  op.isCustomHealthBarColor = true;
  op.healthBarColor = {0.1f, 0.1f, 0.8f, 1};
  // This picker fails the test as soon as it is called. It also returns 0, the red food, so a
  // random pick could not pass as the blue one that the bar's colour asks for.
  auto never = [](int) -> int { ADD_FAILURE() << "no random pick for a custom colour"; return 0; };
  EXPECT_EQ(game::GetFood(foods, &op, never)->name, "blue");
  op.isCustomHealthBarColor = false;
  // The bluish bar colour is still set, but with the flag off it must not count. The picker gets
  // the number of foods, 2 here, and returns an index below it: 1 is blue, 0 is red.
  EXPECT_EQ(game::GetFood(foods, &op, [](int n) { return n - 1; })->name, "blue");
  EXPECT_EQ(game::GetFood(foods, &op, [](int) { return 0; })->name, "red");
}

// Either lack is enough for no food: a null opponent with foods at hand, or an empty list with an
// opponent there.
TEST_F(GetFoodTest, NoOpponentOrNoFoodsGivesNone) {
  EXPECT_FALSE(game::GetFood(foods, nullptr, [](int) { return 0; }));
  EXPECT_FALSE(game::GetFood({}, &Opponent(), [](int) { return 0; }));
}

// 95 + 8 would be 103 and is cut to 100, while 15 + 6 = 21 stays under the maximum and is kept
// whole.
TEST(HealthAfterMealTest, StopsAtTheMaximum) {
  EXPECT_EQ(game::HealthAfterMeal(95, 8, 100), 100);
  EXPECT_EQ(game::HealthAfterMeal(15, 6, 100), 21);
}

// Makes new song objects on each call, with only the id and the online flag set.
std::vector<game::SongPtr> Songs(std::initializer_list<const char*> ids, bool online = false) {
  std::vector<game::SongPtr> songs;
  for (const char* id : ids) {
    auto s = std::make_shared<game::Song>();
    s->id = id;
    s->IsOnline = online;
    songs.push_back(s);
  }
  return songs;
}

TEST(FoodSongPoolTest, EverySongOnceBeforeARefillAndOnlyOfflineSongs) {
  std::vector<game::SongPtr> catalogue = Songs({"a", "b", "c"});
  for (const auto& s : Songs({"web"}, true)) catalogue.push_back(s);
  int refills = 0;
  // The source returns its list by value, so the pool can use up its own list while the catalogue
  // keeps its songs.
  game::FoodSongPool pool([&] {
    ++refills;
    return catalogue;
  });
  std::set<std::string> first;
  // With 3, 2 and 1 songs left, n / 2 picks index 1, 1 and 0. Three picks can fill the set with
  // three ids only if each picked song leaves the pool and the online one never enters it.
  for (int i = 0; i < 3; ++i) first.insert(pool.Pick([](int n) { return n / 2; })->id);
  EXPECT_EQ(first, (std::set<std::string>{"a", "b", "c"}));
  EXPECT_EQ(refills, 1) << "refilled only when empty";
  // The fourth pick finds the pool empty, so it refills it with the three offline songs and takes
  // one, which leaves two.
  EXPECT_TRUE(pool.Pick([](int) { return 0; }));
  EXPECT_EQ(refills, 2);
  EXPECT_EQ(pool.size(), 2u);
}

TEST(FoodSongPoolTest, GivesACopyAndNothingFromAnEmptyCatalogue) {
  const std::vector<game::SongPtr> catalogue = Songs({"a"});
  game::FoodSongPool pool([&] { return catalogue; });
  game::SongPtr copy = pool.Pick([](int) { return 0; });
  ASSERT_TRUE(copy);
  EXPECT_NE(copy.get(), catalogue[0].get());
  copy->startTime = 12;
  EXPECT_EQ(catalogue[0]->startTime, 0) << "a window set on the copy stays on the plate";
  // A catalogue with nothing but online songs leaves the pool empty even after a refill, and the
  // pick is then null.
  game::FoodSongPool empty([] { return Songs({"web"}, true); });
  EXPECT_FALSE(empty.Pick([](int) { return 0; }));
}

class SongWindowTest : public testsupport::EngineTest {
 protected:
  /// Notes as (start, player's part).
  game::MusicController& Music(const std::vector<std::pair<float, bool>>& notes) {
    // Each call builds its own object, so the notes of one case never mix with those of the next.
    engine::GameObject& o = scene().Create("music");
    auto& data = o.AddComponent<game::LevelData>();
    for (auto [start, player] : notes) {
      game::BoxBaseData n;
      n.start_time = start;
      n.mustHitSection = player;
      data.boxes.push_back(n);
    }
    auto& music = o.AddComponent<game::MusicController>();
    music.levelData = &data;
    return music;
  }
};

TEST_F(SongWindowTest, SnapsBothEndsToAChangeOfTurn) {
  struct Case {
    const char* what;
    std::vector<std::pair<float, bool>> notes;
    double length, from;
    double start, end;
  };
  const std::vector<Case> cases = {
      {"start after the player's note, end likewise", {{10, false}, {12, true}, {14, true}, {16, false}, {47, true},
                                                         {49, false}}, 120, 11, 16, 49},
      {"the end never passes the clip", {{5, true}, {8, false}, {39, false}, {41, true}}, 40, 0, 8, 40},
      {"no turn change: the drawn times stay", {{5, true}, {6, true}, {7, true}}, 120, 2, 2, 32},
      {"a clip shorter than the window starts at 0", {{5, true}, {6, true}}, 20, 0, 0, 20},
  };
  for (const Case& c : cases) {
    // The window is 30 seconds long and c.from is the drawn start. Drawn at 11, the first case
    // passes the player's notes at 12 and 14 and starts at the opponent's at 16. Its end falls on
    // 49, the opponent's note after the player's at 47.
    const game::SongWindow w = game::PickSongWindow(Music(c.notes), c.length, 30, c.from);
    EXPECT_DOUBLE_EQ(w.start, c.start) << c.what;
    EXPECT_DOUBLE_EQ(w.end, c.end) << c.what;
  }
}

TEST(SongWindowStartTest, NeverInTheLastWindowOfTheClip) {
  EXPECT_DOUBLE_EQ(game::LatestWindowStart(120, 30), 90);
  // 20 - 30 would be negative, so a clip shorter than the window starts at 0, as does one of
  // length 0.
  EXPECT_DOUBLE_EQ(game::LatestWindowStart(20, 30), 0);
  EXPECT_DOUBLE_EQ(game::LatestWindowStart(0, 30), 0);
}

TEST(FoodTextsTest, NumbersAreGroupedByThousands) {
  EXPECT_EQ(game::FoodInfoLine("Tin Roof", 1.5f, 12345, 3, 97.5f),
            "Tin Roof | Speed:x1.5\n Score:12,345 | Misses:3 | Accuracy:97.5%");
  EXPECT_EQ(game::FoodDiskLine(4, 1200), "\nDisk:4 - <color=#FBEF73>Best : 1,200</color>");
  EXPECT_EQ(game::FoodScoreLine(1234567, 1234567), "\nScore:1,234,567 - <color=#FBEF73>High score: 1,234,567</color>");
}

TEST(FoodListTest, ReadsEntriesAndSkipsBadOnes) {
  // The second entry has no "food" and is dropped. The third has no weight and a colour that
  // cannot be read, yet it stays in the list.
  const game::FoodList list = game::FoodArt::ParseFoodList(
      R"({"foods": [{"food": "food_pizza", "weight": 2, "color": "#FF0000"}, {"weight": 1}, {"food": "food_taco",
          "color": "blue"}]})");
  ASSERT_EQ(list.list.size(), 2u);
  EXPECT_EQ(list.list[0].name, "food_pizza");
  EXPECT_EQ(list.list[0].weight, 2);
  EXPECT_EQ(list.list[0].color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(list.list[1].color, Color::white()) << "an unreadable colour";
  // Text that is not JSON gives an empty list instead of an exception.
  EXPECT_TRUE(game::FoodArt::ParseFoodList("not json").list.empty());
}

}  // namespace
