// The catalogues the build generates, read as the game reads them: every song has a unique,
// non-empty id, and its audio and chart files are resources of the build. Skipped when the
// content has not been generated.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "platform/files/DataFolders.h"
#include "songdata/catalogue/SongCatalogues.h"
#include "support/LogCapture.h"

namespace {

namespace fs = std::filesystem;
using game::SongCatalogues;

class GeneratedCataloguesTest : public ::testing::Test {
 protected:
  // GTEST_SKIP returns from SetUp and the test body is then not run, so a build without content
  // reports a skip and not a failure.
  void SetUp() override {
    assets_ = platform::InstalledAssetsFolder();
    if (!fs::exists(SongCatalogues::FileOf(SongCatalogues::kMain, assets_)))
      GTEST_SKIP() << "content not generated in this build (target assets)";
  }
  // Takes a path relative to the installed assets folder; a directory of that name does not count.
  bool IsResource(const std::string& rel) const { return fs::is_regular_file(assets_ / rel); }
  fs::path assets_;
};

TEST_F(GeneratedCataloguesTest, MainCatalogueNamesOnlyResourcesOfTheBuild) {
  testsupport::LogCapture log;
  const game::SongData data = SongCatalogues::Load(SongCatalogues::kMain);
  ASSERT_FALSE(data.listSong.empty());
  // The logged count has to equal the size of the list that was returned.
  EXPECT_TRUE(log.Contains("song catalogue SongData: " + std::to_string(data.listSong.size()) + " songs"));
  std::set<std::string> ids;
  for (const auto& song : data.listSong) {
    SCOPED_TRACE(song->id);
    EXPECT_FALSE(song->id.empty());
    // insert reports false in second when the id is already in the set, which marks a duplicate.
    EXPECT_TRUE(ids.insert(song->id).second) << "unique id";
    EXPECT_EQ(song->week, song->authoredWeek());
    // A pack song's files ship in its pack as well.
    const std::string root = song->isIncludeInBuild ? "" : "packs/" + song->weekId + "/";
    // A built-in song is looked up under MusicData/ directly, while one with weekId "week7" is
    // looked up under packs/week7/MusicData/.
    EXPECT_TRUE(IsResource(root + "MusicData/" + song->GetInstFileName() + ".mp3"));
    // A voices file is required only of songs that say they have vocals.
    if (song->hasVocal) {
      EXPECT_TRUE(IsResource(root + "MusicData/" + song->GetVoicesFileName() + ".mp3"));
    }
    for (auto d : {game::DifficultMode::easy, game::DifficultMode::normal, game::DifficultMode::hard})
      EXPECT_TRUE(IsResource(root + "Level/" + song->GetMapName(d) + ".json")) << song->GetMapName(d);
  }
  // Runs after the loop because ids has to hold the whole catalogue first.
  for (const auto& id : data.listNewSongsID) EXPECT_TRUE(ids.count(id)) << "new song " << id << " is listed";
}

TEST_F(GeneratedCataloguesTest, OtherCataloguesHoldSongsOfTheMainOne) {
  const game::SongData main = SongCatalogues::Load(SongCatalogues::kMain);
  std::set<std::string> mainIds;
  for (const auto& s : main.listSong) mainIds.insert(s->id);
  // The smaller catalogues may only repeat ids of the main one, so they cannot bring in a song
  // that the main catalogue lacks.
  for (auto name : {SongCatalogues::kCharacterTest, SongCatalogues::kEvent}) {
    ASSERT_TRUE(fs::exists(SongCatalogues::FileOf(name, assets_))) << name;
    const game::SongData data = SongCatalogues::Load(name);
    EXPECT_FALSE(data.listSong.empty()) << name;
    for (const auto& s : data.listSong) EXPECT_TRUE(mainIds.count(s->id)) << name << ": " << s->id;
  }
  const game::SongData event = SongCatalogues::Load(SongCatalogues::kEvent);
  ASSERT_TRUE(event.eventData.has_value());
  EXPECT_FALSE(event.eventData->eventId.empty());
  EXPECT_EQ(event.eventData->listWeekSetting.size(), 3u);
  // Weeks count from 0, so the three week settings above cover weeks 0 to 2.
  for (const auto& s : event.listSong) EXPECT_LT(s->week, 3) << s->id << " is in an event week";
  EXPECT_FALSE(SongCatalogues::Load(SongCatalogues::kCharacterTest).eventData.has_value());
}

// Uses no fixture, since it passes its own folder and so runs even when no content has been
// generated.
TEST(SongCataloguesTest, MissingCatalogueIsEmptyWithOneError) {
  testsupport::LogCapture log;
  const game::SongData data = SongCatalogues::Load("NoSuchCatalogue", "/nonexistent-assets");
  EXPECT_TRUE(data.listSong.empty());
  EXPECT_FALSE(data.eventData.has_value());
  EXPECT_TRUE(log.Contains("song catalogue NoSuchCatalogue: cannot read"));
}

}  // namespace
