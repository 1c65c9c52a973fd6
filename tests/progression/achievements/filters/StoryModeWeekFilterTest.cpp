// The story-week filter: each achievement's no-miss list of a week, what writes to it, when the
// week completes, and the lists of older saves that every achievement shared.
#include <gtest/gtest.h>

#include "FilterFixture.h"
#include "progression/achievements/filters/StoryModeWeekFilter.h"

namespace filtertest {
namespace {

/// A story-week filter of week 1 (songs w1a, w1b, w1c) with a miss limit.
std::shared_ptr<game::StoryModeWeekFilter> WeekOne(int missesBelow) {
  auto f = std::make_shared<game::StoryModeWeekFilter>();
  f->weekFilter->week = 1;
  f->missFilter->totalMiss = missesBelow;
  return f;
}

Rec Story(const std::string& song, int misses = 0, bool last = false) {
  return {.miss = misses, .mode = GameMode::StoryMode, .week = 1, .weekId = "week1", .songId = song, .clearWeek = last};
}

class StoryModeWeekFilterTest : public FilterTest {
 protected:
  std::string List(const std::string& achievement, int week = 1) {
    const std::string key = "NoMissedSongsInWeekKey_" + achievement + "_" + std::to_string(week);
    return prefs_.HasKey(key) ? prefs_.GetString(key) : "-";
  }
};

TEST_F(StoryModeWeekFilterTest, CompletesWhenTheLastSongIsClearedWithEverySongListed) {
  auto f = WeekOne(1);
  EXPECT_FALSE(Ask(*f, Story("w1a"), "clean"));
  EXPECT_FALSE(Ask(*f, Story("w1b"), "clean"));
  EXPECT_EQ(List("clean"), "w1a,w1b");
  EXPECT_TRUE(Ask(*f, Story("w1c", 0, true), "clean"));
  EXPECT_EQ(List("clean"), "w1a,w1b,w1c");

  // A missed song on the way: the week's clear does not complete until it is played again.
  auto g = WeekOne(1);
  EXPECT_FALSE(Ask(*g, Story("w1a"), "again"));
  EXPECT_FALSE(Ask(*g, Story("w1b", 2), "again"));
  EXPECT_FALSE(Ask(*g, Story("w1c", 0, true), "again"));
  EXPECT_EQ(List("again"), "w1a,w1c");
  EXPECT_TRUE(Ask(*g, Story("w1b", 0, true), "again"));
}

TEST_F(StoryModeWeekFilterTest, PlaysOutsideTheStoryWriteNothing) {
  auto f = WeekOne(1);
  const struct {
    const char* name;
    Rec play;
  } rows[] = {
      {"try week", {.mode = GameMode::StoryMode, .week = 1, .songId = "w1c", .clearWeek = true, .tryWeek = true}},
      {"free play", {.mode = GameMode::FreePlay, .week = 1, .songId = "w1c", .clearWeek = true}},
      {"note-up story", {.mode = GameMode::StoryModeNoteUp, .week = 1, .songId = "w1c", .clearWeek = true}},
      {"two players", {.mode = GameMode::StoryMode, .week = 1, .songId = "w1c", .clearWeek = true, .twoPlayer = true}},
      {"another week", {.mode = GameMode::StoryMode, .week = 2, .songId = "w2a", .clearWeek = true}},
      {"try week with misses", {.miss = 5, .mode = GameMode::StoryMode, .week = 1, .songId = "w1a", .tryWeek = true}},
  };
  prefs_.SetString("NoMissedSongsInWeekKey_ach_1", "w1a,w1b");
  for (const auto& r : rows) {
    EXPECT_FALSE(Ask(*f, r.play)) << r.name;
    EXPECT_EQ(List("ach"), "w1a,w1b") << r.name;
    EXPECT_EQ(prefs_.size(), 1u) << r.name;
  }
}

TEST_F(StoryModeWeekFilterTest, AStrictLimitRemovesTheSongFromItsOwnListOnly) {
  // The built-in unlock achievement (any misses) and a no-miss one, asked for the same plays.
  auto lenient = WeekOne(1);
  lenient->missFilter = game::MissFilter::UnlimitMissFilter();
  auto strict = WeekOne(1);
  for (const Rec& play : {Story("w1a"), Story("w1b", 3), Story("w1c", 0, true)}) {
    const bool unlocked = Ask(*lenient, play, "TwoJamberModeAchievement");
    const bool clean = Ask(*strict, play, "clean");
    EXPECT_EQ(unlocked, play.clearWeek);
    EXPECT_FALSE(clean);
  }
  EXPECT_EQ(List("TwoJamberModeAchievement"), "w1a,w1b,w1c");
  EXPECT_EQ(List("clean"), "w1a,w1c");
}

TEST_F(StoryModeWeekFilterTest, OlderSharedListsAreCopiedForEachAchievement) {
  // A save from before the lists were kept per achievement: week 1 shared by everyone.
  prefs_.SetString("NoMissedSongsInWeekKey_1", "w1a,w1b");
  auto lenient = WeekOne(1);
  lenient->missFilter = game::MissFilter::UnlimitMissFilter();
  auto strict = WeekOne(1);

  // The strict one misses w1a: out of its own copy only.
  EXPECT_FALSE(Ask(*strict, Story("w1a", 1), "strict"));
  EXPECT_EQ(List("strict"), "w1b");
  EXPECT_EQ(List("lenient"), "-") << "copied when it is first read, not before";
  // The other still has both songs of the old list: clearing the last one completes its week.
  EXPECT_TRUE(Ask(*lenient, Story("w1c", 1, true), "lenient"));
  EXPECT_EQ(List("lenient"), "w1a,w1b,w1c");
  EXPECT_FALSE(Ask(*strict, Story("w1c", 0, true), "strict"));
  EXPECT_EQ(List("strict"), "w1b,w1c") << "no second copy of the old list";
  EXPECT_EQ(prefs_.GetString("NoMissedSongsInWeekKey_1"), "w1a,w1b") << "the old list stays as it was";
  EXPECT_EQ(prefs_.size(), 3u);
}

TEST_F(StoryModeWeekFilterTest, TextsAndFaceAreTheWeeks) {
  auto f = WeekOne(1);
  EXPECT_EQ(f->Description(), "Play at 1st week and unlock it in the Story Mode");
  EXPECT_EQ(f->ReplaceKeywords("Week ~week~ against ~singer~"), "Week 1 against Singer of w1a");
  EXPECT_EQ(FaceName(f->Icon()), "face of w1a");
  EXPECT_TRUE(f->IsAvatarAchievementFilter());
  EXPECT_EQ(f->WeekFilter(), f->weekFilter);
  EXPECT_EQ(f->Progress(), game::AchievementProgress::Empty());
}

}  // namespace
}  // namespace filtertest
