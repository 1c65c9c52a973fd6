// The save file of whole lists: round trips, shorter saves over longer ones, damaged files,
// refused names, failed writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "frame/storage/BinarySaveFile.h"
#include "platform/files/FaultyFileOps.h"
#include "platform/files/TempFolder.h"
#include "support/LogCapture.h"

namespace {

namespace fs = std::filesystem;
using Ids = std::vector<std::string>;
using testsupport::Slurp;
using testsupport::Spit;

// Works on a real temporary folder, so tests can look at the bytes and file names that SaveObject
// and LoadObject leave behind.
class BinarySaveFileTest : public ::testing::Test {
 protected:
  testsupport::TempFolder dir;
  // Built from dir's path, so it has to be declared after dir.
  game::BinarySaveFile save{dir.path()};
};

TEST_F(BinarySaveFileTest, RoundTripAndDefaultName) {
  // Entries that a simple joined text would lose or split: one with a comma, one outside ASCII and
  // an empty one.
  const Ids ids{"song-1", "with,comma", "ünï", ""};
  ASSERT_TRUE(save.SaveObject(ids, "unlocks").ok());
  EXPECT_TRUE(fs::exists(dir / "unlocks.dat"));
  EXPECT_EQ(save.LoadObject("unlocks"), ids);
  ASSERT_TRUE(save.SaveObject({"x"}).ok());
  EXPECT_TRUE(fs::exists(dir / "gamedata.dat"));
  EXPECT_EQ(save.LoadObject(), (Ids{"x"}));
  ASSERT_TRUE(save.SaveObject({}, "empty").ok());
  // A saved empty list loads as an empty list. That differs from nullopt, which stands for no
  // usable save.
  EXPECT_EQ(save.LoadObject("empty"), Ids{});
}

TEST_F(BinarySaveFileTest, ShortListOverLongListLoadsTheShortOne) {
  ASSERT_TRUE(save.SaveObject({"a-very-long-song-id-1", "a-very-long-song-id-2", "a-very-long-song-id-3"}, "s").ok());
  ASSERT_TRUE(save.SaveObject({"b"}, "s").ok());
  EXPECT_EQ(save.LoadObject("s"), (Ids{"b"}));
  // Comparing the whole file shows that nothing of the longer save is left after the shorter one;
  // leftover bytes would make the JSON unreadable.
  EXPECT_EQ(Slurp(dir / "s.dat"), R"(["b"])");
}

TEST_F(BinarySaveFileTest, MissingOrDamagedFilesLoadAsNoneAndAreMovedAsideWhole) {
  EXPECT_EQ(save.LoadObject("absent"), std::nullopt);
  struct Case {
    const char* name;
    std::string bytes;
  };
  // Damage covers more than broken JSON: the last four entries parse well but are not a flat list
  // of texts, and they are rejected whole. In ["a",2] the good "a" is not salvaged.
  const Case cases[] = {
      {"truncated", R"(["a","b)"},
      {"not JSON", "\x01\x02garbage"},
      {"empty file", ""},
      {"an object", R"({"a":1})"},
      {"a number in the list", R"(["a",2])"},
      {"nested list", R"([["a"]])"},
      {"a text, not a list", R"("a")"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Spit(dir / "bad.dat", c.bytes);
    testsupport::LogCapture log;
    EXPECT_EQ(save.LoadObject("bad"), std::nullopt);
    EXPECT_TRUE(log.Contains((dir / "bad.dat").string())) << "logged with where it was";
    EXPECT_FALSE(fs::exists(dir / "bad.dat")) << "out of the next save's way";
    bool kept = false;  // never deleted: beside it under a "damaged" name, as it was
    // The part after "damaged-" is not fixed here, so the search goes by prefix. The files set
    // aside in earlier cases are still in the folder, which is why the bytes are compared too.
    for (const auto& e : fs::directory_iterator(dir.path()))
      if (e.path().filename().string().starts_with("bad.dat.damaged-") && Slurp(e.path()) == c.bytes) kept = true;
    EXPECT_TRUE(kept);
  }
  ASSERT_TRUE(save.SaveObject({"fresh"}, "bad").ok());
  EXPECT_EQ(save.LoadObject("bad"), (Ids{"fresh"}));
  // A folder in the save's place: moved aside too, so saving works again.
  fs::create_directory(dir / "folder.dat");
  // The folder is named like a save, so loading meets something it cannot read as a file. If it
  // stayed there, the save below could not take its place.
  EXPECT_EQ(save.LoadObject("folder"), std::nullopt);
  ASSERT_TRUE(save.SaveObject({"x"}, "folder").ok());
  EXPECT_EQ(save.LoadObject("folder"), (Ids{"x"}));
}

TEST_F(BinarySaveFileTest, NamesThatAreNotPlainAreRefused) {
  // A name becomes a file name under the save folder, so path steps, slashes, spaces, punctuation
  // such as a semicolon, and control characters are refused for saving and loading alike.
  for (const char* bad : {"../escape", "a/b", "/abs", "..", ".", "a b", "semi;colon", "tab\t", "new\nline"}) {
    SCOPED_TRACE(bad);
    testsupport::LogCapture log;
    EXPECT_FALSE(save.SaveObject({"x"}, bad).ok());
    EXPECT_TRUE(log.Contains("not a plain save name"));
    EXPECT_EQ(save.LoadObject(bad), std::nullopt);
  }
  // One character over the limit, made of letters that are otherwise allowed, so the length is the
  // one reason for the refusal.
  EXPECT_FALSE(save.SaveObject({"x"}, std::string(game::BinarySaveFile::kMaxNameLength + 1, 'a')).ok());
  EXPECT_FALSE(fs::exists(dir.path().parent_path() / "escape.dat"));
  // Dots are allowed inside a name and at its start; just "." and ".." as whole names, listed
  // above, are refused.
  for (const char* good : {"Save_1", "week-2.backup", ".hidden", "A"}) {
    SCOPED_TRACE(good);
    EXPECT_TRUE(save.SaveObject({"x"}, good).ok());
    EXPECT_EQ(save.LoadObject(good), (Ids{"x"}));
  }
}

TEST_F(BinarySaveFileTest, FailedWriteIsReportedAndKeepsThePreviousSave) {
  ASSERT_TRUE(save.SaveObject({"old"}, "s").ok());
  platform::FaultyFileOps faulty;
  // Shares the folder with save, so both objects mean the same "s.dat": this one writes through
  // the faulty operations, the other reads normally.
  game::BinarySaveFile failing(dir.path(), faulty);
  for (auto step : {platform::FileStep::Open, platform::FileStep::Write, platform::FileStep::Sync,
                    platform::FileStep::Rename}) {
    SCOPED_TRACE(platform::FileStepName(step));
    // Makes the first operation of this kind fail, so the save is interrupted at a different stage
    // in each round: opening, writing, syncing or renaming.
    faulty.FailAt(1, platform::Only(step));
    const platform::Status s = failing.SaveObject({"new", "longer", "list"}, "s");
    EXPECT_FALSE(s.ok());
    EXPECT_FALSE(s.error().empty());
    // Read through the object with working file operations, so this shows what is on disk. The old
    // list has to survive a failure at any of the four stages, the last being the rename.
    EXPECT_EQ(save.LoadObject("s"), (Ids{"old"}));
  }
}

TEST_F(BinarySaveFileTest, WithoutAFolderEverythingFails) {
  // Default construction sets no folder. Saving must then report an error and loading must answer
  // nullopt, and the log has to name the cause.
  game::BinarySaveFile unset;
  testsupport::LogCapture log;
  EXPECT_FALSE(unset.SaveObject({"x"}).ok());
  EXPECT_EQ(unset.LoadObject(), std::nullopt);
  EXPECT_TRUE(log.Contains("no data folder"));
}

}  // namespace
