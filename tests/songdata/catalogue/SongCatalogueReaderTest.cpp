// Reading our catalogue file: defaults for absent keys, wrong types, unknown keys, bad ids,
// event data and text that is not JSON.
#include <gtest/gtest.h>

#include "songdata/catalogue/SongCatalogueReader.h"
#include "support/LogCapture.h"

namespace {

using game::SongCatalogueReader;
using game::SongData;

// The name "test" is what the messages carry, as in "song catalogue test: not", which the log
// checks below search for.
SongData Read(const std::string& text) { return SongCatalogueReader::Read(text, "test"); }

TEST(SongCatalogueReaderTest, AbsentKeysTakeTheTableDefaults) {
  // The id is the one key given, so each value below comes from a default. Most flags start as
  // true and the speeds and weeks as 1, which means an omitted key is not the same as false or
  // zero.
  const SongData data = Read(R"({"listSong": [{"id": "bare"}]})");
  ASSERT_EQ(data.listSong.size(), 1u);
  const game::Song& s = *data.listSong[0];
  EXPECT_TRUE(s.songName.empty());
  EXPECT_TRUE(s.fileId.empty());
  EXPECT_TRUE(s.hasVocal);
  EXPECT_TRUE(s.isIncludeInBuild);
  EXPECT_TRUE(s.isSelectBackground);
  EXPECT_TRUE(s.hasNoteUpMode);
  EXPECT_TRUE(s.hasSongData);
  EXPECT_FALSE(s.IsOnline);
  EXPECT_FALSE(s.isFreePlayOnly);
  EXPECT_FLOAT_EQ(s.speedMultipleEasy, 1);
  EXPECT_FLOAT_EQ(s.speedMultiple, 1);
  EXPECT_FLOAT_EQ(s.speedMultipleHard, 1);
  EXPECT_EQ(s.week, 1);
  EXPECT_EQ(s.authoredWeek(), 1);
  EXPECT_EQ(s.costAds, 0);
  EXPECT_FALSE(data.eventData.has_value());
  EXPECT_TRUE(data.listNewSongsID.empty());
}

TEST(SongCatalogueReaderTest, ReadsEveryKindOfFieldInFileOrder) {
  const SongData data = Read(R"({"listSong": [
      {"id": "b", "songName": "Bee", "week": 3, "speedMultipleHard": 1.5, "hasVocal": false,
       "isIncludeInBuild": false, "weekId": "week3", "costAds": 2, "IsOnline": true, "endTime": 80,
       "myCharacterIcon": null},
      {"id": "a", "week": 0.0}],
    "listNewSongsID": ["a"]})");
  ASSERT_EQ(data.listSong.size(), 2u);
  EXPECT_EQ(data.listSong[0]->id, "b") << "the file's order, not sorted";
  EXPECT_EQ(data.listSong[0]->songName, "Bee");
  EXPECT_EQ(data.listSong[0]->week, 3);
  EXPECT_EQ(data.listSong[0]->authoredWeek(), 3);
  EXPECT_FLOAT_EQ(data.listSong[0]->speedMultipleHard, 1.5f);
  EXPECT_FALSE(data.listSong[0]->hasVocal);
  EXPECT_FALSE(data.listSong[0]->isIncludeInBuild);
  EXPECT_EQ(data.listSong[0]->weekId, "week3");
  EXPECT_EQ(data.listSong[0]->costAds, 2);
  EXPECT_TRUE(data.listSong[0]->IsOnline);
  EXPECT_FLOAT_EQ(data.listSong[0]->endTime, 80);
  EXPECT_TRUE(data.listSong[0]->myCharacterIcon.empty()) << "null text reads as empty";
  EXPECT_EQ(data.listSong[1]->week, 0) << "a whole float counts as an integer";
  EXPECT_EQ(data.listNewSongsID, std::vector<std::string>{"a"});
}

TEST(SongCatalogueReaderTest, WrongTypesKeepTheDefaultWarnOncePerFieldAndKeepTheSong) {
  testsupport::LogCapture log;
  const SongData data = Read(R"({"listSong": [
      {"id": "s", "week": "two", "hasVocal": 0, "speedMultiple": "fast", "songName": 12, "costAds": 1.5},
      {"id": "t", "mysteryField": [1, 2], "anotherOne": {"x": 1}}]})");
  ASSERT_EQ(data.listSong.size(), 2u);
  const game::Song& s = *data.listSong[0];
  EXPECT_EQ(s.week, 1);
  EXPECT_TRUE(s.hasVocal);
  EXPECT_FLOAT_EQ(s.speedMultiple, 1);
  EXPECT_TRUE(s.songName.empty());
  EXPECT_EQ(s.costAds, 0) << "1.5 is no whole number";
  // Each message names the song by its index in the file and the field in quotes, so a bad entry
  // can be found even if its id is no help.
  for (const char* field : {"'week'", "'hasVocal'", "'speedMultiple'", "'songName'", "'costAds'"})
    EXPECT_TRUE(log.Contains(std::string("song 0 field ") + field)) << field;
  EXPECT_FALSE(log.Contains("mysteryField")) << "unknown keys are ignored without a word";
  EXPECT_FALSE(log.Contains("song 1")) << "the second song is clean";
}

TEST(SongCatalogueReaderTest, BadIdsAreSkippedWithTheirIndex) {
  struct Case {
    const char* what;
    const char* song;  // one entry, read after a good first song
  };
  const Case cases[] = {
      {"empty id", R"({"id": ""})"},
      {"no id", R"({"songName": "x"})"},
      {"id of the wrong type", R"({"id": 5})"},
      {"repeated id", R"({"id": "good"})"},
      {"absolute id", R"({"id": "/etc/passwd"})"},
      {"parent folder in id", R"({"id": "../up"})"},
      {"parent folder in file id", R"({"id": "x", "fileId": "a/../../b"})"},
      {"backslash in week id", R"({"id": "x", "weekId": "week\\3"})"},
      {"control character", R"({"id": "x\u0001y"})"},
      {"absolute week id", R"({"id": "x", "weekId": "/packs"})"},
      {"not an object", R"("just text")"},
  };
  for (const Case& c : cases) {
    testsupport::LogCapture log;
    // The bad entry always has index 1, between two good ones. The result then holds "good" and
    // "after", which shows that one bad entry does not stop the reading and that the first of two
    // equal ids wins.
    const SongData data = Read(std::string(R"({"listSong": [{"id": "good"}, )") + c.song + R"(, {"id": "after"}]})");
    ASSERT_EQ(data.listSong.size(), 2u) << c.what;
    EXPECT_EQ(data.listSong[0]->id, "good") << c.what;
    EXPECT_EQ(data.listSong[1]->id, "after") << c.what;
    EXPECT_TRUE(log.Contains("song 1")) << c.what << ": the warning names the index";
  }
}

TEST(SongCatalogueReaderTest, SafeIdsPass) {
  // Dots and slashes are allowed in themselves; what is refused is a ".." part or a leading slash.
  // The bytes of "Ünïcode" above 0x7f pass too. They are negative where char is signed, so a plain
  // comparison with the space character would wrongly refuse them.
  for (const char* id : {"tutorial", "week-2_b", "pack.v2", "Ünïcode", "a/b"})
    EXPECT_TRUE(SongCatalogueReader::IsSafeId(id)) << id;
  // 0x7f is the delete character, a control character that sits above the printable ASCII range
  // and so needs its own check.
  for (const char* id : {"..", "/x", "a\\b", "a\tb", "x\x7f"}) EXPECT_FALSE(SongCatalogueReader::IsSafeId(id)) << id;
}

TEST(SongCatalogueReaderTest, WholeFileCases) {
  struct Case {
    const char* what;
    const char* text;
    std::size_t songs;
    bool error;
  };
  // The error column is true only where the text as a whole is no JSON object. A listSong of the
  // wrong kind gives an empty list without that error, and a text cut short loses even the song
  // that was complete.
  const Case cases[] = {
      {"empty list", R"({"listSong": [], "eventData": null, "listNewSongsID": []})", 0, false},
      {"no list at all", R"({})", 0, false},
      {"not JSON", "listSong: nope", 0, true},
      {"empty text", "", 0, true},
      {"JSON but not an object", "[1, 2]", 0, true},
      {"list of the wrong kind", R"({"listSong": {"id": "a"}})", 0, false},
      {"cut short", R"({"listSong": [{"id": "a"})", 0, true},
  };
  for (const Case& c : cases) {
    testsupport::LogCapture log;
    const SongData data = Read(c.text);
    EXPECT_EQ(data.listSong.size(), c.songs) << c.what;
    // The search text stops after "not", so it fits both the message for bad JSON and the one for
    // a value that is no object.
    EXPECT_EQ(log.Contains("song catalogue test: not"), c.error) << c.what;
  }
}

TEST(SongCatalogueReaderTest, EventDataBecomesARecord) {
  // Of the four rewards only the first stays: the second is a bare number, the third has the
  // unknown kind 7 and the last has no kind. A bad week setting is treated more mildly, since
  // hardMode 9 becomes normal and the week is kept.
  const SongData data = Read(R"({"listSong": [{"id": "e1", "week": 0}], "eventData": {
      "eventId": "summer", "eventName": "Summer Jam", "unknown": 1,
      "listWeekSetting": [{"index": 0, "weekName": "Beach", "hardMode": 2}, {"index": 1, "hardMode": 9}],
      "listEventReward": [{"weekIndex": 1, "rewardType": 1, "rewardId": "pal", "rewardName": "Pal"}, 4,
                          {"weekIndex": 0, "rewardType": 7, "rewardId": "x"}, {"weekIndex": 0, "rewardId": "y"}]}})");
  ASSERT_TRUE(data.eventData.has_value());
  const game::EventData& e = *data.eventData;
  EXPECT_EQ(e.eventId, "summer");
  EXPECT_EQ(e.eventName, "Summer Jam");
  ASSERT_EQ(e.listWeekSetting.size(), 2u);
  EXPECT_EQ(e.listWeekSetting[0].weekName, "Beach");
  EXPECT_EQ(e.listWeekSetting[0].hardMode, game::DifficultMode::hard);
  EXPECT_EQ(e.listWeekSetting[1].hardMode, game::DifficultMode::normal) << "out of range: normal";
  ASSERT_EQ(e.listEventReward.size(), 1u)
      << "an entry that is not an object, or of an unknown or missing reward kind, is left out";
  EXPECT_EQ(e.listEventReward[0].rewardType, game::EventRewardType::Partner);
  EXPECT_EQ(e.listEventReward[0].rewardId, "pal");
  // The entry gives no number, so this is the default of 1.
  EXPECT_EQ(e.listEventReward[0].number, 1);

  testsupport::LogCapture log;
  // An event id that climbs to a parent folder costs the whole event record, not just the id.
  EXPECT_FALSE(Read(R"({"eventData": {"eventId": "../x"}})").eventData.has_value());
  EXPECT_FALSE(Read(R"({"eventData": "summer"})").eventData.has_value());
  EXPECT_TRUE(log.Contains("eventData is not an object"));
}

}  // namespace
