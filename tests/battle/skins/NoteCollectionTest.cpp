// The picker's skin list read from notes/collection.json.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "battle/skins/NoteThemeData.h"
#include "support/LogCapture.h"

namespace {

namespace fs = std::filesystem;

// Each test works in a temporary folder named after the process id, so test processes running side
// by side do not share a collection file. The destructor removes the folder, so the next test in
// the same process starts empty.
class NoteCollectionTest : public ::testing::Test {
 protected:
  NoteCollectionTest() : folder(fs::temp_directory_path() / ("note-collection-" + std::to_string(::getpid()))) {
    fs::create_directories(folder / "notes");
  }
  ~NoteCollectionTest() override { fs::remove_all(folder); }
  void Write(const std::string& text) { std::ofstream(folder / "notes" / "collection.json") << text; }
  fs::path folder;
};

TEST_F(NoteCollectionTest, ReadsEntriesInOrderAndSkipsBrokenOnes) {
  // Three of the five entries are unusable: one has no id, one has an id that leaves the folder,
  // and one is not an object. Each is logged once and skipped without ending the read, so
  // block-note after them is still listed.
  Write(R"({"skins": [
    {"id": "gem-note", "atlas": "gem-note.xml", "icon": "icon", "canUnlockByAds": false},
    {"atlas": "nameless.xml"},
    {"id": "../outside"},
    "not an object",
    {"id": "block-note"}]})");
  testsupport::LogCapture logs;
  const auto list = game::ListNoteResourceCollection::Load(folder, nullptr).listNotesThemeData;
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].id, "gem-note");
  EXPECT_FALSE(list[0].canUnlockByAds) << "an event-only skin";
  EXPECT_EQ(list[1].id, "block-note");
  EXPECT_TRUE(list[1].canUnlockByAds) << "true when not given";
  EXPECT_EQ(list[0].iconSprite, nullptr) << "no textures, no icon";
  EXPECT_EQ(logs.Count("entry without a usable id"), 3);
}

TEST_F(NoteCollectionTest, MissingOrBrokenFileGivesAnEmptyList) {
  // The empty text stands for a missing file; the rest are a list of the wrong type, a root that
  // is not an object, and a syntax error.
  for (const char* text : {"", "{\"skins\": 3}", "[1, 2]", "{not json"}) {
    SCOPED_TRACE(text);
    if (*text) Write(text); else fs::remove(folder / "notes" / "collection.json");
    // The capture is created anew for each row, so the expected count of 1 does not add up over
    // the loop.
    testsupport::LogCapture logs;
    EXPECT_TRUE(game::ListNoteResourceCollection::Load(folder, nullptr).listNotesThemeData.empty());
    EXPECT_EQ(logs.Count("is missing or broken"), 1);
  }
}

}  // namespace
