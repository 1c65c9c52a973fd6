// The run's, week's and song's scores and high scores.
#include "LevelFixture.h"

#include "frame/progress/ProgressPrefs.h"

namespace {

using game::GameMode;
using game::ProgressPrefs;
using leveltest::Catalogue;

// Play sets the song before every score, so these tests leave out NextSong and check only what
// StartGame, AddScore and ClearWeek do to the sums.
class LevelScoresTest : public leveltest::LevelTest {
 protected:
  // The catalogue starts at week 1, so the list renumbers its weeks: "a" and "b" are week 0 and
  // "c" is week 1 in the tests below.
  game::LevelController& MakeTwoWeeks() { return Make(Catalogue({{"a", 1}, {"b", 1}, {"c", 2}})); }
  // Plays `id` in the running list and adds its score.
  void Play(game::LevelController& level, const std::string& id, int score) {
    // AddScore credits the song at currentSongId, so the index must be set first. An id that is
    // not in the list would give index -1.
    level.currentSongId = level.GetCurrentSongIndex(id);
    level.AddScore(score);
  }
};

TEST_F(LevelScoresTest, WeekScoreFollowsTheWeekOfEachSong) {
  game::LevelController& level = MakeTwoWeeks();
  level.StartGame(GameMode::StoryMode, "a", false);
  Play(level, "a", 100);
  EXPECT_EQ(level.weekScore, 100);
  Play(level, "b", 50);
  EXPECT_EQ(level.weekScore, 150);
  EXPECT_EQ(level.scoreWeek, 0) << "catalogue week 1 is the first week after renumbering";
  // "c" is in another week than "b", so the week's sum restarts at 70 while the run's sum goes on:
  // 100 + 50 + 70 = 220.
  Play(level, "c", 70);
  EXPECT_EQ(level.weekScore, 70) << "a new week starts its own sum";
  EXPECT_EQ(level.scoreWeek, 1);
  EXPECT_EQ(level.currentScore, 220);
}

TEST_F(LevelScoresTest, TheThreeHighScoreKeys) {
  for (const std::string event : {"", "summer"}) {
    game::LevelController& level = MakeTwoWeeks();
    level.StartGame(GameMode::StoryMode, "a", false);
    // The event id is set after StartGame but before the first score, which is early enough
    // because the keys are built when a score is added. In the second round every key starts with
    // "summer", so its values can't be left over from the first.
    level.eventId = event;
    Play(level, "a", 100);
    Play(level, "b", 50);
    // The run and the week both hold 100 + 50 here; only the songs' own keys keep the two scores
    // apart.
    EXPECT_EQ(ProgressPrefs::GetHighScore(GameMode::StoryMode, event + "mode-story"), 150) << "'" << event << "'";
    EXPECT_EQ(ProgressPrefs::GetHighScore(GameMode::StoryMode, event + "week-0"), 150) << "'" << event << "'";
    EXPECT_EQ(ProgressPrefs::GetHighScore(GameMode::StoryMode, event + "a"), 100) << "'" << event << "'";
    EXPECT_EQ(ProgressPrefs::GetHighScore(GameMode::StoryMode, event + "b"), 50) << "'" << event << "'";
    EXPECT_EQ(ProgressPrefs::GetHighScore(GameMode::FreePlay, event + "a"), 0) << "per mode";
  }
  EXPECT_EQ(prefs_.GetInt("high_score_StoryMode_summermode-story", 0), 150) << "the event id prefixes the key";
}

TEST_F(LevelScoresTest, ALowerScoreIsNotStored) {
  game::LevelController& level = MakeTwoWeeks();
  level.StartGame(GameMode::FreePlay, "a", false);
  Play(level, "a", 300);
  // The second start sets the run's sum back to 0, so this run ends at 120. Without the reset it
  // would reach 420 and replace the stored 300 under "mode-story".
  level.StartGame(GameMode::FreePlay, "a", false);
  Play(level, "a", 120);
  EXPECT_EQ(ProgressPrefs::GetHighScore(GameMode::FreePlay, "a"), 300);
  EXPECT_EQ(ProgressPrefs::GetHighScore(GameMode::FreePlay, "mode-story"), 300) << "the run of the first start";
}

TEST_F(LevelScoresTest, GetHighScorePerMode) {
  game::LevelController& level = MakeTwoWeeks();
  ProgressPrefs::TrySetHighScore(GameMode::StoryMode, "mode-story", 900);
  ProgressPrefs::TrySetHighScore(GameMode::StoryMode, "a", 400);
  ProgressPrefs::TrySetHighScore(GameMode::FreePlay, "a", 250);
  level.gameMode = GameMode::StoryMode;
  // The result is the larger of the given score and the stored one. The story compares with
  // "mode-story" (900) and not with the 400 stored for the song.
  EXPECT_EQ(level.GetHighScore(100, "a"), 900) << "the story shows the run's best";
  EXPECT_EQ(level.GetHighScore(1000, "a"), 1000);
  level.gameMode = GameMode::FreePlay;
  // Free play reads the song's own key: 250 beats 100 for "a", and "b" has nothing stored, so the
  // given 100 comes back.
  EXPECT_EQ(level.GetHighScore(100, "a"), 250);
  EXPECT_EQ(level.GetHighScore(100, "b"), 100);
  level.eventId = "summer";
  EXPECT_EQ(level.GetHighScore(100, "a"), 100) << "an event's keys are its own";
}

TEST_F(LevelScoresTest, ClearWeekForgetsTheWeek) {
  game::LevelController& level = MakeTwoWeeks();
  level.StartGame(GameMode::StoryMode, "a", false);
  Play(level, "a", 100);
  level.ClearWeek();
  EXPECT_EQ(level.weekScore, 0);
  // -1 stands for no week yet, the same value StartGame leaves. The run's sum is not part of the
  // week and stays.
  EXPECT_EQ(level.scoreWeek, -1);
  EXPECT_EQ(level.currentScore, 100);
}

}  // namespace
