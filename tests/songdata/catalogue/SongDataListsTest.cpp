// The catalogue's derived lists: songs playable offline (built in, or their pack on the
// device) and the favourites of a mode.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "engine/core/Engine.h"
#include "frame/progress/ProgressPrefs.h"
#include "frame/views/Song.h"
#include "platform/packs/LocalPackStore.h"
#include "platform/packs/PackStoreAccess.h"
#include "platform/prefs/CachedPreferences.h"
#include "platform/prefs/Prefs.h"
#include "songdata/packs/DownloadedPacks.h"

namespace {

using game::GameMode;
using game::SongData;
using game::SongPtr;

// A pack store that holds exactly the packs the test puts in it.
class SetPackStore final : public platform::IPackStore {
 public:
  std::set<std::string> onDevice;
  // The request is neither recorded nor moved on by this store; tests change onDevice directly to
  // make a pack appear.
  platform::PackRequestPtr Request(const std::string& name) override { return std::make_shared<platform::PackRequest>(name); }
  bool IsOnDevice(const std::string& name) const override { return onDevice.count(name) != 0; }
  std::optional<uint64_t> PackSize(const std::string&) const override { return std::nullopt; }
  // Answers yes at once, inside the call, so nothing waits for a user.
  void ShowConfirmationDialog(std::function<void(bool)> onAnswer) override { onAnswer(true); }
  void Remove(const std::string& name) override { onDevice.erase(name); }
};

SongPtr Built(std::string id) {
  auto s = std::make_shared<game::Song>();
  s->id = std::move(id);
  return s;
}

// weekId doubles as the name of the pack that the store or the preference is asked about.
SongPtr Packed(std::string id, std::string pack) {
  auto s = Built(std::move(id));
  s->isIncludeInBuild = false;
  s->weekId = std::move(pack);
  return s;
}

// Keeps the order of the list, so comparing the result checks order as well as content.
std::vector<std::string> Ids(const std::vector<SongPtr>& list) {
  std::vector<std::string> ids;
  for (const auto& s : list) ids.push_back(s->id);
  return ids;
}

// The virtual clock moves 1/60 s a frame, whatever the real time. isEditor decides whether
// downloads are looked up in the preferences or in the pack store.
engine::EngineConfig Config(bool editor) {
  engine::EngineConfig cfg;
  cfg.clock = std::make_unique<engine::VirtualClock>(1.0 / 60.0);
  cfg.platform.isEditor = editor;
  return cfg;
}

class SongDataListsTest : public ::testing::Test {
 protected:
  // Each installation refers to the object declared before it. Members are destroyed in reverse,
  // so an installation is gone before what it points to.
  platform::MemoryPreferences prefs_;
  platform::PrefsInstallation installPrefs_{prefs_};
  SetPackStore store_;
  platform::PackStoreInstallation installStore_{store_};
};

TEST_F(SongDataListsTest, AllBuiltInEqualsTheWholeList) {
  engine::Engine eng(Config(false));
  SongData data;
  data.listSong = {Built("a"), Built("b"), Built("c")};
  const auto offline = data.listSongOffline();
  // This compares shared pointers, so copies of the songs would fail even with equal contents.
  EXPECT_EQ(offline, data.listSong) << "the same shared songs, in order";
}

TEST_F(SongDataListsTest, PackSongsFollowThePackStoreWithoutARestart) {
  engine::Engine eng(Config(false));
  SongData data;
  data.listSong = {Built("a"), Packed("p1", "week7"), Built("b"), Packed("p2", "week8")};
  // The same SongData is asked again after every change below, so a list worked out once and kept
  // would fail. A pack song also returns to its catalogue place: p1 stands between a and b.
  EXPECT_EQ(Ids(data.listSongOffline()), (std::vector<std::string>{"a", "b"}));
  store_.onDevice.insert("week7");
  EXPECT_EQ(Ids(data.listSongOffline()), (std::vector<std::string>{"a", "p1", "b"}));
  store_.Remove("week7");
  store_.onDevice.insert("week8");
  EXPECT_EQ(Ids(data.listSongOffline()), (std::vector<std::string>{"a", "b", "p2"}));
  // The key is "IsDownloaded" followed by the pack name. week7 is no longer in the store, so p1
  // would come back if this preference counted.
  prefs_.SetInt("IsDownloadedweek7", 1);
  EXPECT_EQ(Ids(data.listSongOffline()), (std::vector<std::string>{"a", "b", "p2"}))
      << "outside developer runs the preference does not count";
}

TEST_F(SongDataListsTest, DeveloperRunsAndTestBundlesReadThePreference) {
  struct Case {
    const char* what;
    bool editor;
    bool testBundles;
  };
  for (const Case& c : {Case{"developer run", true, false}, Case{"test bundles", false, true}}) {
    engine::Engine eng(Config(c.editor));
    // The flag is static and outlives the test, so it is set back to false at the end of each
    // pass; otherwise later tests would read preferences too.
    game::DownloadedPacks::useTestBundles = c.testBundles;
    SongData data;
    data.listSong = {Packed("p1", "week7"), Packed("p2", "week8"), Packed("p3", "")};
    // Store and preference contradict each other on purpose: week8 is in the store but marked 0,
    // week7 is marked 1 but not in the store. Getting only p1 shows which one was read. p3 names
    // no pack and is left out.
    store_.onDevice = {"week8"};
    prefs_.SetInt("IsDownloadedweek7", 1);
    prefs_.SetInt("IsDownloadedweek8", 0);
    EXPECT_EQ(Ids(data.listSongOffline()), std::vector<std::string>{"p1"}) << c.what << ": the store is not asked";
    prefs_.SetInt("IsDownloadedweek7", 0);
    EXPECT_TRUE(data.listSongOffline().empty()) << c.what;
    game::DownloadedPacks::useTestBundles = false;
  }
}

TEST(DownloadedPacksTest, NoPackStoreMeansNoPacks) {
  engine::Engine eng(Config(false));
  // Checks the precondition first: this test has no fixture, so no store should be installed when
  // the lookups run.
  ASSERT_EQ(platform::Packs(), nullptr);
  EXPECT_FALSE(game::DownloadedPacks::IsDownloaded("week7"));
  EXPECT_FALSE(game::DownloadedPacks::IsDownloaded(""));
}

TEST_F(SongDataListsTest, FavouritesPerModeInCatalogueOrder) {
  SongData data;
  data.listSong = {Built("a"), Built("b"), Built("c"), Built("d")};
  // c is marked before a, yet the result is a, c, because the order comes from the catalogue and
  // not from the marking. The 0 stored for b means it is no favourite, and each mode keeps its own
  // marks.
  game::ProgressPrefs::SetFavoriteSong(GameMode::FreePlay, "c", 1);
  game::ProgressPrefs::SetFavoriteSong(GameMode::FreePlay, "a", 1);
  game::ProgressPrefs::SetFavoriteSong(GameMode::FreePlayNoteUp, "d", 1);
  game::ProgressPrefs::SetFavoriteSong(GameMode::FreePlayNoteUp, "b", 0);
  EXPECT_EQ(Ids(data.GetFavoriteSongs(GameMode::FreePlay)), (std::vector<std::string>{"a", "c"}));
  EXPECT_EQ(Ids(data.GetFavoriteSongs(GameMode::FreePlayNoteUp)), std::vector<std::string>{"d"});
  EXPECT_TRUE(data.GetFavoriteSongs(GameMode::StoryMode).empty());
}

}  // namespace

namespace {

// The same over the desktop pack store: a pack delivered, then removed, while the game runs.
TEST(SongDataListsLocalStoreTest, DeliveredAndRemovedPacksShowAtOnce) {
  namespace fs = std::filesystem;
  // The process id keeps test runs at the same time in separate folders; the removal that follows
  // clears anything left under the same name.
  const fs::path root = fs::temp_directory_path() / ("songdata-packs-" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root / "store" / "week9");
  // The temporary stream closes at the end of the statement, so the file is complete before the
  // store reads it. Its two bytes match the size of 2 given in the manifest.
  std::ofstream(root / "store" / "week9" / "song.json") << "{}";
  std::ofstream(root / "store" / "week9" / "manifest.json")
      << R"({"name": "week9", "songs": ["p"], "files": [{"path": "song.json", "size": 2}]})";
  platform::MemoryPreferences prefs;
  platform::PrefsInstallation installPrefs(prefs);
  engine::Engine eng(Config(false));
  {
    // The store and its installation live in this inner block, so both are gone before the folder
    // is removed below.
    platform::LocalPackStore store(root / "store", root / "state.json");
    store.AttachTo(eng);
    platform::PackStoreInstallation install(store);
    SongData data;
    data.listSong = {Built("a"), Packed("p", "week9")};
    EXPECT_EQ(Ids(data.listSongOffline()), std::vector<std::string>{"a"});
    auto request = store.Request("week9");
    // The request moves on while the engine runs frames, because the store is attached to it. The
    // limit of 120 frames is two seconds of virtual time and keeps a stuck delivery from looping
    // forever.
    for (int i = 0; i < 120 && !request->isDone(); ++i) eng.Frame();
    ASSERT_EQ(request->status(), platform::PackStatus::Completed);
    EXPECT_EQ(Ids(data.listSongOffline()), (std::vector<std::string>{"a", "p"}));
    store.Remove("week9");
    EXPECT_EQ(Ids(data.listSongOffline()), std::vector<std::string>{"a"});
  }
  fs::remove_all(root);
}

}  // namespace
