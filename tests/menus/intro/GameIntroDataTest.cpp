// Reading the intro list: good entries in order, entries that could never be marked seen
// dropped, times that make no sense read as 0, and files that are missing or broken giving
// no intro with one log line.
#include <gtest/gtest.h>

#include <fstream>

#include "../../platform/files/TempFolder.h"
#include "menus/intro/GameIntroData.h"
#include "support/LogCapture.h"

namespace {

using game::GameIntroDataConfig;

// Seven entries go in and three come out, those at positions 0, 5 and 6. The four between them
// have no usable address: one is empty, one is absent, one is not an object and one is a number. A
// bad time costs only that time, not the entry.
TEST(GameIntroData, EntriesAreReadInOrderAndUnusableOnesDropped) {
  testsupport::LogCapture log;
  const auto config = GameIntroDataConfig::Parse(R"({"listGameIntroData": [
      {"url": "Video/a.mp4", "startTime": 3, "endTime": 9},
      {"url": "", "startTime": 1},
      {"startTime": 1},
      "Video/not-an-object.mp4",
      {"url": 7},
      {"url": "https://example.com/b.webm", "startTime": -4, "endTime": 2.5},
      {"url": "Video/a.mp4", "extra": true}]})",
                                                 "intros.json");
  const auto& list = config.listGameIntroData;
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].url, "Video/a.mp4");
  EXPECT_EQ(list[0].startTime, 3);
  EXPECT_EQ(list[0].endTime, 9);
  EXPECT_EQ(list[1].url, "https://example.com/b.webm");
  EXPECT_EQ(list[1].startTime, 0) << "negative";
  EXPECT_EQ(list[1].endTime, 0) << "not whole";
  EXPECT_EQ(list[2].url, "Video/a.mp4") << "the same address again is kept (it shares the seen flag)";
  EXPECT_EQ(log.Count("has no address; skipped"), 4);
  // Entries are counted from 0, so entry 1 is the one with the empty address. The space after the
  // number keeps 10 and above from matching.
  EXPECT_EQ(log.Count("intros.json entry 1 "), 1);
}

TEST(GameIntroData, AFileThatCannotBeUsedGivesNoIntroAndOneLine) {
  testsupport::TempFolder folder;
  // Each stream is a temporary that closes at the end of its statement, so the text is written out
  // before Load reads it.
  std::ofstream(folder / "broken.json") << R"({"listGameIntroData": [)";
  std::ofstream(folder / "nolist.json") << R"({"intros": []})";
  std::ofstream(folder / "listnotarray.json") << R"({"listGameIntroData": {"url": "Video/a.mp4"}})";
  std::ofstream(folder / "array.json") << R"([{"url": "Video/a.mp4"}])";
  std::filesystem::create_directories(folder / "folder.json");
  for (const char* name : {"missing.json", "broken.json", "nolist.json", "listnotarray.json", "array.json", "folder.json"}) {
    SCOPED_TRACE(name);
    // A fresh capture per name keeps the counts apart: "array.json" is also the tail of
    // "listnotarray.json", whose line would otherwise count again.
    testsupport::LogCapture log;
    EXPECT_TRUE(GameIntroDataConfig::Load(folder / name).listGameIntroData.empty());
    EXPECT_EQ(log.Count("no intro"), 1);
    EXPECT_EQ(log.Count(name), 1);
  }
}

}  // namespace
