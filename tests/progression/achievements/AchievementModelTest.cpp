// The achievement model: the catalogue's order and listing, texts with keywords, summed
// progress, the second icon, and what a challenge goal adds (its modes, texts and per-challenge
// flags).
#include <gtest/gtest.h>

#include "AchievementFixture.h"
#include "progression/achievements/AchievementCollection.h"
#include "progression/achievements/filters/CountingLimitFilters.h"
#include "progression/achievements/filters/WeekFilter.h"
#include "support/LogCapture.h"

namespace achievementtest {
namespace {

// Reduces a list to its ids in their order, so one comparison checks membership, order and length
// together and a failure prints readable names instead of pointers.
std::vector<std::string> Ids(const std::vector<std::shared_ptr<game::BaseAchievement>>& list) {
  std::vector<std::string> ids;
  for (const auto& a : list) ids.push_back(a->Id());
  return ids;
}

class AchievementModelTest : public AchievementTest {};

TEST_F(AchievementModelTest, AFreshInstallListsTheFiveBuiltInsFirstUncollected) {
  game::AchievementCollection collection;
  collection.allAchievements = {Make("content-one", {}), Make<game::HiddenAchievement>("content-two", {})};
  // These ids are also the tail of the AchievementStorage_Collected_ preference keys, so
  // respelling one here and in the code would make a stored collection read as missing. The fifth
  // id says NodeUp while its title says Note Up; the two are separate texts.
  const std::vector<std::string> expected = {"TwoJamberModeAchievement", "ShottingModeAchievement",
                                             "GlimberModeAchievement",   "ChallengeAchievement",
                                             "NodeUpModeAchievement",    "content-one",
                                             "content-two"};
  EXPECT_EQ(Ids(collection.AllAchievements()), expected);
  EXPECT_EQ(collection.UncollectedAchievements().size(), expected.size());
  for (const auto& a : collection.AllAchievements()) {
    EXPECT_FALSE(a->Collected()) << a->Id();
    // The checks below hold for the built-ins only: a content entry made with the defaults is
    // listed from the start.
    if (a->Id().starts_with("content")) continue;
    EXPECT_FALSE(a->Show()) << a->Id() << " is announced, never listed";
    EXPECT_TRUE(a->Rewards().empty()) << a->Id();
    EXPECT_FALSE(a->UseAvatarAchievementFilter()) << a->Id();
  }
  EXPECT_EQ(collection.AllAchievements()[4]->Title(), "Note Up mode is unlocked");
  EXPECT_EQ(collection.AllAchievements()[0]->Content(), "You unlock Two Jamber mode! Let's enjoy!");
  // Made anew on every call: nothing one caller does to them reaches the next.
  EXPECT_NE(collection.AllAchievements()[0], collection.AllAchievements()[0]);
  // The five built-ins take places 0 to 4, so place 5 is the first content entry, and both calls
  // hand out the same object.
  EXPECT_EQ(collection.AllAchievements()[5], collection.AllAchievements()[5]) << "content entries are kept";
}

TEST_F(AchievementModelTest, UncollectedLeavesOutWhatIsStoredAsCollected) {
  game::AchievementCollection collection;
  collection.allAchievements = {Make("a", {}), Make("b", {})};
  // Collection is read from the preferences by id, for built-ins and content entries alike: seven
  // entries less these two leave five, still in catalogue order.
  prefs_.SetInt("AchievementStorage_Collected_ShottingModeAchievement", 1);
  prefs_.SetInt("AchievementStorage_Collected_a", 1);
  std::vector<std::string> ids;
  for (const auto& a : collection.UncollectedAchievements()) ids.push_back(a->Id());
  EXPECT_EQ(ids, (std::vector<std::string>{"TwoJamberModeAchievement", "GlimberModeAchievement", "ChallengeAchievement",
                                           "NodeUpModeAchievement", "b"}));
}

TEST_F(AchievementModelTest, ListedKindsBeforeAndAfterCollection) {
  auto hidden = Make<game::HiddenAchievement>("hidden", {});
  auto unlisted = Make("unlisted", {});
  unlisted->show = false;
  auto listed = Make("listed", {});
  auto lost = Make<game::LostGameAchievement>("lost", {});
  auto goal = Make<game::ChallengeAchievement>("goal", {});
  // The rows hold raw pointers; the shared pointers above keep the achievements alive until the
  // test ends.
  const struct {
    game::BaseAchievement* achievement;
    bool before, after;
  } rows[] = {{hidden.get(), false, true}, {unlisted.get(), false, false}, {listed.get(), true, true},
              {lost.get(), true, true},    {goal.get(), true, true}};
  for (const auto& row : rows) {
    EXPECT_EQ(row.achievement->Show(), row.before) << row.achievement->Id() << " before";
    // The first Show() has to be asked before this write. The same object is then asked again,
    // which proves that Show() reads the stored flag each time: only the hidden kind changes its
    // answer, and an entry with show off stays unlisted even once collected.
    prefs_.SetInt("AchievementStorage_Collected_" + row.achievement->Id(), 1);
    EXPECT_EQ(row.achievement->Show(), row.after) << row.achievement->Id() << " after";
  }
}

TEST_F(AchievementModelTest, TitleAndContentReplaceTheFiltersKeywordsOnEveryRead) {
  auto week = std::make_shared<game::WeekFilter>();
  // Week 1 disagrees with w2a, which lies in week 2, so the finished text tells which filter
  // replaced ~week~ first. Filters work on the text in list order, and a keyword replaced by one
  // is gone before the next sees it.
  week->week = 1;
  auto a = Make("song", {Answer(true), Song("w2a"), week});
  a->title = "Clear ~songName~";
  a->content = "~songName~ by ~singer~, week ~week~";
  EXPECT_EQ(a->Title(), "Clear Name of w2a");
  // The song filter comes first, so its singer and its week win over the week filter's.
  EXPECT_EQ(a->Content(), "Name of w2a by Singer of w2a, week 2");
  // The fixture puts the tutorial at the front of the full list, which moves each of the other
  // songs up by one place.
  level_->fullListSong[4]->songName = "Renamed";  // w2a
  EXPECT_EQ(a->Title(), "Clear Renamed") << "nothing is cached";

  // The goal's filter list is empty, so the name can only come from its separate song filter.
  auto goal = Make<game::ChallengeAchievement>("goal", {});
  goal->songFilter = Song("w1b");
  goal->title = "Beat ~songName~";
  EXPECT_EQ(goal->Title(), "Beat Name of w1b") << "a goal's song filter replaces keywords after its filters";
}

TEST_F(AchievementModelTest, ProgressSumsOnlyTheCountingFiltersAndNamesThemFirst) {
  // The volatile counter holds its count in the object, here 1 of 4, while the stored one reads 2
  // of 3 from the preferences: 1 + 2 = 3 done out of 4 + 3 = 7. The two plain filters add nothing
  // to either side, whatever they answer.
  auto volatileCount = std::make_shared<game::VolatineCountableFilter>();
  volatileCount->count = 4;
  volatileCount->currentCount = 1;
  auto stored = Counter(3);
  auto a = Make("progress", {Answer(true), volatileCount, stored, Answer(false)});
  // The key ends in the achievement's id, not in the filter's own name "counter", so the counter
  // must know its achievement before it can read.
  prefs_.SetInt("AchievementCounterKey_progress", 2);
  EXPECT_EQ(a->Progress(), game::AchievementProgress(3, 7));
  EXPECT_EQ(stored->achievementId, "progress") << "the stored counter was read under the achievement's id";
  EXPECT_EQ(Make("plain", {Answer(true)})->Progress(), game::AchievementProgress(0, 0));
}

TEST_F(AchievementModelTest, SecondaryIconComesFromTheFirstAvatarFilter) {
  auto group = std::make_shared<game::MultipleFilter>();
  // The group's own first target has no avatar, so the search must go on inside the group and stop
  // at w1c, before w2a.
  group->targets = {Answer(true), Song("w1c"), Song("w2a")};
  const struct {
    const char* name;
    game::FilterList filters;
    bool usedSprite;
    bool avatar;
    std::string face;
  } rows[] = {
      {"song filter", {Answer(true), Song("w1b"), Song("w2a")}, true, true, "face of w1b"},
      {"a group's first avatar target", {group}, true, true, "face of w1c"},
      {"sprite switch off", {Song("w1b")}, false, false, "none"},
      {"no avatar filter", {Answer(true)}, true, false, "none"},
  };
  for (const auto& row : rows) {
    auto a = Make("icon", row.filters);
    a->usedSongOrWeekSprite = row.usedSprite;
    // A new capture for each row, so a line logged by an earlier row can't satisfy a later one.
    testsupport::LogCapture log;
    EXPECT_EQ(a->UseAvatarAchievementFilter(), row.avatar) << row.name;
    EXPECT_EQ(FaceName(a->SecondaryIcon()), row.face) << row.name;
    // Switching the sprite off has the same outcome as having no avatar filter: no face, and this
    // line in the log.
    EXPECT_EQ(log.Contains("Achievement icon doesn't have any avatar achievement filter"), !row.avatar) << row.name;
  }
}

TEST_F(AchievementModelTest, AGoalsModesTextsAndChecks) {
  auto limit = std::make_shared<game::MissFilter>();
  limit->totalMiss = 3;
  limit->compareModes = game::CompareOperator::LESS_THAN;
  auto goal = Make<game::ChallengeAchievement>("goal", {Answer(true), limit});
  goal->songFilter = Song("w1a");
  EXPECT_EQ(goal->SongId(), "w1a");
  EXPECT_EQ(goal->GameModes(), std::vector<GameMode>{GameMode::FreePlay}) << "no modes: free play";
  goal->gameModes = {GameMode::FreePlayNoteUp, GameMode::FreePlay};
  EXPECT_EQ(goal->GameModes(), (std::vector<GameMode>{GameMode::FreePlayNoteUp, GameMode::FreePlay}));
  // Descriptions are joined by line breaks in filter order, and the goal's song filter adds none
  // of its own.
  EXPECT_EQ(goal->Description(), "always\n" + limit->Description());
  ASSERT_EQ(goal->GetCheckerFilters().size(), 1u) << "only the miss limit follows the play";
  game::PlaySession play;
  // Fewer than 3 misses are allowed, so 2 still holds and the third miss breaks the goal.
  play.missCount = 2;
  EXPECT_FALSE(goal->IsBroke(play));
  EXPECT_EQ(goal->LiveUpdate(play), limit->LiveUpdate(play));
  play.missCount = 3;
  EXPECT_TRUE(goal->IsBroke(play));
  // The context gets a copy of the play as it stands now, with 3 misses; later changes to play
  // would not reach it.
  const game::PlaySessionContext end(std::make_shared<game::PlaySession>(play));
  EXPECT_EQ(goal->EndUpdate(end), "- " + limit->EndUpdate(end));
}

// The key joins the challenge's id and the goal's id. A pass by ad sets both flags, so it counts
// as cleared too, and only the second flag tells it from a real clear.
TEST_F(AchievementModelTest, PerChallengeFlagsOfAGoal) {
  auto goal = Make<game::ChallengeAchievement>("goal", {});
  const std::string over = "ChallengeStorage_GetOver_node_goal", byAds = "ChallengeStorage_GetOverByAds_node_goal";
  goal->MarkPassedByAdInChallenge("node");
  EXPECT_EQ(prefs_.GetInt(over), 1);
  EXPECT_EQ(prefs_.GetInt(byAds), 1);
  EXPECT_TRUE(goal->IsClearedInChallenge("node"));
  EXPECT_TRUE(goal->IsPassedByAdInChallenge("node"));
  // Marked after the ad pass on purpose of order: the clear has to reset a flag that is already
  // set, not merely leave it unset.
  goal->MarkClearedInChallenge("node");
  EXPECT_EQ(prefs_.GetInt(over), 1);
  EXPECT_EQ(prefs_.GetInt(byAds), 0) << "a real clear takes the ad mark away";
  EXPECT_FALSE(goal->IsPassedByAdInChallenge("node"));
  EXPECT_FALSE(goal->IsClearedInChallenge("other")) << "flags are per challenge";
}

}  // namespace
}  // namespace achievementtest
