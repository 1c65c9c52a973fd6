#include "frame/views/characters/CharacterConfig.h"

#include <gtest/gtest.h>

#include "support/LogCapture.h"

namespace {

TEST(CharacterConfig, OffsetsOfASongElseTheCommonOnes) {
  const auto config = game::CharacterConfig::FromJson(
      R"({"characterData": [
            {"characterID": "taro", "commonInstOffsets": [1, 2], "songIds": ["pixel-picnic", "glass-skyline"],
             "instOffsets": [{"songId": "glass-skyline", "instOffsets": [5]},
                             {"songId": "glass-skyline", "instOffsets": [9]}]},
            {"characterID": "mira"},
            {"name": "no id"}]})",
      "CharacterConfig");
  ASSERT_EQ(config.characterData.size(), 2u);
  const auto& taro = config.characterData[0];
  EXPECT_EQ(taro.songIds.front(), "pixel-picnic") << "the starter song";
  EXPECT_EQ(taro.GetInstOffsets("glass-skyline"), std::vector<int>{5}) << "the first entry of the song";
  EXPECT_EQ(taro.GetInstOffsets("pixel-picnic"), (std::vector<int>{1, 2}));
  EXPECT_TRUE(config.characterData[1].GetInstOffsets("any").empty()) << "never absent: an empty list";
}

TEST(CharacterConfig, TextThatDoesNotParseGivesAnEmptyConfigAndOneLine) {
  testsupport::LogCapture log;
  EXPECT_TRUE(game::CharacterConfig::FromJson("{oops", "bad-config").characterData.empty());
  EXPECT_TRUE(log.Contains("bad-config"));
}

}  // namespace
