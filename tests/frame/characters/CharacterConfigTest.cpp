/*
 * Checks the per-character settings read from JSON, above all how a song's instrument offsets are
 * looked up with the common ones as a fallback. Bad text and a missing file must both end in an
 * empty config and a log line, not an error for the caller. The last test loads the built config
 * and compares it with the collection from the same assets folder, and is skipped when either file
 * is absent.
 */
#include "frame/views/characters/CharacterConfig.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "frame/views/characters/CharacterResource.h"
#include "support/LogCapture.h"
#include "engine/core/BuildPaths.h"

namespace {

namespace fs = std::filesystem;

TEST(CharacterConfig, OffsetsOfASongElseTheCommonOnes) {
  const auto config = game::CharacterConfig::FromJson(
      R"({"characterData": [
            {"characterID": "taro", "commonInstOffsets": [1, 2], "songIds": ["pixel-picnic", "glass-skyline"],
             "instOffsets": [{"songId": "glass-skyline", "instOffsets": [5]},
                             {"songId": "glass-skyline", "instOffsets": [9]}]},
            {"characterID": "mira"},
            {"name": "no id"}]})",
      "CharacterConfig");
  // Three entries go in and two come out: the one without a characterID is dropped.
  ASSERT_EQ(config.characterData.size(), 2u);
  const auto& taro = config.characterData[0];
  EXPECT_EQ(taro.songIds.front(), "pixel-picnic") << "the starter song";
  EXPECT_EQ(taro.GetInstOffsets("glass-skyline"), std::vector<int>{5}) << "the first entry of the song";
  // pixel-picnic has no entry of its own under instOffsets, so the common offsets 1 and 2 are
  // returned.
  EXPECT_EQ(taro.GetInstOffsets("pixel-picnic"), (std::vector<int>{1, 2}));
  EXPECT_TRUE(config.characterData[1].GetInstOffsets("any").empty()) << "never absent: an empty list";
}

TEST(CharacterConfig, TextThatDoesNotParseGivesAnEmptyConfigAndOneLine) {
  testsupport::LogCapture log;
  EXPECT_TRUE(game::CharacterConfig::FromJson("{oops", "bad-config").characterData.empty());
  EXPECT_TRUE(log.Contains("bad-config"));
}

TEST(CharacterConfig, AMissingFileGivesAnEmptyConfigAndOneLine) {
  testsupport::LogCapture log;
  EXPECT_TRUE(game::CharacterConfig::Load(fs::temp_directory_path() / "no-such-assets").characterData.empty());
  EXPECT_TRUE(log.Contains("CharacterConfig.json"));
}

// The shipped list: it reads, and every character it lists is one the game knows.
TEST(CharacterConfig, TheShippedListNamesCharactersOfTheCollection) {
  const char* env = std::getenv("TEMPO_CLASH_ASSETS");
  const fs::path assets = env && *env ? env : engine::GeneratedAssetsDir();
  std::ifstream in(assets / "chars" / "collection.json", std::ios::binary);
  // Both files are needed, because the test compares one with the other. The stream is tested as
  // well as the path, so a collection that cannot be opened also skips the test.
  if (!in || !fs::exists(assets / "Data" / "CharacterConfig.json")) GTEST_SKIP() << "generated content not built";
  const std::string collection{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // The collection is parsed here from the same folder the config is loaded from, so both lists
  // belong to one build.
  const auto known = game::ResourceManager::FromCollectionJson(collection, "chars/collection.json");

  testsupport::LogCapture log;
  const auto config = game::CharacterConfig::Load(assets);
  EXPECT_FALSE(log.Contains("CharacterConfig")) << "read without complaint";
  ASSERT_FALSE(config.characterData.empty());
  for (const auto& c : config.characterData) {
    SCOPED_TRACE(c.characterID);
    EXPECT_NE(known.Find(c.characterID), nullptr) << "known to the collection";
    EXPECT_EQ(c.voices.size(), 4u) << "a voice per lane";
    // front() on an empty vector is undefined, so a character without songs is looked up under an
    // empty id instead. The next check then reports the missing song.
    EXPECT_EQ(c.GetInstOffsets(c.songIds.empty() ? "" : c.songIds.front()).size(), 4u);
    EXPECT_FALSE(c.songIds.empty()) << "a starter song";
  }
}

}  // namespace
