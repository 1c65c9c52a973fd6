// The preference keys other parts of the game rely on: for each operation, the exact key it
// reads, what it gives when nothing is stored, and that a value of the wrong type under the key
// reads as that default too. (Which key each setter writes is pinned beside its store.)
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <variant>

#include "frame/config/GameConfig.h"
#include "frame/progress/ProgressPrefs.h"
#include "frame/state/GameStatic.h"
#include "frame/storage/GameIntroStorage.h"
#include "frame/storage/PlayerProfileStorage.h"
#include "frame/views/Song.h"
#include "platform/prefs/CachedPreferences.h"
#include "platform/prefs/Prefs.h"

namespace {

using game::GameMode;
using game::ProgressPrefs;

struct KeyRow {
  const char* name;                     // test name
  std::string key;                      // the exact key
  platform::PrefValue stored;           // a value of the key's own type
  std::function<std::string()> read;    // the operation, its answer as text
  std::string whenAbsent;               // its answer with nothing (or the wrong type) stored
  std::string whenStored;               // its answer with `stored` under `key`
};

std::string Bool(bool b) { return b ? "true" : "false"; }
std::string Int(int i) { return std::to_string(i); }

void Store(platform::IPreferences& prefs, const std::string& key, const platform::PrefValue& value) {
  if (const int* i = std::get_if<int>(&value)) {
    prefs.SetInt(key, *i);
  } else if (const float* f = std::get_if<float>(&value)) {
    (void)prefs.SetFloat(key, *f);
  } else {
    prefs.SetString(key, std::get<std::string>(value));
  }
}

game::Song SongWithId(const char* id) {
  game::Song s;
  s.id = id;
  return s;
}

std::vector<KeyRow> Rows() {
  std::vector<KeyRow> rows = {
      {"UnlockSong", "unlock_song_FreePlay_s1", 1, [] { return Bool(ProgressPrefs::IsSongUnlocked(GameMode::FreePlay, "s1")); },
       "false", "true"},
      {"AdsSong", "ads_song_TwoJamber_s1", 2, [] { return Int(ProgressPrefs::GetAdsWatchedForSong(GameMode::TwoJamber, "s1")); },
       "0", "2"},
      {"FavoriteSong", "favorite_song_StoryMode_s1", 1,
       [] { return Bool(ProgressPrefs::IsFavoriteSong(GameMode::StoryMode, "s1")); }, "false", "true"},
      {"HighScore", "high_score_EventMode_s1", 900, [] { return Int(ProgressPrefs::GetHighScore(GameMode::EventMode, "s1")); },
       "0", "900"},
      {"HighScoreStar", "high_score_star_s1", 3, [] { return Int(game::GameStatic::getHighScoreStar("s1")); }, "0", "3"},
      {"LastSongsUnlock", "last_songs_unlock", std::string("a,b"),
       [] { return Int(static_cast<int>(game::GameStatic::getListLastSongsUnlock().size())); }, "0", "2"},
      {"GameIntro", "gameintro-intros/a.mp4", 1, [] { return Bool(game::GameIntroStorage().WasShown("intros/a.mp4")); },
       "false", "true"},
      {"CurrentWeekUnlock", "evcurrent-week-unlock", 4, [] { return Int(game::PlayerProfileStorage().GetCurrentWeekUnlock()); },
       "0", "4"},
      {"InUseCharacter", "InUseCharacter", std::string("hero-2"),
       [] { return game::PlayerProfileStorage().GetInUseCharacter(); }, "default-hero", "hero-2"},
      {"PartnerInUse", "PT-InUseCharacter", std::string("pt-2"),
       [] { return game::PlayerProfileStorage().GetPartnerInUseCharacter(); }, "default-partner", "pt-2"},
      {"OpponentInUse", "OP-InUseCharacter", std::string("op-2"),
       [] { return game::PlayerProfileStorage().GetOpponentInUseCharacter(); }, "default-op", "op-2"},
      {"StageInUse", "MAP-InUseCharacter", std::string("map-2"), [] { return game::PlayerProfileStorage().GetStageInUse(); },
       "default-map", "map-2"},
      {"NoteSkinInUse", "NOTE-InUseCharacter", std::string("note-2"),
       [] { return game::PlayerProfileStorage().GetNoteSkinInUse(); }, "default-note", "note-2"},
      {"UnlockChar", "unlock_char_hero", 1, [] { return Bool(ProgressPrefs::IsCharacterUnlocked("hero")); }, "false", "true"},
      {"SwapCharacter", "IsUnlockChar2s1", 1, [] { return Bool(SongWithId("s1").IsSwapCharacterUnlocked({})); }, "false",
       "true"},
  };
  // Owned items of each picker: prefix + "UnlockCharacter" + id.
  const std::pair<const char*, const char*> pickers[] = {
      {"UnlockCharacter", ""}, {"PartnerUnlockCharacter", "PT-"}, {"OpponentUnlockCharacter", "OP-"},
      {"StageUnlockCharacter", "MAP-"}, {"NoteSkinUnlockCharacter", "NOTE-"}};
  for (const auto& [name, prefix] : pickers) {
    const std::string p = prefix;
    rows.push_back({name, p + "UnlockCharacter" + "c7", 1,
                    [p] { return Bool(ProgressPrefs::IsEventCharacterUnlocked(p, "c7")); }, "false", "true"});
  }
  return rows;
}

class KeyTableTest : public ::testing::TestWithParam<KeyRow> {
 protected:
  KeyTableTest() {
    game::GameConfig::adsToUnlockSong = 1;  // unlocks are read from the keys
    game::PlayerProfileStorage::SetEventIdSource([] { return std::string("ev"); });
  }
  ~KeyTableTest() override {
    game::GameConfig::adsToUnlockSong = savedAds_;
    game::PlayerProfileStorage::SetEventIdSource(nullptr);
  }

  platform::MemoryPreferences prefs;
  platform::PrefsInstallation install{prefs};

 private:
  int savedAds_ = game::GameConfig::adsToUnlockSong;
};

TEST_P(KeyTableTest, ExactKeyDefaultAndWrongTypeReadsAsDefault) {
  const KeyRow& row = GetParam();
  EXPECT_EQ(row.read(), row.whenAbsent) << "nothing stored";
  EXPECT_EQ(prefs.size(), 0u) << "a read stores nothing";

  // The wrong type under the exact key: as if nothing were stored.
  if (std::holds_alternative<int>(row.stored)) {
    prefs.SetString(row.key, "7");
  } else {
    prefs.SetInt(row.key, 7);
  }
  EXPECT_EQ(row.read(), row.whenAbsent) << "wrong type under " << row.key;

  // A near miss of the key is not read.
  prefs.DeleteKey(row.key);
  Store(prefs, row.key + "_", row.stored);
  EXPECT_EQ(row.read(), row.whenAbsent) << "stored under " << row.key << "_";

  Store(prefs, row.key, row.stored);
  EXPECT_EQ(row.read(), row.whenStored) << "stored under " << row.key;
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyTableTest, ::testing::ValuesIn(Rows()),
                         [](const ::testing::TestParamInfo<KeyRow>& info) { return std::string(info.param.name); });

}  // namespace
