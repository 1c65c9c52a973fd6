// Runs on test bundles: packs open from the streaming-assets folder and are remembered in the
// preferences; IsDownloaded reads those marks in developer runs and on test bundles only.
#include <gtest/gtest.h>

#include "PackFixture.h"
#include "songdata/packs/DownloadedPacks.h"
#include "support/LogCapture.h"

namespace packtest {
namespace {

class TestBundlesTest : public PackDeliveryTest {
 protected:
  // Only song-a is in the week3 bundle and there is no week7 file, so the tests below can ask for
  // a good pack, a missing one and a missing song.
  void SetUp() override {
    WriteBundle(temp_.path() / "StreamingAssets" / "week3", "week3", {"song-a"});
    service().useLocalTestBundles = true;
    service().streamingFolder = temp_.path() / "StreamingAssets";
  }
};

TEST_F(TestBundlesTest, BundleOpensFromTheStreamingFolderAndIsRemembered) {
  auto song = MakeSong("song-a", "week3", false);
  EXPECT_FALSE(service().IsDownloaded(*song));
  ASSERT_TRUE(RunCheck(song));
  EXPECT_TRUE(service().IsLoaded(*song));
  EXPECT_EQ(service().loadedPackName, "week3");
  EXPECT_EQ(prefs_.GetInt("IsDownloadedweek3", 0), 1);
  EXPECT_TRUE(service().IsDownloaded(*song));
  EXPECT_EQ(counting().requests, 0) << "the pack store is not asked";
}

TEST_F(TestBundlesTest, MissingBundleFailsWithTheTestGameError) {
  testsupport::LogCapture log;
  // RunCheck is true although the pack can't open: it tells that the check ended, and the outcome
  // is read from the log and loadedBundle.
  ASSERT_TRUE(RunCheck(MakeSong("song-c", "week7", false)));
  const std::string path = (temp_.path() / "StreamingAssets" / "week7").string();
  EXPECT_EQ(log.Count("Couldn't load pack week7 : TEST_GAME : Error loading asset bundle : " + path), 1);
  EXPECT_TRUE(service().isDone);
  EXPECT_EQ(service().loadedBundle, nullptr);
  EXPECT_EQ(prefs_.GetInt("IsDownloadedweek7", 0), 0);
}

TEST_F(TestBundlesTest, BundleWithoutTheSongsMapIsNotRemembered) {
  // The week3 file is there but song-z isn't in it, so finding the file isn't enough: the bundle
  // isn't kept and no mark is written.
  ASSERT_TRUE(RunCheck(MakeSong("song-z", "week3", false)));
  EXPECT_EQ(service().loadedBundle, nullptr);
  EXPECT_EQ(prefs_.GetInt("IsDownloadedweek3", 0), 0);
}

TEST(IsDownloadedTest, PreferenceInDeveloperRunsAndOnTestBundlesElseThePackStore) {
  // Six of the seven rows let the preference and the device disagree, which shows the source being
  // read: {true, false, 1, false} expects true from the preference, {false, false, 1, false}
  // expects false from the store.
  const struct {
    bool editor;
    bool testBundles;
    int preference;
    bool onDevice;
    bool expected;
  } rows[] = {
      {false, false, 1, true, true},  {false, false, 1, false, false}, {false, false, 0, true, true},
      {true, false, 1, false, true},  {true, false, 0, true, false},   {false, true, 1, false, true},
      {false, true, 0, true, false},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << "editor " << r.editor << ", test bundles " << r.testBundles << ", preference "
                                    << r.preference << ", on device " << r.onDevice);
    testsupport::TempFolder temp;
    WritePack(temp.path() / "store", "week3", {"song-a"});
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // store is built on it.
    if (r.onDevice) std::ofstream(temp.path() / "state.json") << R"({"delivered": ["week3"]})";
    platform::LocalPackStore store(temp.path() / "store", temp.path() / "state.json");
    platform::MemoryPreferences prefs;
    platform::PrefsInstallation installPrefs(prefs);
    prefs.SetInt("IsDownloadedweek3", r.preference);
    engine::EngineConfig config = testsupport::EngineTest::MakeConfig();
    config.platform.isEditor = r.editor;
    // Declared after the store and preferences, so it is destroyed before them; isEditor has to be
    // set before the config is moved in.
    engine::Engine eng(std::move(config));
    game::PackAssetDelivery& service = game::PackAssetDelivery::Create();
    service.store = &store;
    service.useLocalTestBundles = r.testBundles;
    EXPECT_EQ(service.IsDownloaded(*MakeSong("song-a", "week3", false)), r.expected);
    EXPECT_EQ(game::DownloadedPacks::IsDownloaded("week3"), r.expected) << "the offline song list asks the same";
    // Holds in each row, whatever the mark and the store say about week3.
    EXPECT_FALSE(service.IsDownloaded(*MakeSong("song-q", "", false))) << "a song without a pack name";
  }
}

}  // namespace
}  // namespace packtest
