// The map file reader: defaults for absent keys, one warning per bad value, names that could
// leave the resource folder refused, and only non-objects failing.
#include <gtest/gtest.h>

#include "platform/files/TempFolder.h"
#include "songdata/maps/MapFile.h"
#include "support/LogCapture.h"

namespace game {
namespace {

TEST(MapFile, AbsentKeysKeepTheDefaults) {
  auto def = ParseMapFile("{}", "empty");
  ASSERT_TRUE(def.ok());
  const MapFileDef& d = def.value();
  EXPECT_FALSE(d.myPlayer || d.opPlayer || d.partnerPlayer || d.noteMappingData || d.allModLoader);
  EXPECT_EQ(d.hpReduceWhenPressWrong, 1);
  EXPECT_TRUE(d.isAllowChangeCharacter);
  EXPECT_FALSE(d.isAllowSwapPosition);
  EXPECT_TRUE(d.isShowOpNote);
  EXPECT_EQ(d.enemyDamage, 0);
  EXPECT_EQ(d.mapDataConfig, MapDataConfig{});
  EXPECT_TRUE(d.noteDatas.empty());
}

TEST(MapFile, FixtureIsReadWhole) {
  const std::string text = testsupport::Slurp(std::string(TEST_DATA_DIR) + "/songdata/maps/small.json");
  auto def = ParseMapFile(text, "small");
  ASSERT_TRUE(def.ok()) << def.error();
  const MapFileDef& d = def.value();
  EXPECT_EQ(d.stage, "fixture-stage");
  ASSERT_TRUE(d.myPlayer);
  EXPECT_EQ(d.myPlayer->character, "hero");
  EXPECT_FLOAT_EQ(d.myPlayer->position.x, 2);
  EXPECT_FLOAT_EQ(d.myPlayer->scale.x, -1);
  EXPECT_EQ(d.myPlayer->sortingOrder, 11);
  ASSERT_EQ(d.opPlayers.size(), 2u);
  EXPECT_FALSE(d.opPlayers[0].active);
  EXPECT_EQ(d.opPlayers[0].tags, (std::vector<std::string>{"choir", "solo"}));
  EXPECT_EQ(d.listTick, (std::vector<std::string>{"Ticker", "NotYetMade"}));
  EXPECT_EQ(d.noteDatas.size(), 3u);
  ASSERT_TRUE(d.noteMappingData);
  EXPECT_TRUE(d.noteMappingData->isConvertHeroToOpId4_7);
  ASSERT_EQ(d.noteMappingData->list.size(), 1u);
  EXPECT_EQ(d.noteMappingData->list[0].mappingTag, "boom");
  EXPECT_EQ(d.noteMappingData->FindNotePrefab(3, "boom", false, true), "Notes/boom");
  EXPECT_EQ(d.hpReduceWhenPressWrong, -1);
  EXPECT_FLOAT_EQ(d.mapDataConfig.heroDamageReceivedRatioEasy, 0.25f);
  EXPECT_FLOAT_EQ(d.mapDataConfig.maxHealthHard, 40);
  EXPECT_FLOAT_EQ(d.mapDataConfig.minTimeBetweenTwoNoteEasy, 0.2f);  // not in the file
  ASSERT_TRUE(d.allModLoader);
  EXPECT_EQ(d.allModLoader->mapPoolSize, 2);
  ASSERT_EQ(d.allModLoader->listMapId.size(), 2u);
  EXPECT_FLOAT_EQ(d.allModLoader->listMapId[1].time, 30.5f);
  EXPECT_EQ(d.allModLoader->listMapId[1].mapId, "small-night");
}

TEST(MapFile, WrongTypesGiveDefaultsWithOneWarningEach) {
  struct Case {
    const char* json;
    const char* warning;
  };
  const Case cases[] = {
      {R"({"enemyDamage":"lots"})", "\"enemyDamage\" is not a number"},
      {R"({"maxHealth":2.5})", "\"maxHealth\" is not an integer"},
      {R"({"isShowOpNote":1})", "\"isShowOpNote\" is not true or false"},
      {R"({"tapArea":7})", "\"tapArea\" is not a text"},
      {R"({"listTick":"Ticker"})", "\"listTick\" is not a list"},
      {R"({"myPlayer":"hero"})", "\"myPlayer\" is not a character entry"},
      {R"({"myPlayer":{"position":[1,2]}})", "\"myPlayer\" names no character"},
      {R"({"myPlayer":{"character":"hero","position":[1]}})", "\"position\" is not [x, y]"},
      {R"({"mapDataConfig":[1,2]})", "\"mapDataConfig\" is not an object"},
      {R"({"mapDataConfig":{"maxHealthEasy":"x"}})", "\"maxHealthEasy\" is not a number"},
      {R"({"noteMappingData":{"list":[1]}})", "\"list\" holds an entry that is not an object"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    testsupport::LogCapture log;
    auto def = ParseMapFile(c.json, "bad");
    ASSERT_TRUE(def.ok());
    EXPECT_TRUE(log.Contains(c.warning));
    EXPECT_TRUE(log.Contains("Map bad"));
    const MapFileDef& d = def.value();
    EXPECT_EQ(d.enemyDamage, 0);
    EXPECT_EQ(d.maxHealth, 0);
    EXPECT_TRUE(d.isShowOpNote);
    EXPECT_TRUE(d.tapArea.empty());
    EXPECT_TRUE(d.listTick.empty());
    if (d.myPlayer) {  // a bad placement keeps the character where the origin is
      EXPECT_EQ(d.myPlayer->position.x, 0);
      EXPECT_EQ(d.myPlayer->position.y, 0);
    }
    EXPECT_FLOAT_EQ(d.mapDataConfig.maxHealthEasy, -1);
  }
}

TEST(MapFile, NumbersPastTheirTypeAreRefusedNotConverted) {
  struct Case {
    const char* json;
    const char* warning;  // "" when the text is refused as a whole (not JSON)
  };
  const Case cases[] = {
      {R"({"enemyDamage":1e300})", "\"enemyDamage\" is out of range"},
      {R"({"enemyDamage":-1e300})", "\"enemyDamage\" is out of range"},
      {R"({"maxHealth":1e30})", "\"maxHealth\" is not an integer"},
      {R"({"maxHealth":-1e30})", "\"maxHealth\" is not an integer"},
      {R"({"maxHealth":10000000000})", "\"maxHealth\" is out of range"},
      {R"({"maxHealth":-10000000000})", "\"maxHealth\" is out of range"},
      {R"({"maxHealth":18446744073709551615})", "\"maxHealth\" is out of range"},
      {R"({"mapDataConfig":{"maxHealthEasy":1e300}})", "\"maxHealthEasy\""},
      {R"({"myPlayer":{"character":"hero","position":[1e300,0]}})", "\"position\" is not [x, y]"},
      {R"({"myPlayer":{"character":"hero","position":[0,-1e300]}})", "\"position\" is not [x, y]"},
      {R"({"enemyDamage":NaN})", ""},
      {R"({"enemyDamage":Infinity})", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    testsupport::LogCapture log;
    auto def = ParseMapFile(c.json, "big");
    if (!*c.warning) {
      EXPECT_FALSE(def.ok());
      continue;
    }
    ASSERT_TRUE(def.ok()) << def.error();
    EXPECT_TRUE(log.Contains(c.warning));
    EXPECT_EQ(def.value().enemyDamage, 0);
    EXPECT_EQ(def.value().maxHealth, 0);
    EXPECT_FLOAT_EQ(def.value().mapDataConfig.maxHealthEasy, -1);
  }
  auto fits = ParseMapFile(R"({"enemyDamage":1e30,"maxHealth":-2147483648})", "fits");
  ASSERT_TRUE(fits.ok());
  EXPECT_FLOAT_EQ(fits.value().enemyDamage, 1e30f);
  EXPECT_EQ(fits.value().maxHealth, -2147483648);
}

TEST(MapFile, NamesThatLeaveTheResourceFolderAreRefused) {
  for (const char* name : {"../x", "/etc/x", "a/../../b", "a\\b", ".."}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(IsSafeResourceName(name));
    testsupport::LogCapture log;
    const std::string text = std::string(R"({"tapArea":")") + (std::string(name) == "a\\b" ? "a\\\\b" : name) +
                             R"(","noteDatas":["Level/a",")" + (std::string(name) == "a\\b" ? "a\\\\b" : name) +
                             R"("],"myPlayer":{"character":")" + (std::string(name) == "a\\b" ? "a\\\\b" : name) +
                             "\"}}";
    auto def = ParseMapFile(text, "unsafe");
    ASSERT_TRUE(def.ok()) << def.error();
    EXPECT_TRUE(def.value().tapArea.empty());
    EXPECT_EQ(def.value().noteDatas, (std::vector<std::string>{"Level/a", ""}));  // the position is kept
    EXPECT_FALSE(def.value().myPlayer);
    EXPECT_TRUE(log.Contains("is not a plain resource name"));
  }
  for (const char* name : {"maps/x", "Level/a-hard", "a..b", "Characters/rico"}) EXPECT_TRUE(IsSafeResourceName(name));
}

TEST(MapFile, OnlyTextThatIsNotAnObjectFails) {
  for (const char* text : {"", "[1,2]", "{\"stage\":", "\"map\""}) {
    SCOPED_TRACE(text);
    auto def = ParseMapFile(text, "broken");
    ASSERT_FALSE(def.ok());
    EXPECT_NE(def.error().find("map broken"), std::string::npos);
  }
}

}  // namespace
}  // namespace game
