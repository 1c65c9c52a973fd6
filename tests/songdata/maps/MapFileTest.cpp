// The map file reader: defaults for absent keys, one warning per bad value, names that could
// leave the resource folder refused, and only non-objects failing.
#include <gtest/gtest.h>

#include "platform/files/TempFolder.h"
#include "songdata/maps/MapFile.h"
#include "support/LogCapture.h"
#include "support/DataDir.h"

namespace game {
namespace {

// Feeds small JSON texts to ParseMapFile and checks both what it returns and what it logs. The
// second argument is a label that comes back in warnings ("Map bad") and in errors ("map broken"),
// which is how a test ties a message to its own map. The result is tested with ok() before value()
// or error() is read. Where warnings matter, a LogCapture is created before the parse and lives
// for one case, so a message from an earlier case cannot satisfy a later check. The handler
// section tests at the end follow the same pattern, but count warnings as well.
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
  const std::string text = testsupport::Slurp(std::string(testsupport::DataDir()) + "/songdata/maps/small.json");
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
  // "NotYetMade" has to survive parsing. The same fixture yields a single built entry in
  // MapTemplatesTest, so leaving out names without a template is the build's work, not the
  // reader's.
  EXPECT_EQ(d.listTick, (std::vector<std::string>{"Ticker", "NotYetMade"}));
  EXPECT_EQ(d.noteDatas.size(), 3u);
  ASSERT_TRUE(d.noteMappingData);
  EXPECT_TRUE(d.noteMappingData->isConvertHeroToOpId4_7);
  ASSERT_EQ(d.noteMappingData->list.size(), 1u);
  EXPECT_EQ(d.noteMappingData->list[0].mappingTag, "boom");
  EXPECT_EQ(d.noteMappingData->FindNotePrefab(3, "boom", false, true), "Notes/boom");
  // The fixture value has the opposite sign to the default of 1, so a key that went unread would
  // show here.
  EXPECT_EQ(d.hpReduceWhenPressWrong, -1);
  // A mapDataConfig that is present but incomplete is laid over the defaults: the ratio and the
  // maximum come from the file, while the absent minimum time stays at 0.2.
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
  // Values are not coerced towards the wanted type: 2.5 is not cut to 2, the number 1 does not
  // count as true, and a lone text is not wrapped into a list.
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
    // The same defaults are checked after each case, since one bad key must not disturb the
    // others. For the 2.5 case this also proves that maxHealth stayed 0 rather than becoming 2.
    EXPECT_EQ(d.enemyDamage, 0);
    EXPECT_EQ(d.maxHealth, 0);
    EXPECT_TRUE(d.isShowOpNote);
    EXPECT_TRUE(d.tapArea.empty());
    EXPECT_TRUE(d.listTick.empty());
    // Cases without a player skip this block. For "position":[1] it shows the pair is taken whole
    // or not at all: x stays 0 instead of picking up the 1.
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
  // The wording of the warning depends on how the number is written. 1e30 is a floating-point
  // literal, so for maxHealth it is "not an integer", while 10000000000 is an integer too large
  // for the field and is "out of range". 18446744073709551615 is the largest unsigned 64-bit
  // value; read as signed it would wrap to -1 and slip through a range check.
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
    // NaN and Infinity are not JSON, so the whole parse fails and there is no value to inspect;
    // the loop moves on before value() is called.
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
  // The accepted side of the limits: 1e30, refused above for the integer field, is well within a
  // float's range of about 3.4e38, and -2147483648 is the lowest 32-bit integer, so the lower
  // bound itself must pass.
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
    // The C++ literal "a\\b" is the three characters a, backslash, b. Pasted into JSON unchanged,
    // backslash-b would be read as the escape for a backspace and the name under test would be
    // lost, so the backslash is doubled. Wrapping name in std::string makes the comparison look at
    // the characters, not at pointers.
    const std::string text = std::string(R"({"tapArea":")") + (std::string(name) == "a\\b" ? "a\\\\b" : name) +
                             R"(","noteDatas":["Level/a",")" + (std::string(name) == "a\\b" ? "a\\\\b" : name) +
                             R"("],"myPlayer":{"character":")" + (std::string(name) == "a\\b" ? "a\\\\b" : name) +
                             "\"}}";
    auto def = ParseMapFile(text, "unsafe");
    ASSERT_TRUE(def.ok()) << def.error();
    // One bad name has three outcomes: a single field becomes empty, a list entry is blanked in
    // place so that later indices do not shift, and a player loses its entire entry.
    EXPECT_TRUE(def.value().tapArea.empty());
    EXPECT_EQ(def.value().noteDatas, (std::vector<std::string>{"Level/a", ""}));  // the position is kept
    EXPECT_FALSE(def.value().myPlayer);
    EXPECT_TRUE(log.Contains("is not a plain resource name"));
  }
  // Two dots are refused as a path segment of their own, not as characters inside a name, so
  // "a..b" passes while "a/../../b" does not.
  for (const char* name : {"maps/x", "Level/a-hard", "a..b", "Characters/rico"}) EXPECT_TRUE(IsSafeResourceName(name));
}

TEST(MapFile, OnlyTextThatIsNotAnObjectFails) {
  // "[1,2]" and "\"map\"" are valid JSON and still fail, because the top level must be an object;
  // the other two do not parse at all.
  for (const char* text : {"", "[1,2]", "{\"stage\":", "\"map\""}) {
    SCOPED_TRACE(text);
    auto def = ParseMapFile(text, "broken");
    ASSERT_FALSE(def.ok());
    EXPECT_NE(def.error().find("map broken"), std::string::npos);
  }
}

// The stage's event handler section: every item field and its written calls read back as set.
TEST(MapFile, HandlerSectionReadsEveryItemFieldAndItsCalls) {
  // Some values are written differently from how they are read back: startTimes is given as 2,1
  // and comes out sorted, "Screen Shake" with a space becomes Screen_Shake, and eventType may be a
  // name or a number, with 3 giving MISS_NOTE.
  const char* text = R"({"dataEventHandler":{"asset":"Level/extra","eventJsonV2":"Events/extra",
    "isConvertEventV1ToV2":true,"isShakePostion":false,"isShakeRotation":true,"isShakeScale":true,
    "listNoteEvents":[{"eventType":"GENERATE_NOTE","noteID":-2,"noteTag":"echo","eventName":"Lyric",
      "eventData1":"a","eventData2":"b","mappingEventData1":"Caption","mustHitSection":true,
      "triggerType":"Screen Shake","ignoreGenerateNote":true,"delayTime":0.5,"startTimes":[2,1],
      "onTrigger":[{"target":"Caption/Text","message":"Play","argument":{"text":"hi"}},
                   {"message":"SampleEvent","argument":{"object":"stage"}}]},
      {"eventType":3,"noteTag":"ghost"}]}})";
  testsupport::LogCapture log;
  auto def = ParseMapFile(text, "events");
  ASSERT_TRUE(def.ok());
  // The second item sets just two fields, so this also shows that absent item fields take their
  // defaults silently.
  EXPECT_EQ(log.Count("Map events"), 0);
  ASSERT_TRUE(def.value().dataEventHandler);
  const MapEventHandlerDef& h = *def.value().dataEventHandler;
  EXPECT_EQ(h.asset, "Level/extra");
  EXPECT_EQ(h.eventJsonV2, "Events/extra");
  EXPECT_TRUE(h.isConvertEventV1ToV2);
  EXPECT_FALSE(h.isShakePostion);
  EXPECT_TRUE(h.isShakeRotation);
  EXPECT_TRUE(h.isShakeScale);
  ASSERT_EQ(h.listNoteEvents.size(), 2u);
  const game::Zorb::NoteEventItem& item = h.listNoteEvents[0];
  EXPECT_EQ(item.eventType, game::NoteEventType::GENERATE_NOTE);
  EXPECT_EQ(item.noteID, -2);
  EXPECT_EQ(item.noteTag, "echo");
  EXPECT_EQ(item.eventName, "Lyric");
  EXPECT_EQ(item.eventData1, "a");
  EXPECT_EQ(item.eventData2, "b");
  EXPECT_EQ(item.mappingEventData1, "Caption");
  EXPECT_EQ(item.mappingEventData2, "b") << "an absent mapping value copies the event value";
  EXPECT_TRUE(item.mustHitSection);
  EXPECT_EQ(item.triggerType, game::NoteEventAction::Screen_Shake);
  EXPECT_TRUE(item.ignoreGenerateNote);
  EXPECT_FLOAT_EQ(item.delayTime, 0.5f);
  EXPECT_EQ(item.startTimes, (std::vector<float>{1, 2}));
  // The key inside "argument" picks the stored type: "text" gives a string and "object" an
  // ObjectPath. The second call names no target and is kept with an empty one.
  const std::vector<engine::PersistentCall> calls{{"Caption/Text", "Play", std::string("hi")},
                                                  {"", "SampleEvent", engine::ObjectPath{"stage"}}};
  EXPECT_EQ(item.onTrigger.calls(), calls);
  const game::Zorb::NoteEventItem& plain = h.listNoteEvents[1];
  EXPECT_EQ(plain.eventType, game::NoteEventType::MISS_NOTE);
  EXPECT_EQ(plain.noteTag, "ghost");
  EXPECT_EQ(plain.triggerType, game::NoteEventAction::None);
  EXPECT_FLOAT_EQ(plain.delayTime, 0);
  EXPECT_TRUE(plain.onTrigger.empty());
}

// A wrong-typed field of an item is dropped with one warning and the item kept; an item that is
// not an object or has no known type, and a call without a message or with a bad argument,
// are dropped with one warning.
TEST(MapFile, HandlerSectionDropsWhatItCannotRead) {
  struct Case {
    const char* items;
    const char* warning;
    std::size_t itemsKept;
    // Counts the calls on the first surviving item, not across the list.
    std::size_t callsKept;
  };
  const Case cases[] = {
      {R"([{"eventType":"MISS_NOTE","noteTag":7}])", "\"noteTag\" is not a text", 1, 0},
      {R"([{"eventType":"MISS_NOTE","delayTime":"soon"}])", "\"delayTime\" is not a number", 1, 0},
      {R"([{"eventType":"MISS_NOTE","delayTime":-1}])", "\"delayTime\" is negative", 1, 0},
      {R"([{"eventType":"MISS_NOTE","triggerType":"Jump"}])", "\"triggerType\" is not an action name", 1, 0},
      {R"([{"eventType":"MISS_NOTE","startTimes":[1,"x"]}])", "\"startTimes\" holds an entry", 1, 0},
      {R"([5,{"eventType":"MISS_NOTE"}])", "holds an item that is not an object", 1, 0},
      {R"([{"eventType":"LATER"},{"eventType":9},{"noteTag":"x"}])", "without a known \"eventType\"", 0, 0},
      {R"([{"eventType":0,"onTrigger":[{"target":"a"},{"message":"M"}]}])", "a call without a message", 1, 1},
      {R"([{"eventType":0,"onTrigger":[{"message":"M","argument":{"int":1.5}},{"message":"M","argument":{"int":2}}]}])",
       "\"argument\" is not one of", 1, 1},
      {R"([{"eventType":0,"onTrigger":[{"message":"M","argument":{"asset":"../x"}}]}])", "\"argument\" is not one of",
       1, 0},
      {R"([{"eventType":0,"onTrigger":{"message":"M"}}])", "\"onTrigger\" is not a list", 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.items);
    testsupport::LogCapture log;
    // The case supplies just the item list; the closing braces end the handler section and the map
    // object.
    auto def = ParseMapFile(std::string(R"({"dataEventHandler":{"listNoteEvents":)") + c.items + "}}", "bad");
    ASSERT_TRUE(def.ok());
    // Case 6 holds three items without a usable type and warns once for each; the others warn once
    // in total. It is found by its index, so a row inserted above it means changing the 6. The
    // string_view makes this a comparison of text rather than of pointers.
    EXPECT_EQ(log.Count(c.warning), c.items == std::string_view(cases[6].items) ? 3 : 1);
    // The handler section exists even when all of its items were dropped.
    ASSERT_TRUE(def.value().dataEventHandler);
    const auto& items = def.value().dataEventHandler->listNoteEvents;
    ASSERT_EQ(items.size(), c.itemsKept);
    if (!items.empty()) {
      EXPECT_EQ(items[0].onTrigger.calls().size(), c.callsKept);
    }
  }
}

}  // namespace
}  // namespace game
