// Progress over the real SQLite preferences: what one run writes reads back in the next,
// after a normal quit (the store saves on the way out) and after a killed process (only what
// was saved survives; progress setters that save at once are among it).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "frame/config/GameConfig.h"
#include "frame/progress/ProgressPrefs.h"
#include "frame/storage/StorageHub.h"
#include "platform/files/TempFolder.h"
#include "platform/prefs/Prefs.h"
#include "platform/prefs/SqlitePreferences.h"

namespace {

using game::GameMode;
using game::ProgressPrefs;

class PersistenceTest : public ::testing::Test {
 protected:
  PersistenceTest() { game::GameConfig::adsToUnlockSong = 1; }
  ~PersistenceTest() override { game::GameConfig::adsToUnlockSong = savedAds_; }

  /// One run of the game against the database: `body` with the store installed, then a
  /// normal quit (the store is closed, saving what is unsaved).
  template <typename Body>
  void Run(Body body) {
    auto store = platform::SqlitePreferences::Open(file());
    ASSERT_TRUE(store->persistent());
    platform::PrefsInstallation install(*store);
    body(*store);
  }
  std::filesystem::path file() const { return dir / platform::kPrefsFileName; }

  testsupport::TempFolder dir;

 private:
  int savedAds_ = game::GameConfig::adsToUnlockSong;
};

TEST_F(PersistenceTest, ProgressOfOneRunReadsBackAfterQuitAndRestart) {
  Run([](platform::IPreferences&) {
    ProgressPrefs::SetSongUnlocked(GameMode::FreePlay, "s1", 1);
    EXPECT_TRUE(ProgressPrefs::TrySetHighScore(GameMode::StoryMode, "s1", 900));
    ProgressPrefs::IncrementGamePlayCount();
    ProgressPrefs::SetLoginDay("ev", 2);  // not saved at once: the quit saves it
    game::StorageHub::Instance().GetFlagStorage().SetFlag("week1", true);
  });
  Run([](platform::IPreferences&) {
    EXPECT_TRUE(ProgressPrefs::IsSongUnlocked(GameMode::FreePlay, "s1"));
    EXPECT_FALSE(ProgressPrefs::IsSongUnlocked(GameMode::FreePlay, "s2"));
    EXPECT_EQ(ProgressPrefs::GetHighScore(GameMode::StoryMode, "s1"), 900);
    EXPECT_EQ(ProgressPrefs::GetGamePlayCount(), 1);
    EXPECT_EQ(ProgressPrefs::GetLoginDay("ev"), 2);
    EXPECT_TRUE(game::StorageHub::Instance().GetFlagStorage().GetFlag("week1"));
    ProgressPrefs::IncrementGamePlayCount();
  });
  Run([](platform::IPreferences&) { EXPECT_EQ(ProgressPrefs::GetGamePlayCount(), 2); });
}

TEST_F(PersistenceTest, SavedWritesSurviveAKilledProcess) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    engine::Log().set_level(spdlog::level::off);
    auto store = platform::SqlitePreferences::Open(file());
    platform::PrefsInstallation install(*store);
    ProgressPrefs::SetSongUnlocked(GameMode::FreePlayShottingGame, "s9", 1);  // saves at once
    (void)ProgressPrefs::TrySetHighScore(GameMode::FreePlay, "s9", 700);      // saves at once
    ProgressPrefs::SetLoginDay("ev", 5);  // waits for the next save, which never comes
    raise(SIGKILL);
    _exit(2);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child was killed, not ended";
  Run([](platform::IPreferences& store) {
    EXPECT_TRUE(ProgressPrefs::IsSongUnlocked(GameMode::FreePlayShottingGame, "s9"));
    EXPECT_EQ(ProgressPrefs::GetHighScore(GameMode::FreePlay, "s9"), 700);
    EXPECT_FALSE(store.HasKey("login-day-ev")) << "an unsaved write dies with the process";
  });
}

}  // namespace
