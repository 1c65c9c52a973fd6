// Progress keys: the legacy key makers, reads that take the larger of both key forms, the
// unlock switch, high scores, counters, the login date, colours and markers.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "frame/config/GameConfig.h"
#include "frame/progress/ProgressPrefs.h"
#include "frame/views/GameClock.h"
#include "platform/prefs/CachedPreferences.h"
#include "platform/prefs/Prefs.h"
#include "support/LogCapture.h"
#include "support/ZoneScope.h"

namespace {

using game::GameMode;
using game::ProgressPrefs;

/// In-memory preferences that count the reads of every kind.
class CountingPrefs final : public platform::CachedPreferences {
 public:
  // Counted before the lookup, so a read of an absent key counts too. The counter is mutable
  // because reads are const.
  int GetInt(std::string_view key, int fallback = 0) const override {
    ++reads;
    return CachedPreferences::GetInt(key, fallback);
  }
  std::string GetString(std::string_view key, std::string_view fallback = {}) const override {
    ++reads;
    return CachedPreferences::GetString(key, fallback);
  }
  mutable int reads = 0;
  // Goes up once for each Persist call. A test sets it to 0 just before the setter it examines, so
  // that writes made while preparing do not count.
  int saves = 0;

 protected:
  // Nothing is written anywhere. The default Status has to count as success, because the high
  // score test expects no unsaved changes after a save.
  platform::Status Persist(const platform::PrefChanges&) override {
    ++saves;
    return {};
  }
  std::string Describe() const override { return "counting"; }
};

// Gives each test its own empty store, installed as the one ProgressPrefs uses, and starts with
// song locking off. A test about locks has to set adsToUnlockSong to 1 itself.
class ProgressPrefsTest : public ::testing::Test {
 protected:
  // Member initializers run before this body, so savedAds_ already holds the old value when the
  // global is overwritten.
  ProgressPrefsTest() { GameConfig::adsToUnlockSong = 0; }
  ~ProgressPrefsTest() override { GameConfig::adsToUnlockSong = savedAds_; }
  CountingPrefs prefs;
  // Declared after prefs so that it is destroyed first: the installation must end while the store
  // it refers to still exists.
  platform::PrefsInstallation install{prefs};

 private:
  using GameConfig = game::GameConfig;
  int savedAds_ = game::GameConfig::adsToUnlockSong;
};

// The two makers agree for nine modes and differ for three: CharacterTest, StoryModeNoteUp and
// TwoJamber. Merging them into one would therefore lose old progress in those modes. No store is
// installed here, as the makers only build text.
TEST(LegacyKeysTest, BothMakersForEveryMode) {
  struct Case {
    GameMode mode;
    const char* modeKey;
    const char* highScoreKey;
  };
  // The double dash in "ctest--s1" is the character form with an empty character: with "hero" the
  // same key reads "ctest-hero-s1", as the unlock test below shows.
  const Case cases[] = {
      {GameMode::FreePlay, "s1", "s1"},
      {GameMode::StoryMode, "s1", "s1"},
      {GameMode::EventMode, "s1", "s1"},
      {GameMode::Challenge, "s1", "s1"},
      {GameMode::GlimberFreePlay, "-2jambers1", "-2jambers1"},
      {GameMode::FreePlayShottingGame, "shotting-s1", "shotting-s1"},
      {GameMode::CharacterTest, "ctest--s1", "ctest-s1"},
      {GameMode::FreePlayNoteUp, "s1", "s1"},
      {GameMode::StoryModeNoteUp, "s1", "note-ups1"},
      {GameMode::TwoJamber, "s1-2jamber", "-2jambers1"},
      {GameMode::Food, "s1", "s1"},
      {GameMode::CharacterTestV2, "s1", "s1"},
  };
  // A new mode without a row here stops the build. Only the number of rows is checked, so a
  // repeated mode would still pass.
  static_assert(std::size(cases) == game::kGameModeCount);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(game::ToString(c.mode)));
    EXPECT_EQ(ProgressPrefs::MakeLegacyModeKey(c.mode, "s1"), c.modeKey);
    EXPECT_EQ(ProgressPrefs::MakeLegacyHighScoreKey(c.mode, "s1"), c.highScoreKey);
  }
}

// The switch is tested before any key is looked at, so the answer is yes for every mode and costs
// no read of the store.
TEST_F(ProgressPrefsTest, WithLockingOffEverySongIsUnlockedWithoutReadingKeys) {
  prefs.reads = 0;
  for (int m = 0; m < game::kGameModeCount; ++m) EXPECT_TRUE(ProgressPrefs::IsSongUnlocked(static_cast<GameMode>(m), "s"));
  EXPECT_TRUE(ProgressPrefs::IsCharacterTestSongUnlocked("s", "c"));
  // A negative setting means off just as 0 does, so the check has to be "not above zero" rather
  // than "equals zero".
  game::GameConfig::adsToUnlockSong = -3;
  EXPECT_TRUE(ProgressPrefs::IsSongUnlocked(GameMode::FreePlay, "s"));
  EXPECT_EQ(prefs.reads, 0);
}

// An unlock counts when either the legacy key or the mode-name key holds it, while the setters
// write the mode-name key.
TEST_F(ProgressPrefsTest, WithLockingOnUnlocksComeFromEitherKey) {
  game::GameConfig::adsToUnlockSong = 1;
  EXPECT_FALSE(ProgressPrefs::IsSongUnlocked(GameMode::FreePlayShottingGame, "s7"));
  // Written directly in the legacy form, the prefix "unlock_song_" plus the legacy mode key
  // "shotting-s7". FreePlay would look for plain "s7" instead, which is why the same song stays
  // locked there.
  prefs.SetInt("unlock_song_shotting-s7", 1);
  EXPECT_TRUE(ProgressPrefs::IsSongUnlocked(GameMode::FreePlayShottingGame, "s7")) << "an older version's unlock counts";
  EXPECT_FALSE(ProgressPrefs::IsSongUnlocked(GameMode::FreePlay, "s7")) << "only in its own mode";

  prefs.saves = 0;
  // The setter saves by itself, exactly once, so an unlock does not depend on a later save.
  ProgressPrefs::SetSongUnlocked(GameMode::FreePlay, "s8", 1);
  EXPECT_EQ(prefs.GetInt("unlock_song_FreePlay_s8"), 1);
  EXPECT_EQ(prefs.saves, 1);
  EXPECT_TRUE(ProgressPrefs::IsSongUnlocked(GameMode::FreePlay, "s8"));

  EXPECT_FALSE(ProgressPrefs::IsCharacterTestSongUnlocked("s1", "hero"));
  // The arguments are song then character, but both key forms put the character first:
  // "ctest-hero-s1" here and "CharacterTest_hero_s2" below.
  prefs.SetInt("unlock_song_ctest-hero-s1", 1);
  EXPECT_TRUE(ProgressPrefs::IsCharacterTestSongUnlocked("s1", "hero"));
  ProgressPrefs::SetCharacterTestSongUnlocked("s2", "hero", 1);
  EXPECT_EQ(prefs.GetInt("unlock_song_CharacterTest_hero_s2"), 1);
  EXPECT_TRUE(ProgressPrefs::IsCharacterTestSongUnlocked("s2", "hero"));
}

// Because a read takes the maximum, writing a smaller count cannot lower the result below the
// legacy value: with 3 under the old key, storing 2 still reads 3, and storing 5 reads 5.
TEST_F(ProgressPrefsTest, AdCountsTakeTheLargerOfBothKeys) {
  prefs.SetInt("ads_song_s1-2jamber", 3);
  EXPECT_EQ(ProgressPrefs::GetAdsWatchedForSong(GameMode::TwoJamber, "s1"), 3);
  ProgressPrefs::SetAdsWatchedForSong(GameMode::TwoJamber, "s1", 2);
  EXPECT_EQ(prefs.GetInt("ads_song_TwoJamber_s1"), 2);
  EXPECT_EQ(ProgressPrefs::GetAdsWatchedForSong(GameMode::TwoJamber, "s1"), 3);
  ProgressPrefs::SetAdsWatchedForSong(GameMode::TwoJamber, "s1", 5);
  EXPECT_EQ(ProgressPrefs::GetAdsWatchedForSong(GameMode::TwoJamber, "s1"), 5);

  prefs.SetInt("ads_song_ctest-hero-s1", 4);
  // The new key gets 1 while the legacy key holds 4, so the read gives 4.
  ProgressPrefs::SetCharacterTestAdsWatched("s1", "hero", 1);
  EXPECT_EQ(prefs.GetInt("ads_song_CharacterTest_hero_s1"), 1);
  EXPECT_EQ(ProgressPrefs::GetCharacterTestAdsWatched("s1", "hero"), 4);
}

// The score to beat is the larger of both keys, so an old best of 500 also blocks equal and lower
// results in the new form.
TEST_F(ProgressPrefsTest, HighScoreFromTheOlderKeyAndOnlyBetterScoresStored) {
  prefs.SetInt("high_score_note-ups1", 500);
  EXPECT_EQ(ProgressPrefs::GetHighScore(GameMode::StoryModeNoteUp, "s1"), 500);
  prefs.saves = 0;
  EXPECT_FALSE(ProgressPrefs::TrySetHighScore(GameMode::StoryModeNoteUp, "s1", 500)) << "equal is not new";
  EXPECT_FALSE(ProgressPrefs::TrySetHighScore(GameMode::StoryModeNoteUp, "s1", 120));
  // A refused score leaves no trace: no key is created and no save is made.
  EXPECT_FALSE(prefs.HasKey("high_score_StoryModeNoteUp_s1"));
  EXPECT_EQ(prefs.saves, 0);
  EXPECT_TRUE(ProgressPrefs::TrySetHighScore(GameMode::StoryModeNoteUp, "s1", 501));
  EXPECT_EQ(prefs.GetInt("high_score_StoryModeNoteUp_s1"), 501);
  EXPECT_EQ(prefs.saves, 1) << "a new high score is saved at once";
  EXPECT_FALSE(prefs.hasUnsavedChanges());
  EXPECT_EQ(ProgressPrefs::GetHighScore(GameMode::StoryModeNoteUp, "s1"), 501);
  EXPECT_EQ(prefs.GetInt("high_score_note-ups1"), 500) << "the older key is never written";
}

// Favourites and characters are stored as integers and read back as yes or no.
TEST_F(ProgressPrefsTest, FavouritesAndCharacters) {
  EXPECT_FALSE(ProgressPrefs::IsFavoriteSong(GameMode::FreePlay, "s1"));
  ProgressPrefs::SetFavoriteSong(GameMode::FreePlay, "s1", 1);
  EXPECT_EQ(prefs.GetInt("favorite_song_FreePlay_s1"), 1);
  EXPECT_TRUE(ProgressPrefs::IsFavoriteSong(GameMode::FreePlay, "s1"));
  ProgressPrefs::SetCharacterUnlocked("hero", 1);
  EXPECT_EQ(prefs.GetInt("unlock_char_hero"), 1);
  EXPECT_TRUE(ProgressPrefs::IsCharacterUnlocked("hero"));
  prefs.saves = 0;
  // This key joins its parts without separators: "xmas", "UnlockCharacter" and "elf".
  ProgressPrefs::SetEventCharacterUnlocked("xmas", "elf", 1);
  EXPECT_EQ(prefs.GetInt("xmasUnlockCharacterelf"), 1);
  EXPECT_TRUE(ProgressPrefs::IsEventCharacterUnlocked("xmas", "elf"));
  EXPECT_EQ(prefs.saves, 0) << "event characters wait for the next save";
}

// A claimed reward is keyed by event and day together, so claiming day 3 says nothing about day 4.
TEST_F(ProgressPrefsTest, LoginDaysAndRewards) {
  ProgressPrefs::SetLoginDay("ev", 3);
  EXPECT_EQ(prefs.GetInt("login-day-ev"), 3);
  EXPECT_EQ(ProgressPrefs::GetLoginDay("ev"), 3);
  ProgressPrefs::SetLoginBonusRewardClaimed("ev", 3, 1);
  EXPECT_EQ(prefs.GetInt("login-bonus-claimed-reward-ev-3"), 1);
  EXPECT_TRUE(ProgressPrefs::IsLoginBonusRewardClaimed("ev", 3));
  EXPECT_FALSE(ProgressPrefs::IsLoginBonusRewardClaimed("ev", 4));
}

// The stored form is a plain local date. A full moment found under the key is converted to the
// date in the current zone and written back, while text that cannot be read is left alone and
// logged.
TEST_F(ProgressPrefsTest, LastLoginIsALocalDateAndOlderMomentsMoveToIt) {
  using namespace std::chrono;
  EXPECT_EQ(ProgressPrefs::GetLastLoginDate(), std::nullopt) << "never set";
  ProgressPrefs::SetLastLoginDate(year(2026) / 5 / 1);
  EXPECT_EQ(prefs.GetString("last-time-login"), "2026-05-01");

  // What older versions or other hands left under the key, read in a zone.
  struct Case {
    const char* stored;
    const char* zone;
    std::optional<year_month_day> readAs;
    const char* afterwards;  // the text under the key after the read
    // True when the first read must leave exactly one log line naming the key; empty text counts
    // as unset and is not logged.
    bool logged;
  };
  // POSIX zone names carry the opposite sign: "XYZ-09" is nine hours ahead of UTC, so 23:30Z
  // becomes 08:30 on the 2nd. In the third row 02:00 at +03:00 is 23:00 UTC on 30 April.
  const Case cases[] = {
      {"2026-05-01T23:30:00Z", "XYZ-09", year(2026) / 5 / 2, "2026-05-02", false},  // UTC+9: already the 2nd
      {"2026-05-01T10:00:00Z", "ABC+05", year(2026) / 5 / 1, "2026-05-01", false},  // UTC-5
      {"2026-05-01T02:00:00+03:00", "UTC0", year(2026) / 4 / 30, "2026-04-30", false},
      {"2026-05-01", "ABC+05", year(2026) / 5 / 1, "2026-05-01", false},  // a date, not midnight UTC
      {"garbage", "UTC0", std::nullopt, "garbage", true},
      {"05/01/2026", "UTC0", std::nullopt, "05/01/2026", true},
      {"2026-02-30", "UTC0", std::nullopt, "2026-02-30", true},
      {"", "UTC0", std::nullopt, "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.stored) + " in " + c.zone);
    // The zone has to be in force before the read, since the read both converts the moment and
    // rewrites the key.
    testsupport::ZoneScope zone(c.zone);
    prefs.SetString("last-time-login", c.stored);
    // Made afresh for each row, and counted before the second read, so the count covers the first
    // read alone.
    testsupport::LogCapture log;
    EXPECT_EQ(ProgressPrefs::GetLastLoginDate(), c.readAs);
    EXPECT_EQ(prefs.GetString("last-time-login"), c.afterwards);
    EXPECT_EQ(log.Count("last-time-login"), c.logged ? 1 : 0);
    // After a conversion the key holds a plain date, so this read no longer goes through the zone
    // shift; converting twice could move the day again.
    EXPECT_EQ(ProgressPrefs::GetLastLoginDate(), c.readAs) << "the second read agrees";
  }
  prefs.SetInt("last-time-login", 5);
  EXPECT_EQ(ProgressPrefs::GetLastLoginDate(), std::nullopt) << "a foreign type is unset";
}

// Three increments across the two counters give three saves, one for each call.
TEST_F(ProgressPrefsTest, PlayCountersSaveAtOnce) {
  prefs.saves = 0;
  ProgressPrefs::IncrementGamePlayCount();
  ProgressPrefs::IncrementGamePlayCount();
  EXPECT_EQ(prefs.GetInt("number_time_play_game"), 2);
  ProgressPrefs::IncrementSongPlayCount();
  EXPECT_EQ(ProgressPrefs::GetSongPlayCount(), 1);
  EXPECT_EQ(prefs.GetInt("number_time_play_song"), 1);
  EXPECT_EQ(prefs.saves, 3);
  // At the largest int the increment stays where it is. Adding one would overflow a signed int,
  // which is undefined behaviour.
  ProgressPrefs::SetGamePlayCount(std::numeric_limits<int>::max());
  ProgressPrefs::IncrementGamePlayCount();
  EXPECT_EQ(ProgressPrefs::GetGamePlayCount(), std::numeric_limits<int>::max());
}

// A colour is three separate float keys. The alpha of 0.1 is dropped on writing, and reading puts
// 1 in its place.
TEST_F(ProgressPrefsTest, NoteColourWithoutAlpha) {
  EXPECT_EQ(ProgressPrefs::GetNoteColor("n1"), engine::Color::white()) << "unset is opaque white";
  ProgressPrefs::SetNoteColor("n1", {0.25f, 0.5f, 0.75f, 0.1f});
  EXPECT_FLOAT_EQ(prefs.GetFloat("NOTE-Color-R-n1"), 0.25f);
  EXPECT_FLOAT_EQ(prefs.GetFloat("NOTE-Color-G-n1"), 0.5f);
  EXPECT_FLOAT_EQ(prefs.GetFloat("NOTE-Color-B-n1"), 0.75f);
  EXPECT_EQ(prefs.size(), 3u) << "alpha is not stored";
  EXPECT_EQ(ProgressPrefs::GetNoteColor("n1"), (engine::Color{0.25f, 0.5f, 0.75f, 1.f}));
  // Only green is present, and as text; red and blue are unset. Each channel falls back to 1,
  // which together gives white.
  prefs.SetString("NOTE-Color-G-n2", "red");
  EXPECT_EQ(ProgressPrefs::GetNoteColor("n2"), engine::Color::white()) << "a foreign value reads as the default";
}

// Covers the remaining single keys, including two that tie into other state: the clock offset and
// the version marker.
TEST_F(ProgressPrefsTest, GunExpDebugOffsetAndVersionMarker) {
  EXPECT_EQ(ProgressPrefs::GetCurrentGunId(), game::GameConfig::defaultGunId);
  ProgressPrefs::SetCurrentGunId("gun-3");
  EXPECT_EQ(prefs.GetString("current_gun_id"), "gun-3");
  EXPECT_EQ(ProgressPrefs::GetCurrentGunId(), "gun-3");

  EXPECT_EQ(ProgressPrefs::playerExpKey, "player_exp");
  prefs.SetInt("player_exp", 77);
  EXPECT_EQ(ProgressPrefs::GetPlayerExp(), 77);

  game::GameClock::SetDebugTime(std::chrono::system_clock::now() + std::chrono::hours(1));
  EXPECT_FALSE(prefs.GetString("debug-offset-time").empty()) << "the game clock writes through the progress keys";
  // Clearing the text through ProgressPrefs must also bring the clock back to no shift, and it
  // keeps the hour from leaking into later tests.
  ProgressPrefs::SetDebugOffsetTime("");
  EXPECT_EQ(game::GameClock::Offset().count(), 0);

  // The version is a global shared by all tests, so it is put back at the end.
  const std::string saved = game::GameConfig::gameVersion;
  game::GameConfig::gameVersion = "9.9.9";
  // Asking also marks: the first call answers false and stores the running version, so the next
  // calls answer true until the version changes.
  EXPECT_FALSE(ProgressPrefs::IsAppVersionLogged());
  EXPECT_EQ(prefs.GetString("LogCurrentEngineVersion"), "9.9.9");
  EXPECT_TRUE(ProgressPrefs::IsAppVersionLogged());
  EXPECT_TRUE(ProgressPrefs::IsAppVersionLogged());
  game::GameConfig::gameVersion = "10.0.0";
  EXPECT_FALSE(ProgressPrefs::IsAppVersionLogged()) << "once per installed version";
  game::GameConfig::gameVersion = saved;
}

// These are statics of the class, not stored values, so the test holds only while nothing earlier
// in the same process has changed them.
TEST(ProgressFlagsTest, InitialValues) {
  EXPECT_TRUE(ProgressPrefs::isFirstHomeVisit);
  EXPECT_FALSE(ProgressPrefs::replayScreenShown);
  EXPECT_FALSE(ProgressPrefs::loginBonusPopupShown);
  EXPECT_FALSE(ProgressPrefs::isTutorialSong);
}

}  // namespace
