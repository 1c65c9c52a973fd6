// What completes an achievement: the activities each kind looks at, the tutorial's clear, that
// every filter is asked (counting goes on after a failed filter), what a success stores, a
// goal's song, difficulty and modes, and the built-in mode unlocks after the tutorial's story
// week.
#include <gtest/gtest.h>

#include "AchievementFixture.h"
#include "progression/achievements/AchievementCollection.h"

namespace achievementtest {
namespace {

class AchievementCheckTest : public AchievementTest {};

// At a goal's difficulty when none is named (normal).
const Rec kFreePlay{.mode = GameMode::FreePlay, .difficulty = DifficultMode::normal, .week = 1, .weekId = "week1", .songId = "w1a"};
const Rec kTutorial{.mode = GameMode::FreePlay, .difficulty = DifficultMode::normal, .songId = "tutorial"};

TEST_F(AchievementCheckTest, EachKindLooksOnlyAtItsActivities) {
  enum Kind { General, Hidden, Lost, Goal };
  const auto activities = [] {
    return std::vector<std::pair<const char*, std::shared_ptr<game::GameActivity>>>{
        {"cleared", Cleared(kFreePlay)},
        {"failed", Failed(kFreePlay)},
        {"action event", Action("wave")},
        {"tutorial cleared", Cleared(kTutorial)},
        {"play progress", std::make_shared<game::PlayProgressActivity>(filtertest::Session(kFreePlay))},
        {"challenge broken",
         std::make_shared<game::ChallengeBrokenActivity>(nullptr, filtertest::Session(kFreePlay))},
        {"none", nullptr}};
  };
  // Which activity (by name) completes which kind; every other is false with no filter asked.
  const struct {
    Kind kind;
    std::vector<std::string> completes;
  } rows[] = {{General, {"cleared", "action event"}},
              {Hidden, {"cleared"}},
              {Lost, {"failed"}},
              {Goal, {"cleared", "tutorial cleared"}}};
  for (const auto& row : rows) {
    for (const auto& [name, activity] : activities()) {
      auto probe = Answer(true);
      std::shared_ptr<game::BaseAchievement> a;
      switch (row.kind) {
        case General: a = Make("a", {probe}); break;
        case Hidden: a = Make<game::HiddenAchievement>("a", {probe}); break;
        case Lost: a = Make<game::LostGameAchievement>("a", {probe}); break;
        case Goal: {  // on any song: the song filter has its own test
          auto goal = Make<game::ChallengeAchievement>("a", {probe});
          goal->songFilter = nullptr;
          a = goal;
          break;
        }
      }
      prefs_.DeleteAll();
      const bool expected = std::find(row.completes.begin(), row.completes.end(), name) != row.completes.end();
      EXPECT_EQ(a->Check(activity.get()), expected) << "kind " << row.kind << ", " << name;
      EXPECT_EQ(probe->asked, expected ? 1 : 0) << "kind " << row.kind << ", " << name;
      EXPECT_EQ(IsCollectedKey("a"), expected && row.kind != Goal) << "kind " << row.kind << ", " << name;
    }
  }
}

TEST_F(AchievementCheckTest, TheTutorialsClearCountsNothingForContentAchievements) {
  auto counter = Counter(3);
  auto general = Make("general", {counter});
  auto hidden = Make<game::HiddenAchievement>("hidden", {Counter(3)});
  EXPECT_FALSE(general->Check(Cleared(kTutorial).get()));
  EXPECT_FALSE(hidden->Check(Cleared(kTutorial).get()));
  EXPECT_EQ(Counted("general"), 0);
  EXPECT_EQ(Counted("hidden"), 0);
  EXPECT_FALSE(IsCollectedKey("general"));
}

TEST_F(AchievementCheckTest, EveryFilterIsAskedAfterOneSaysNo) {
  auto first = Answer(false);
  auto a = Make("counting", {first, Counter(2)});
  EXPECT_FALSE(a->Check(Cleared(kFreePlay).get()));
  EXPECT_EQ(Counted("counting"), 1) << "the counter after a failed filter still counts";
  EXPECT_FALSE(IsCollectedKey("counting"));
  first->answer = true;
  EXPECT_TRUE(a->Check(Cleared(kFreePlay).get())) << "the second count completes it";
  EXPECT_TRUE(IsCollectedKey("counting"));
  EXPECT_EQ(first->asked, 2);

  auto empty = Make("empty", {});
  EXPECT_TRUE(empty->Check(Action("any").get())) << "no filters: the first activity of its kind completes it";
}

TEST_F(AchievementCheckTest, AGoalWhoseFiltersMatchStoresNothing) {
  auto goal = Make<game::ChallengeAchievement>("goal", {Answer(true), Answer(true)});
  goal->songFilter = Song(kFreePlay.songId);
  EXPECT_TRUE(goal->Check(Cleared(kFreePlay).get()));
  EXPECT_FALSE(prefs_.HasKey("AchievementStorage_Collected_goal"));
  EXPECT_FALSE(goal->Collected());
}

// A goal is a play of its song: a clear of another song fails before its conditions are asked,
// so its counter does not move either; without a song filter any song will do.
TEST_F(AchievementCheckTest, AGoalChecksItsSongBeforeItsConditions) {
  Rec other = kFreePlay;
  other.songId = "w1b";
  const struct {
    const char* what;
    std::shared_ptr<game::SongFilter> song;
    Rec play;
    bool passes;
  } rows[] = {
      {"its song", Song("w1a"), kFreePlay, true},
      {"another song", Song("w1a"), other, false},
      {"a song the catalogue lacks", Song("gone"), kFreePlay, false},
      {"no song filter", nullptr, other, true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    prefs_.DeleteAll();
    auto probe = Answer(true);
    auto goal = Make<game::ChallengeAchievement>("goal", {probe, Counter(1)});
    goal->songFilter = row.song;
    EXPECT_EQ(goal->Check(Cleared(row.play).get()), row.passes);
    EXPECT_EQ(probe->asked, row.passes ? 1 : 0) << "conditions asked only for the goal's song";
    EXPECT_EQ(Counted("goal"), row.passes ? 1 : 0);
  }
}

// A goal names its difficulty and its modes: a clear at another difficulty or in another mode
// is no try of it (no condition asked, nothing counted). A challenge game records its plays
// under the mode Challenge, judged by the level state's challenge mode; a goal that names no
// mode is played in free play.
TEST_F(AchievementCheckTest, AGoalTakesOnlyAPlayAtItsDifficultyInOneOfItsModes) {
  const auto play = [](GameMode mode, DifficultMode difficulty) {
    Rec r = kFreePlay;
    r.mode = mode;
    r.difficulty = difficulty;
    return r;
  };
  using M = GameMode;
  using D = DifficultMode;
  const struct {
    const char* what;
    D difficulty;
    std::vector<M> modes;
    Rec play;
    M challengeMode;  // the level state's, for a challenge game's record
    bool passes;
  } rows[] = {
      {"as asked", D::hard, {M::FreePlayNoteUp, M::FreePlay}, play(M::FreePlay, D::hard), M::FreePlay, true},
      {"the other named mode", D::hard, {M::FreePlayNoteUp, M::FreePlay}, play(M::FreePlayNoteUp, D::hard), M::FreePlay, true},
      {"an easier difficulty", D::hard, {M::FreePlay}, play(M::FreePlay, D::normal), M::FreePlay, false},
      {"a harder difficulty", D::easy, {M::FreePlay}, play(M::FreePlay, D::hard), M::FreePlay, false},
      {"a mode not named", D::normal, {M::FreePlayNoteUp}, play(M::FreePlay, D::normal), M::FreePlay, false},
      {"no mode named: free play", D::normal, {}, play(M::FreePlay, D::normal), M::FreePlay, true},
      {"no mode named, note-up", D::normal, {}, play(M::FreePlayNoteUp, D::normal), M::FreePlay, false},
      {"a challenge game in a named mode", D::normal, {M::GlimberFreePlay}, play(M::Challenge, D::normal), M::GlimberFreePlay, true},
      {"a challenge game in another mode", D::normal, {M::GlimberFreePlay}, play(M::Challenge, D::normal), M::FreePlay, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    prefs_.DeleteAll();
    level_->gameModeChallenge = row.challengeMode;
    auto probe = Answer(true);
    auto goal = Make<game::ChallengeAchievement>("goal", {probe, Counter(1)});
    goal->songFilter = Song("w1a");
    goal->difficultMode = row.difficulty;
    goal->gameModes = row.modes;
    EXPECT_EQ(goal->Check(Cleared(row.play).get()), row.passes);
    EXPECT_EQ(probe->asked, row.passes ? 1 : 0) << "conditions asked only for a play as asked";
    EXPECT_EQ(Counted("goal"), row.passes ? 1 : 0);
  }
}

TEST_F(AchievementCheckTest, TheTutorialsStoryWeekUnlocksTheFiveModes) {
  game::AchievementCollection collection;
  auto content = Make("content-general", {Counter(5)});
  collection.allAchievements = {content};
  // A free-play clear of the tutorial is not a story week: nothing.
  EXPECT_TRUE(collection.Check(Cleared(kTutorial).get()).empty());
  // A try of the week is not a clear either.
  Rec tried = TutorialStoryClear();
  tried.tryWeek = true;
  EXPECT_TRUE(collection.Check(Cleared(tried).get()).empty());

  const game::AchievementList collected = collection.Check(Cleared(TutorialStoryClear()).get());
  std::vector<std::string> ids;
  for (const auto& a : collected) ids.push_back(a->Id());
  EXPECT_EQ(ids, (std::vector<std::string>{"TwoJamberModeAchievement", "ShottingModeAchievement",
                                           "GlimberModeAchievement", "ChallengeAchievement", "NodeUpModeAchievement"}));
  for (const std::string& id : ids) EXPECT_TRUE(IsCollectedKey(id)) << id;
  EXPECT_EQ(Counted("content-general"), 0) << "content achievements skip the tutorial";
  EXPECT_TRUE(collection.Check(Cleared(TutorialStoryClear()).get()).empty()) << "collected once and for all";
  EXPECT_EQ(collection.UncollectedAchievements().size(), 1u);
}

}  // namespace
}  // namespace achievementtest
