// A whole story week driven only through the level state, over the build's generated main
// catalogue (skipped when the content has not been generated): StartGame, then AddScore and
// NextSong for each song; then the same week as a try.
#include "LevelFixture.h"

#include <filesystem>

#include "frame/progress/ProgressPrefs.h"
#include "platform/files/DataFolders.h"
#include "songdata/catalogue/SongCatalogues.h"

namespace {

using game::GameMode;
using game::ProgressPrefs;

class StoryRunTest : public leveltest::LevelTest {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(game::SongCatalogues::FileOf(game::SongCatalogues::kMain, platform::InstalledAssetsFolder())))
      GTEST_SKIP() << "content not generated in this build (target assets)";
  }
};

TEST_F(StoryRunTest, AStoryWeekUnlocksTheNextAndKeepsItsScores) {
  game::LevelController& level = Make(game::SongCatalogues::Load(game::SongCatalogues::kMain));
  level.gameMode = GameMode::StoryMode;
  level.UpdateListSong();
  const int week = 1;
  const auto songs = level.GetWeekSong(week);
  ASSERT_GE(songs.size(), 2u) << "the generated story has weeks of several songs";
  ASSERT_FALSE(level.GetWeekSong(week + 1).empty());
  level.SetCurrentWeekUnlock(week);
  level.currentWeek = week;

  level.StartGame(GameMode::StoryMode, "", false);
  int total = 0;
  game::SongPtr next;
  for (std::size_t i = 0; i < songs.size(); ++i) {
    ASSERT_EQ(level.GetCurrentSong(), songs[i]) << "song " << i;
    const int score = 1000 + 100 * static_cast<int>(i);
    total += score;
    level.AddScore(score);
    next = level.NextSong();
  }
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->week, week + 1) << "the story goes on into the next week";
  EXPECT_EQ(level.GetCurrentWeekUnlock(), week + 1);
  EXPECT_EQ(ProgressPrefs::GetHighScore(GameMode::StoryMode, "mode-story"), total);
  EXPECT_EQ(ProgressPrefs::GetHighScore(GameMode::StoryMode, "week-" + std::to_string(week)), total);
  for (std::size_t i = 0; i < songs.size(); ++i)
    EXPECT_EQ(ProgressPrefs::GetHighScore(GameMode::StoryMode, songs[i]->id), 1000 + 100 * static_cast<int>(i));

  // The same week as a try: it ends with the week and unlocks nothing.
  level.currentWeek = week;
  level.StartGame(GameMode::StoryMode, "", true);
  for (std::size_t i = 0; i < songs.size(); ++i) {
    level.AddScore(10);
    next = level.NextSong();
    if (i + 1 < songs.size()) {
      EXPECT_EQ(next, songs[i + 1]);
    }
  }
  EXPECT_EQ(next, nullptr) << "a try ends with its week";
  EXPECT_EQ(level.GetCurrentWeekUnlock(), week + 1) << "a try stores nothing";
  EXPECT_EQ(ProgressPrefs::GetHighScore(GameMode::StoryMode, "mode-story"), total) << "a lower run is not stored";
}

}  // namespace
