// GameStatic's preference keys: comma lists, the last-unlocked window, the extra list and its
// unsaved flag, song info JSON, defaults, and the two server lists as save files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "frame/config/GameConfig.h"
#include "frame/state/GameStatic.h"
#include "frame/storage/BinarySaveFile.h"
#include "platform/prefs/CachedPreferences.h"
#include "platform/prefs/Prefs.h"
#include "support/LogCapture.h"

namespace {

using game::GameStatic;
using Ids = std::vector<std::string>;

/// In-memory preferences that remember which keys each save carried.
class RecordingPrefs final : public platform::CachedPreferences {
 public:
  // Only grows during a test, so a key in it was saved at least once and a missing key was never
  // saved.
  std::set<std::string> savedKeys;

 protected:
  // Keeps just the names of the changed keys. The values can still be read through the preferences
  // themselves.
  platform::Status Persist(const platform::PrefChanges& changes) override {
    for (const auto& [key, value] : changes.keys) savedKeys.insert(key);
    return {};
  }
  std::string Describe() const override { return "recording"; }
};

// A fresh recording store for each test, declared ahead of the installation that takes it.
class GameStaticPrefsTest : public ::testing::Test {
 protected:
  RecordingPrefs prefs;
  platform::PrefsInstallation installed{prefs};
};

// The new id goes to the end and the oldest fall off the front, even when more than two were
// stored: "a,b,c" plus "d" leaves "c,d". An empty store gives "b" with no leading comma.
TEST_F(GameStaticPrefsTest, LastSongsUnlockKeepsTheNewestTwo) {
  struct Case {
    const char* stored;
    const char* id;
    const char* expected;
  };
  const Case cases[] = {{"", "b", "b"}, {"a", "b", "a,b"}, {"a,b", "c", "b,c"}, {"a,b,c", "d", "c,d"}};
  for (const auto& c : cases) {
    prefs.SetString("last_songs_unlock", c.stored);
    GameStatic::setLastSongsUnlock(c.id);
    EXPECT_EQ(prefs.GetString("last_songs_unlock"), c.expected) << "stored \"" << c.stored << "\" + " << c.id;
  }
  // The SetString calls above save nothing by themselves, so the key can only have come here
  // through a save made by setLastSongsUnlock.
  EXPECT_TRUE(prefs.savedKeys.count("last_songs_unlock"));
}

TEST_F(GameStaticPrefsTest, ListsSplitAtCommasKeepingEmptyEntries) {
  struct Case {
    const char* stored;
    Ids expected;
  };
  // An empty string means no entries, not one empty entry. Otherwise an empty part counts: "a,,b"
  // has three entries and "a," has two, the last one empty.
  const Case cases[] = {{"", {}}, {"a", {"a"}}, {"a,b", {"a", "b"}}, {"a,,b", {"a", "", "b"}}, {"a,", {"a", ""}}};
  for (const auto& c : cases) {
    prefs.SetString("last_songs_unlock", c.stored);
    prefs.SetString("list_new_song_id", c.stored);
    prefs.SetString("list_song_extra_id", c.stored);
    EXPECT_EQ(GameStatic::getListLastSongsUnlock(), c.expected) << c.stored;
    EXPECT_EQ(GameStatic::getListNewSongs(), c.expected) << c.stored;
    EXPECT_EQ(GameStatic::getListSongsExtra(), c.expected) << c.stored;
  }
}

// The list is saved, and the flag is set but stays in memory only. The flag is checked before the
// second add, because the save made there may carry the pending flag along.
TEST_F(GameStaticPrefsTest, AddSongExtraSavesTheListButNotTheFlag) {
  GameStatic::addSongExtra("x");
  EXPECT_EQ(prefs.GetString("list_song_extra_id"), "x");
  EXPECT_EQ(prefs.GetInt("recent_add_new_songs", 0), 1);
  EXPECT_TRUE(prefs.savedKeys.count("list_song_extra_id"));
  EXPECT_FALSE(prefs.savedKeys.count("recent_add_new_songs")) << "the flag waits for the next save";
  GameStatic::addSongExtra("y");
  EXPECT_EQ(prefs.GetString("list_song_extra_id"), "x,y");
  // Setting the flag through its own function does save it, unlike the add above.
  GameStatic::SetRecentAddNewSongsFlag(0);
  EXPECT_TRUE(prefs.savedKeys.count("recent_add_new_songs"));
}

TEST_F(GameStaticPrefsTest, DefaultsAndCounters) {
  EXPECT_EQ(GameStatic::getPlayerCoin(), 0);
  EXPECT_EQ(GameStatic::GetSongDataVersion(), game::GameConfig::defaultSongDataVersion);
  EXPECT_EQ(GameStatic::getListSongVersion(), game::GameConfig::defaultSongDataVersion);
  EXPECT_EQ(GameStatic::getLastSongID(), game::GameConfig::defaultLastSongId);
  EXPECT_FALSE(GameStatic::isSetupStatusListSong(1));
  // With nothing stored the version reads as 0, so asking for 0 is true even on a fresh install.
  EXPECT_TRUE(GameStatic::isSetupStatusListSong(0));
  // A coin count of 0 does not tell whether coins were ever set up, which is why this is asked
  // separately.
  EXPECT_FALSE(GameStatic::isInitPlayerCoin());

  GameStatic::setPlayerCoin(10);
  GameStatic::addPlayerCoin(5);
  EXPECT_EQ(GameStatic::getPlayerCoin(), 15);
  GameStatic::countTotalNumberSongUnlock();
  GameStatic::countTotalNumberSongUnlock();
  EXPECT_EQ(GameStatic::getTotalNumberSongUnlock(), 2);
  GameStatic::setupStatusListSong(6);
  EXPECT_TRUE(GameStatic::isSetupStatusListSong(6));
  EXPECT_FALSE(GameStatic::isSetupStatusListSong(7));
  EXPECT_TRUE(prefs.savedKeys.count("player_coin"));
  EXPECT_TRUE(prefs.savedKeys.count("setup_song_data_version"));
}

// Banned means exactly 1, while an ad counts as clicked for any value other than 0, so 2 and -1
// split the two rules.
TEST_F(GameStaticPrefsTest, FlagsCompareAsTheKeysSay) {
  struct Case {
    int stored;
    bool banned;
    bool clicked;
  };
  const Case cases[] = {{0, false, false}, {1, true, true}, {2, false, true}, {-1, false, true}};
  for (const auto& c : cases) {
    GameStatic::setBannedStatus(c.stored);
    GameStatic::setClickAdsID(3, c.stored);
    EXPECT_EQ(GameStatic::isBanned(), c.banned) << c.stored;
    EXPECT_EQ(GameStatic::isClickAdsID(3), c.clicked) << c.stored;
    // Each ad id has its own key, so a click on 3 leaves 4 unclicked.
    EXPECT_FALSE(GameStatic::isClickAdsID(4));
  }
  // The last case's value is stored as given, not turned into 0 or 1.
  EXPECT_EQ(prefs.GetInt("click_ads_3"), -1);
}

// Only a JSON object counts as song info. A missing key, text that breaks off, an array and plain
// words all read as no value.
TEST_F(GameStaticPrefsTest, SongInfoParsesAnObjectOrReadsAsNone) {
  EXPECT_FALSE(GameStatic::getSongInfo("s").has_value());

  GameStatic::setSongInfo("s", R"({"bpm": 120, "name": "Tide"})");
  const auto info = GameStatic::getSongInfo("s");
  ASSERT_TRUE(info.has_value());
  EXPECT_EQ((*info)["bpm"], 120);
  EXPECT_EQ(prefs.GetString("song_info_s"), R"({"bpm": 120, "name": "Tide"})");

  for (const char* broken : {"{\"bpm\": ", "[1, 2]", "not json"}) {
    prefs.SetString("song_info_t", broken);
    // A new capture for each text, so the logged key must come from this very read and not from
    // the one before.
    testsupport::LogCapture log;
    EXPECT_FALSE(GameStatic::getSongInfo("t").has_value()) << broken;
    EXPECT_TRUE(log.Contains("song_info_t")) << broken;
    EXPECT_EQ(prefs.GetString("song_info_t"), broken) << "a failed read leaves the stored text";
  }
}

// Per-song keys are a fixed prefix followed by the song id. A song with nothing stored reads as an
// empty name and 0 stars, whatever another song holds.
TEST_F(GameStaticPrefsTest, PerSongTexts) {
  GameStatic::setSongName("s1", "Tide");
  GameStatic::setSingerName("s1", "Mara");
  EXPECT_EQ(prefs.GetString("song_name_s1"), "Tide");
  EXPECT_EQ(prefs.GetString("singer_name_s1"), "Mara");
  EXPECT_EQ(GameStatic::getSongName("s2"), "");
  prefs.SetInt("high_score_star_s1", 3);
  EXPECT_EQ(GameStatic::getHighScoreStar("s1"), 3);
  EXPECT_EQ(GameStatic::getHighScoreStar("s2"), 0);
  GameStatic::setGameConfigStatic("{}");
  EXPECT_EQ(prefs.GetString("game_config"), "{}");
}

// The two server lists are kept as files by BinarySaveFile, a shared instance, so this fixture
// redirects its folder and needs no preferences.
class ServerListsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("gstate-lists-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an earlier run may have left under the same name, or the checks for missing
    // files would find old lists.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    previous_ = game::BinarySaveFile::Instance().folder();
    game::BinarySaveFile::Instance().SetFolder(folder_);
  }
  void TearDown() override {
    // The shared instance goes back to its former folder before the temporary one is deleted, so
    // it is not left pointing at a folder that is gone.
    game::BinarySaveFile::Instance().SetFolder(previous_);
    std::filesystem::remove_all(folder_);
  }
  std::filesystem::path folder_, previous_;
};

// No file reads as no value, which stays distinct from an empty list. Each list has its own file,
// so damage to one must leave the other readable.
TEST_F(ServerListsTest, RoundTripMissingAndDamaged) {
  EXPECT_FALSE(GameStatic::GetListNewSongsFromServer().has_value());
  EXPECT_FALSE(GameStatic::GetListAllSongsFromServer().has_value());

  GameStatic::SetListNewSongsFromServer({"a", "b"});
  GameStatic::SetListAllSongsFromServer({"c"});
  EXPECT_EQ(GameStatic::GetListNewSongsFromServer(), Ids({"a", "b"}));
  EXPECT_EQ(GameStatic::GetListAllSongsFromServer(), Ids({"c"}));
  EXPECT_TRUE(std::filesystem::exists(folder_ / "list_new_songs_from_server.dat"));
  EXPECT_TRUE(std::filesystem::exists(folder_ / "list_all_songs_from_server.dat"));

  // The stream is a temporary: it empties the old file on opening and closes at the end of the
  // statement, so the broken-off text is on disk before the next read.
  std::ofstream(folder_ / "list_all_songs_from_server.dat") << "[\"c\", ";
  EXPECT_FALSE(GameStatic::GetListAllSongsFromServer().has_value());
  EXPECT_EQ(GameStatic::GetListNewSongsFromServer(), Ids({"a", "b"}));
}

}  // namespace
