// Choosing a song: PrepareStartGame and StartGame in each mode group, and the song and week
// queries.
#include "LevelFixture.h"

#include "frame/views/OnlineViews.h"
#include "support/LogCapture.h"

namespace {

using game::GameMode;
using leveltest::Catalogue;
using leveltest::Ids;
using leveltest::S;

class LevelStartTest : public leveltest::LevelTest {
 protected:
  // Weeks 0-2; "free" only in free play; "novox" has no voices track.
  game::LevelController& MakeWeeks() {
    // The tests use positions in the full list: tutorial 0, w1-a 1, w1-b 2, w2-a 3, free 4. The
    // second catalogue is the event's, with one song in week 0 and two in week 1. Adding or moving
    // a song here shifts the indexes expected below.
    return Make(Catalogue({{"tutorial", 0},
                           {"w1-a", 1, {{"weekId", "week1"}}},
                           {"w1-b", 1, {{"weekId", "week1"}, {"hasVocal", false}}},
                           {"w2-a", 2, {{"weekId", "week2"}}},
                           {"free", 3, {{"isFreePlayOnly", true}, {"weekId", "freeplay"}}}}),
                Catalogue({{"e-a", 0}, {"e-b", 1}, {"e-c", 1}}, {{"eventId", "summer"}}));
  }
};

TEST_F(LevelStartTest, StartGameResetsTheRunScores) {
  game::LevelController& level = MakeWeeks();
  // All four fields are given values of an earlier run, so the zeros and the -1 below can only
  // come from StartGame.
  level.currentScore = 900;
  level.weekScore = 300;
  level.scoreWeek = 1;
  level.numRevival = 2;
  level.StartGame(GameMode::FreePlay, "w2-a", true);
  EXPECT_EQ(level.currentSongId, 3);
  EXPECT_EQ(level.GetCurrentSong()->id, "w2-a");
  EXPECT_TRUE(level.IsTryWeek());
  EXPECT_EQ(level.currentScore, 0);
  EXPECT_EQ(level.weekScore, 0);
  EXPECT_EQ(level.scoreWeek, -1);
  EXPECT_EQ(level.numRevival, 0);
  EXPECT_EQ(level.currentWeek, 2) << "free play follows the song's week";
}

TEST_F(LevelStartTest, PrepareStartGameKeepsTheRunScores) {
  game::LevelController& level = MakeWeeks();
  level.currentScore = 900;
  level.weekScore = 300;
  // PrepareStartGame chooses the song as StartGame does but leaves the sums alone, so a run can go
  // on with another song without losing its score.
  level.PrepareStartGame(GameMode::FreePlay, "w1-b", false);
  EXPECT_EQ(level.currentSongId, 2);
  EXPECT_EQ(level.currentScore, 900);
  EXPECT_EQ(level.weekScore, 300);
}

TEST_F(LevelStartTest, KeepIndexFlagIsClearedEitherWay) {
  game::LevelController& level = MakeWeeks();
  for (bool keep : {false, true}) {
    // Index 4 is neither the expected result nor the fallback, so reaching 1 shows that the id was
    // looked up even with the flag set.
    level.currentSongId = 4;
    level.keepSongIndex = keep;
    level.PrepareStartGame(GameMode::FreePlay, "w1-a", false);
    EXPECT_EQ(level.currentSongId, 1) << "keep " << keep << ": the id decides";
    EXPECT_FALSE(level.keepSongIndex);
  }
}

TEST_F(LevelStartTest, AModeChangeRebuildsTheList) {
  game::LevelController& level = MakeWeeks();
  level.PrepareStartGame(GameMode::StoryMode, "w1-a", false);
  EXPECT_EQ(Ids(level.listSong), (std::vector<std::string>{"tutorial", "w1-a", "w1-b", "w2-a"}));
  EXPECT_EQ(level.currentSongId, 1);
  // The list has to be rebuilt before the id is looked up: the story's list has four songs and no
  // "free", which only gets index 4 in the free play list.
  level.PrepareStartGame(GameMode::FreePlay, "free", false);
  EXPECT_EQ(level.listSong.size(), 5u);
  EXPECT_EQ(level.currentSongId, 4);
}

TEST_F(LevelStartTest, StoryWithAnEmptyIdStartsTheWeek) {
  game::LevelController& level = MakeWeeks();
  // With an empty id the story takes the first song of currentWeek. Week 1 gives w1-a; falling
  // back to the start of the list would give the tutorial instead.
  level.currentWeek = 1;
  level.isSwapCharacter = true;
  level.StartGame(GameMode::StoryMode, "", false);
  EXPECT_EQ(level.GetCurrentSong()->id, "w1-a");
  EXPECT_FALSE(level.isSwapCharacter) << "the story clears the swap";
  EXPECT_EQ(level.currentWeek, 1) << "only free play moves the week";

  // The story start above has cleared the flag, so it is set again before free play is tried.
  level.isSwapCharacter = true;
  level.StartGame(GameMode::FreePlay, "w1-b", false);
  EXPECT_TRUE(level.isSwapCharacter) << "free play keeps the swap";
}

TEST_F(LevelStartTest, AWeekWithoutSongsStartsAtTheFirstSong) {
  game::LevelController& level = MakeWeeks();
  // No song has week 7. The start still has to leave a playable index, so it takes 0 and logs the
  // week.
  level.currentWeek = 7;
  testsupport::LogCapture log;
  level.StartGame(GameMode::StoryMode, "", false);
  EXPECT_EQ(level.currentSongId, 0);
  EXPECT_TRUE(log.Contains("week 7 has no songs"));
}

TEST_F(LevelStartTest, EventModeAlsoRequiresTheWeek) {
  game::LevelController& level = MakeWeeks();
  level.currentWeek = 1;
  // An event song must match both the id and currentWeek. "e-b" is in week 1, the current week, so
  // it is found.
  level.StartGame(GameMode::EventMode, "e-b", false);
  EXPECT_EQ(level.GetCurrentSong()->id, "e-b");
  level.StartGame(GameMode::EventMode, "", false);
  EXPECT_EQ(level.GetCurrentSong()->id, "e-b") << "the week's first song";
  testsupport::LogCapture log;
  // The id exists, but its week is not the current one, so it counts as unknown and index 0 is
  // taken. In the event's list index 0 is "e-a" itself, so only the logged error tells this miss
  // from a hit.
  level.StartGame(GameMode::EventMode, "e-a", false);  // e-a is in week 0
  EXPECT_EQ(level.currentSongId, 0);
  EXPECT_TRUE(log.Contains("Can not find level id e-a"));
  level.currentWeek = 0;
  level.StartGame(GameMode::EventMode, "e-a", false);
  EXPECT_EQ(level.GetCurrentSong()->id, "e-a");
  // currentWeek is still 0 here while "w2-a" belongs to week 2, so a check of the week in the
  // story would miss the song.
  level.StartGame(GameMode::StoryMode, "w2-a", false);
  EXPECT_EQ(level.GetCurrentSong()->id, "w2-a") << "the story looks up any week";
}

TEST_F(LevelStartTest, UnknownIdGivesTheFirstSongAndAnError) {
  game::LevelController& level = MakeWeeks();
  // The index starts at 3 so that the 0 below shows a real fallback and not a value left alone.
  // Free play then takes the week from the song it fell back to, the tutorial in week 0.
  level.currentSongId = 3;
  testsupport::LogCapture log;
  level.StartGame(GameMode::FreePlay, "no-such-song", false);
  EXPECT_EQ(level.currentSongId, 0);
  EXPECT_TRUE(log.Contains("Can not find level id no-such-song"));
  EXPECT_EQ(level.currentWeek, 0);
}

TEST_F(LevelStartTest, SongLookups) {
  game::LevelController& level = MakeWeeks();
  // The index lookup accepts part of an id and returns the first song that contains it. "w1-" is
  // in songs 1 and 2 and gives 1; "-b" is only in song 2. Code that needs an exact match has to
  // use GetSong.
  EXPECT_EQ(level.GetCurrentSongIndex("w1-"), 1) << "the start of two ids: the first";
  EXPECT_EQ(level.GetCurrentSongIndex("-b"), 2) << "a substring";
  EXPECT_EQ(level.GetCurrentSongIndex("zzz"), -1);
  EXPECT_EQ(level.GetSong("w2-a"), level.listSong[3]);
  EXPECT_EQ(level.GetSong("w2"), nullptr) << "GetSong wants the whole id";
  level.currentSongId = 3;
  EXPECT_EQ(level.GetNextSong()->id, "free");
  // 4 is the last index, so there is no next song: GetNextSong returns null and does not wrap
  // round to the first.
  level.currentSongId = 4;
  EXPECT_EQ(level.GetNextSong(), nullptr);
  testsupport::LogCapture log;
  // The list holds five songs, so 5 is the first index past its end. This and -1 below both give
  // null, which callers must be ready for.
  level.currentSongId = 5;
  EXPECT_EQ(level.GetCurrentSong(), nullptr);
  EXPECT_TRUE(log.Contains("no song at index 5"));
  level.currentSongId = -1;
  EXPECT_EQ(level.GetCurrentSong(), nullptr);
}

TEST_F(LevelStartTest, RandomSongLeavesTheIndex) {
  game::LevelController& level = MakeWeeks();
  level.currentSongId = 2;
  std::set<std::string> seen;
  // With an even draw from five songs, one given song stays unseen in 200 draws with a chance of
  // 0.8^200, about 4e-20, so the size check below does not fail by bad luck.
  for (int i = 0; i < 200; ++i) {
    const game::SongPtr s = level.SetRandomSong();
    ASSERT_NE(s, nullptr);
    seen.insert(s->id);
  }
  EXPECT_EQ(seen.size(), level.listSong.size()) << "every song comes up";
  // SetRandomSong only returns a song; a caller that wants to play it has to start it by its id.
  EXPECT_EQ(level.currentSongId, 2);
}

TEST_F(LevelStartTest, WeekSongsInFourForms) {
  game::LevelController& level = MakeWeeks();
  EXPECT_EQ(Ids(level.GetWeekSong(1)), (std::vector<std::string>{"w1-a", "w1-b"}));
  // A number selects by the song's week and a string by its weekId. The explicit string_view picks
  // the second form.
  EXPECT_EQ(Ids(level.GetWeekSong(std::string_view("week1"))), (std::vector<std::string>{"w1-a", "w1-b"}));
  EXPECT_EQ(Ids(level.GetWeekSong(1, GameMode::FreePlay)), (std::vector<std::string>{"w1-a", "w1-b"}));
  // w1-b is marked as having no vocals, so this mode drops it and leaves w1-a alone.
  EXPECT_EQ(Ids(level.GetWeekSong(1, GameMode::CharacterTestV2)), std::vector<std::string>{"w1-a"}) << "needs vocals";
  EXPECT_EQ(Ids(level.GetWeekSong(std::string_view("week1"), GameMode::CharacterTestV2)),
            (std::vector<std::string>{"w1-a", "w1-b"}))
      << "by week id the mode changes nothing";
  EXPECT_TRUE(level.GetWeekSong(9).empty());
  EXPECT_TRUE(level.GetWeekSong(std::string_view("nope")).empty());
}

TEST_F(LevelStartTest, MaxWeeksBannersAndWeekNames) {
  game::LevelController& level = MakeWeeks();
  // The last song's week is 3 (free play's "free"): weeks 0-2 get names, the last one none.
  EXPECT_EQ(level.GetMaxWeekLocal(), 3);
  // There are as many names as GetMaxWeekLocal, and each is taken from the first song of its week:
  // week 1 shows w1-a and not w1-b.
  EXPECT_EQ(level.GetListWeekName(), (std::vector<std::string>{"singer of tutorial", "singer of w1-a", "singer of w2-a"}));
  // The cap of 2 is below the catalogue's 3 and wins; the names are cut to the same count.
  game::GameConfig::maxWeekShown = 2;
  EXPECT_EQ(level.GetMaxWeekLocal(), 2) << "the remote cap";
  EXPECT_EQ(level.GetListWeekName().size(), 2u);
  game::BannerData first, second;
  first.url = "u1";
  first.adsId = "b1";
  second.url = "u2";
  second.adsId = "b2";
  game::BannerAds::listWeekBanner = {first, second};
  // Each banner record adds a week after the local ones: 2 local + 2 banners = 4.
  EXPECT_EQ(level.GetMaxWeek(), 4);
  game::BannerAds::listWeekBanner.clear();
  // The index comes from the week alone, as the banner list is already empty here. With a local
  // maximum of 2, week 3 gives 0 and week 4 gives 1, so a caller has to check that such a record
  // exists.
  level.currentWeek = 3;
  EXPECT_EQ(level.GetWeekBannerIndex(), 0) << "the first banner week shows the first record";
  level.currentWeek = 4;
  EXPECT_EQ(level.GetWeekBannerIndex(), 1);
}

}  // namespace
