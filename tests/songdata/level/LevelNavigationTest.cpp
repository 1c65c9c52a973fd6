// Moving through the list after a song: NextSong's paths, PreviousSong, ReplaySong, and the
// week and unlock predicates.
#include "LevelFixture.h"

#include "support/LogCapture.h"

namespace {

using game::GameMode;
using leveltest::Catalogue;
using leveltest::Ids;
using leveltest::S;

class LevelNavigationTest : public leveltest::LevelTest {
 protected:
  // Weeks 0-3, two songs in weeks 1 and 2; "free" (week 4) only in free play.
  game::LevelController& MakeStory() {
    // Story indexes run from tutorial at 0 through w1-a 1, w1-b 2, w2-a 3, w2-b 4 to w3-a 5; free
    // play adds "free" at 6. The event list is e0 0, e1-a 1, e1-b 2, e2 3. The expected indexes in
    // the tests below refer to these positions.
    return Make(Catalogue({{"tutorial", 0},
                           {"w1-a", 1},
                           {"w1-b", 1},
                           {"w2-a", 2},
                           {"w2-b", 2},
                           {"w3-a", 3},
                           {"free", 4, {{"isFreePlayOnly", true}}}}),
                Catalogue({{"e0", 0}, {"e1-a", 1}, {"e1-b", 1}, {"e2", 2}}, {{"eventId", "summer"}}));
  }
  int Unlocked(game::LevelController& level) { return level.GetCurrentWeekUnlock(); }
};

// Each row starts on a finished song and checks the returned song together with the state NextSong
// leaves behind, since a null result may still have moved the index or the unlocked week.
TEST_F(LevelNavigationTest, NextSongPaths) {
  struct Case {
    const char* what;
    GameMode mode;
    bool tryWeek;
    std::string start;  // the song just finished
    int currentWeek;
    int unlocked;
    std::string next;  // "" for none
    int storedUnlock;  // the unlocked week afterwards
    int index;         // currentSongId afterwards
    int weekAfter;     // currentWeek afterwards
  };
  // Finishing w2-b at unlocked week 2 moves the index from 4 to 5 and raises the unlock to 3;
  // finishing w1-b with week 3 open leaves the unlock at 3. A try week or an event ends with its
  // week: the index goes from 2 to 3, yet the result is none and currentWeek stays 1. Try weeks
  // and free play never raise the unlock. On the last entry the index stays where it is.
  const Case cases[] = {
      {"story, mid-week", GameMode::StoryMode, false, "w1-a", 1, 1, "w1-b", 1, 2, 1},
      {"story, last of week 2 at unlocked 2", GameMode::StoryMode, false, "w2-b", 2, 2, "w3-a", 3, 5, 3},
      {"story, last of week 1 with week 3 unlocked", GameMode::StoryMode, false, "w1-b", 1, 3, "w2-a", 3, 3, 2},
      {"story, end of the list", GameMode::StoryMode, false, "w3-a", 3, 3, "", 4, 5, 3},
      {"try week, end of the week", GameMode::StoryMode, true, "w1-b", 1, 1, "", 1, 3, 1},
      {"try week, mid-week", GameMode::StoryMode, true, "w1-a", 1, 1, "w1-b", 1, 2, 1},
      {"event, the last song of week 1", GameMode::EventMode, false, "e1-b", 1, 1, "", 2, 3, 1},
      {"event, mid-week", GameMode::EventMode, false, "e1-a", 1, 1, "e1-b", 1, 2, 1},
      {"event, a week cleared before replayed", GameMode::EventMode, false, "e1-b", 1, 2, "", 2, 3, 1},
      {"event, the last week", GameMode::EventMode, false, "e2", 2, 2, "", 3, 3, 2},
      {"event, a try week", GameMode::EventMode, true, "e1-b", 1, 1, "", 1, 3, 1},
      {"free play, end of the list", GameMode::FreePlay, false, "free", 0, 0, "", 0, 6, 4},
      {"free play, into the next week", GameMode::FreePlay, false, "w1-b", 1, 0, "w2-a", 0, 3, 2},
  };
  for (const Case& c : cases) {
    game::LevelController& level = MakeStory();
    level.currentWeek = c.currentWeek;
    level.StartGame(c.mode, c.start, c.tryWeek);
    level.currentWeek = c.currentWeek;  // free play moved it to the song's week
    // Set after StartGame, because the mode decides which stored value is written.
    level.SetCurrentWeekUnlock(c.unlocked);
    // Any nonzero count will do: every path, with or without a next song, must clear it.
    level.numRevival = 2;
    const game::SongPtr next = level.NextSong();
    EXPECT_EQ(next ? next->id : "", c.next) << c.what;
    EXPECT_EQ(Unlocked(level), c.storedUnlock) << c.what;
    EXPECT_EQ(level.currentSongId, c.index) << c.what;
    EXPECT_EQ(level.currentWeek, c.weekAfter) << c.what;
    EXPECT_EQ(level.numRevival, 0) << c.what;
    // The preferences last for the whole test, so the value is cleared while this row's mode is
    // still set.
    level.SetCurrentWeekUnlock(0);
  }
}

// EnterEventMode sets the event id that prefixes the key. Starting with an empty song id picks the
// first song of currentWeek, so week 1 begins at e1-a. The first NextSong gives e1-b, the second
// ends the week and raises the unlock from 1 to 2.
TEST_F(LevelNavigationTest, AClearedEventWeekIsStoredUnderTheEventsKeyOnly) {
  game::LevelController& level = MakeStory();
  level.EnterEventMode();
  level.SetCurrentWeekUnlock(1);
  level.currentWeek = 1;
  level.StartGame(GameMode::EventMode, "", false);
  EXPECT_EQ(level.GetCurrentSong()->id, "e1-a");
  ASSERT_NE(level.NextSong(), nullptr);
  EXPECT_EQ(level.NextSong(), nullptr) << "the week ends the run";
  EXPECT_EQ(prefs_.GetInt("summercurrent-week-unlock"), 2);
  EXPECT_FALSE(prefs_.HasKey("current-week-unlock")) << "the story's week is not touched";
}

// At the end of the story list each call adds one, 4 to 5 to 6, although the song is of week 3.
// The stored value can therefore exceed the last existing week and must not be used unchecked as a
// week with songs.
TEST_F(LevelNavigationTest, TheUnlockedWeekKeepsGrowingPastTheLastWeek) {
  game::LevelController& level = MakeStory();
  level.StartGame(GameMode::StoryMode, "w3-a", false);
  level.SetCurrentWeekUnlock(4);
  EXPECT_EQ(level.NextSong(), nullptr);
  EXPECT_EQ(Unlocked(level), 5) << "a week beyond the last local one (week 3)";
  EXPECT_EQ(level.NextSong(), nullptr);
  EXPECT_EQ(Unlocked(level), 6);
}

// The cap is inclusive: with maxWeekShown 2, w2-a is returned but w3-a of week 3 is not. The index
// is advanced from 4 to 5 before the cap is applied and is not taken back, whereas currentWeek
// stays 2.
TEST_F(LevelNavigationTest, ANextSongAboveTheRemoteCapIsNone) {
  game::LevelController& level = MakeStory();
  game::GameConfig::maxWeekShown = 2;
  level.StartGame(GameMode::FreePlay, "w2-b", false);
  EXPECT_EQ(level.NextSong(), nullptr);
  EXPECT_EQ(level.currentSongId, 5) << "the index has moved";
  EXPECT_EQ(level.currentWeek, 2);
  level.StartGame(GameMode::FreePlay, "w1-b", false);
  EXPECT_EQ(level.NextSong()->id, "w2-a") << "week 2 is inside the cap";
}

TEST_F(LevelNavigationTest, NextSongOnAnEmptyList) {
  game::LevelController& level = Make(Catalogue({}));
  EXPECT_EQ(level.NextSong(), nullptr);
  EXPECT_EQ(level.currentSongId, 0);
  // A negative index on an empty list must also end in none, not in a read before the start.
  level.currentSongId = -3;
  EXPECT_EQ(level.NextSong(), nullptr);
}

// Going back from index 0 gives none and keeps the index, but still clears the revival count. From
// w2-a the index goes from 3 to 2, across the week boundary. With seven songs, 39 is as invalid as
// 40, so stepping back once does not make the index usable.
TEST_F(LevelNavigationTest, PreviousSong) {
  game::LevelController& level = MakeStory();
  level.StartGame(GameMode::FreePlay, "tutorial", false);
  level.numRevival = 1;
  EXPECT_EQ(level.PreviousSong(), nullptr);
  EXPECT_EQ(level.currentSongId, 0);
  EXPECT_EQ(level.numRevival, 0);
  level.StartGame(GameMode::FreePlay, "w2-a", false);
  EXPECT_EQ(level.PreviousSong()->id, "w1-b");
  EXPECT_EQ(level.currentSongId, 2);
  level.currentSongId = 40;
  EXPECT_EQ(level.PreviousSong(), nullptr) << "an index past the end reads nothing";
}

// Free play and the modes grouped with it repeat the same song, w1-b. Story, note-up story and
// Food go back to the first song of currentWeek, w1-a. Both groups clear the scores and revivals
// and set scoreWeek to -1, its value for no week.
TEST_F(LevelNavigationTest, ReplaySongPerModeGroup) {
  struct Case {
    GameMode mode;
    std::string start;
    bool fromWeekStart;
  };
  const Case cases[] = {
      {GameMode::FreePlay, "w1-b", false},        {GameMode::Challenge, "w1-b", false},
      {GameMode::GlimberFreePlay, "w1-b", false}, {GameMode::FreePlayShottingGame, "w1-b", false},
      {GameMode::FreePlayNoteUp, "w1-b", false},  {GameMode::TwoJamber, "w1-b", false},
      {GameMode::CharacterTestV2, "w1-b", false}, {GameMode::StoryMode, "w1-b", true},
      {GameMode::StoryModeNoteUp, "w1-b", true},  {GameMode::Food, "w1-b", true},
  };
  for (const Case& c : cases) {
    game::LevelController& level = MakeStory();
    level.StartGame(c.mode, c.start, false);
    // The week-based modes look up the restart song by currentWeek, not by the current song, so it
    // is set explicitly.
    level.currentWeek = 1;
    level.currentScore = 500;
    level.weekScore = 200;
    level.scoreWeek = 1;
    level.numRevival = 1;
    const game::SongPtr song = level.ReplaySong();
    ASSERT_NE(song, nullptr) << ToString(c.mode);
    EXPECT_EQ(song->id, c.fromWeekStart ? "w1-a" : "w1-b") << ToString(c.mode);
    EXPECT_EQ(level.GetCurrentSong(), song) << ToString(c.mode) << ": the index follows";
    EXPECT_EQ(level.currentScore, 0);
    EXPECT_EQ(level.weekScore, 0);
    EXPECT_EQ(level.scoreWeek, -1);
    EXPECT_EQ(level.numRevival, 0);
  }
}

// The restart week comes from currentWeek alone. When that week is empty the result is none with a
// warning, and the index keeps pointing at w1-a.
TEST_F(LevelNavigationTest, ReplayInAWeekWithoutSongsIsNone) {
  game::LevelController& level = MakeStory();
  level.StartGame(GameMode::StoryMode, "w1-a", false);
  level.currentWeek = 9;
  testsupport::LogCapture log;
  EXPECT_EQ(level.ReplaySong(), nullptr);
  EXPECT_TRUE(log.Contains("week 9 has no songs"));
  EXPECT_EQ(level.currentSongId, 1) << "the index stays";
}

// IsClearWeek holds on the last song of a week in the story modes, try weeks included.
// CanUnlockNextWeek also needs a following week that is still locked and no try week: w1-b at
// unlocked 1 gives true, at unlocked 2 false, and w3-a has no week after it. Free play and events
// answer false to both.
TEST_F(LevelNavigationTest, WeekAndUnlockPredicates) {
  struct Case {
    const char* what;
    GameMode mode;
    bool tryWeek;
    std::string song;
    int unlocked;
    bool clear, unlockNext;
  };
  const Case cases[] = {
      {"story mid-week", GameMode::StoryMode, false, "w1-a", 1, false, false},
      {"story end of week, next week locked", GameMode::StoryMode, false, "w1-b", 1, true, true},
      {"story end of week, next week open", GameMode::StoryMode, false, "w1-b", 2, true, false},
      {"story end of the list", GameMode::StoryMode, false, "w3-a", 3, true, false},
      {"try week end", GameMode::StoryMode, true, "w1-b", 1, true, false},
      {"note-up story end of week", GameMode::StoryModeNoteUp, false, "w1-b", 0, true, true},
      {"free play end of week", GameMode::FreePlay, false, "w1-b", 0, false, false},
      {"event", GameMode::EventMode, false, "e1-b", 0, false, false},
  };
  for (const Case& c : cases) {
    game::LevelController& level = MakeStory();
    level.StartGame(c.mode, c.song, c.tryWeek);
    level.SetCurrentWeekUnlock(c.unlocked);
    EXPECT_EQ(level.IsClearWeek(), c.clear) << c.what;
    EXPECT_EQ(level.CanUnlockNextWeek(), c.unlockNext) << c.what;
    level.SetCurrentWeekUnlock(0);
  }
}

// Three conditions must hold together: the remote value is 1, the mode is one of the two story
// modes and the week is not a try week. The rows switch them off one at a time.
TEST_F(LevelNavigationTest, CanUnlockSongFollowsTheRemoteValue) {
  game::LevelController& level = MakeStory();
  struct Case {
    int remote;
    GameMode mode;
    bool tryWeek;
    bool expected;
  };
  const Case cases[] = {{0, GameMode::StoryMode, false, false}, {1, GameMode::StoryMode, false, true},
                        {1, GameMode::StoryMode, true, false},  {1, GameMode::StoryModeNoteUp, false, true},
                        {1, GameMode::FreePlay, false, false}};
  for (const Case& c : cases) {
    game::GameConfig::unlockSongByStars = c.remote;
    level.gameMode = c.mode;
    level.isTryWeek = c.tryWeek;
    EXPECT_EQ(level.CanUnlockSong(), c.expected) << c.remote << " " << ToString(c.mode) << " try " << c.tryWeek;
  }
}

// Changing eventId alone switches the stored value, with no reload step between. An event never
// played reads as 0, and clearing the id brings the story's 2 back.
TEST_F(LevelNavigationTest, EachEventKeepsItsOwnUnlockedWeek) {
  game::LevelController& level = MakeStory();
  level.gameMode = GameMode::StoryMode;
  level.SetCurrentWeekUnlock(2);
  level.eventId = "summer";
  EXPECT_EQ(level.GetCurrentWeekUnlock(), 0);
  level.UnlockWeek(1);
  level.eventId = "winter";
  EXPECT_EQ(level.GetCurrentWeekUnlock(), 0);
  level.eventId = "summer";
  EXPECT_EQ(level.GetCurrentWeekUnlock(), 1);
  level.eventId.clear();
  EXPECT_EQ(level.GetCurrentWeekUnlock(), 2);
}

}  // namespace
