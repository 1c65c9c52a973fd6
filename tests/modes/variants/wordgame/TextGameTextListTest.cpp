// The word draw, the lay-out of a word over the slots and the letter shuffle.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "engine/core/Random.h"
#include "modes/variants/wordgame/TextGameTextList.h"

namespace game {
namespace {

// Checks the word game's text functions on plain values, without an overlay. DrawText keeps the
// groups whose time fits the limit, picks one by weight and then one of its words, or gives the
// fallback. PlayableWord and ShuffleLetters turn a word into slots and buttons. Random sources
// have fixed seeds, so results repeat from run to run.
TEST(TextGameDraw, GivesTheFallbackOrTheFittingGroup) {
  struct Case {
    const char* name;
    std::vector<TextGameTextList> groups;
    int limit;
    std::string word;
    int seconds;
  };
  // In the equal-time case the group that is too long has weight 100 against 1, so a draw that
  // ignored the limit would almost surely return "NOPE".
  const std::vector<Case> cases{
      {"empty pool", {}, 30, kFallbackWord, kFallbackSeconds},
      {"no group fits", {{20, 1, {"LONG"}}, {15, 5, {"LATE"}}}, 10, kFallbackWord, kFallbackSeconds},
      {"the group's time truncated", {{9.7f, 1, {"TUNE"}}}, 10, "TUNE", 9},
      {"a time equal to the limit fits", {{10, 1, {"BEAT"}}, {11, 100, {"NOPE"}}}, 10, "BEAT", 10},
      {"weight 0 is never drawn", {{5, 0, {"ZERO"}}}, 10, kFallbackWord, kFallbackSeconds},
      {"a drawn group without words", {{5, 1, {}}}, 10, kFallbackWord, kFallbackSeconds},
  };
  for (const Case& c : cases) {
    // A new source for each case keeps its result independent of the cases before it.
    engine::Random random(7);
    const TextGameDraw draw = DrawText(c.groups, c.limit, random);
    EXPECT_EQ(draw.word, c.word) << c.name;
    EXPECT_EQ(draw.timeLimit, c.seconds) << c.name;
  }
}

TEST(TextGameDraw, WeightsOneAndThreeGiveAQuarterAndThreeQuarters) {
  const std::vector<TextGameTextList> groups{{5, 1, {"RARE"}}, {6, 3, {"OFTEN", "USUAL"}}};
  engine::Random random(42);
  std::map<std::string, int> seen;
  constexpr int kDraws = 8000;
  for (int i = 0; i < kDraws; ++i) ++seen[DrawText(groups, 10, random).word];
  // Weight 1 of a total of 4 gives about 2000 of the 8000 draws; the tolerance allows 160 either
  // way.
  EXPECT_NEAR(seen["RARE"] / double(kDraws), 0.25, 0.02);
  EXPECT_NEAR((seen["OFTEN"] + seen["USUAL"]) / double(kDraws), 0.75, 0.02);
  // Words of a group are drawn uniformly.
  EXPECT_NEAR(seen["OFTEN"] / double(seen["OFTEN"] + seen["USUAL"]), 0.5, 0.03);
}

TEST(TextGameLayout, DropsSpacesAndCutsToTheSlots) {
  // Spaces must go before the cut: " RAINY DAY " cut to 8 characters first would leave only
  // "RAINYD".
  const std::vector<std::tuple<std::string, std::size_t, std::string>> cases{
      {"A B", 8, "AB"}, {" RAINY DAY ", 8, "RAINYDAY"}, {"HEADPHONES", 8, "HEADPHON"}, {"TUNE", 2, "TU"}, {"", 8, ""}};
  for (const auto& [word, slots, played] : cases) EXPECT_EQ(PlayableWord(word, slots), played) << word;
}

TEST(TextGameLayout, ShuffleKeepsTheLetters) {
  engine::Random random(3);
  // Only the letters are compared, since a shuffle may return the same order, and must for one
  // letter or none.
  for (const std::string word : {"GROOVE", "A", "", "ABCDEFGH"}) {
    std::string shuffled = ShuffleLetters(word, random), sorted = word;
    std::sort(shuffled.begin(), shuffled.end());
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(shuffled, sorted) << word;
  }
}

}  // namespace
}  // namespace game
