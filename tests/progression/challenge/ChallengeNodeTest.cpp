// A challenge node on its own: locked and got over from the stored goals and the unlock-all
// flag, the nodes that follow it, and what a check records for it.
#include <gtest/gtest.h>

#include "ChallengeFixture.h"

namespace challengetest {
namespace {

using game::BaseChallenge;

// A node is locked only when none of the three opens it. canPlay opens it without counting as got
// over, while a stored goal or the unlock-all flag does both, even with canPlay false.
TEST_F(ChallengeTest, LockedFollowsCanPlayTheStoredGoalsAndTheUnlockAllFlag) {
  struct Case {
    const char* what;
    bool canPlay, goalStored, unlockAll;
    bool locked, gotOver;
  } cases[] = {
      {"new node", false, false, false, true, false},
      {"road map lets it play, none got over", true, false, false, false, false},
      {"a goal got over", false, true, false, false, true},
      {"unlock-all flag", false, false, true, false, true},
  };
  for (const Case& c : cases) {
    // Both keys are written in each pass, zeros included, so no row sees the values of the one
    // before. The goal's key is made of the node id and the goal id.
    prefs_.SetInt("ChallengeStorage_GetOver_node_goal", c.goalStored ? 1 : 0);
    prefs_.SetInt("UnlockAllChallengeKey", c.unlockAll ? 1 : 0);
    node->canPlay = c.canPlay;
    EXPECT_EQ(node->Locked(), c.locked) << c.what;
    EXPECT_EQ(node->IsGotOver(), c.gotOver) << c.what;
  }
}

TEST_F(ChallengeTest, NextChallengesSkipsEmptyEntries) {
  auto b = std::make_shared<game::GeneralChallenge>();
  b->id = "b";
  // Empty entries stand before and after b, so the one result must be b itself and not simply the
  // first entry.
  node->nextChallenges = {nullptr, b, nullptr};
  ASSERT_EQ(node->NextChallenges().size(), 1u);
  EXPECT_EQ(node->NextChallenges()[0]->Id(), "b");
  EXPECT_TRUE(node->HasNextChallenge());
  // A list that holds only empty entries counts as having no next challenge, although its size is
  // 1.
  node->nextChallenges = {nullptr};
  EXPECT_TRUE(node->NextChallenges().empty());
  EXPECT_FALSE(node->HasNextChallenge());
}

TEST_F(ChallengeTest, APassingCheckRecordsTheGoalAndClearsTheByAdsFlag) {
  // The goal is already stored as got over. A passing check still sends the collected event and
  // resets the by-ads flag to 0.
  prefs_.SetInt("ChallengeStorage_GetOver_node_goal", 1);
  prefs_.SetInt("ChallengeStorage_GetOverByAds_node_goal", 1);  // got over by an ad before
  node->SetPlaying(goal);
  EXPECT_TRUE(node->Check(achievementtest::Cleared({.score = 40, .songId = "w1a"}).get()));
  EXPECT_TRUE(GotOver());
  EXPECT_EQ(prefs_.GetInt("ChallengeStorage_GetOverByAds_node_goal"), 0);
  EXPECT_EQ(DesignEvents(), std::vector<std::string>{"IChallengeEvent:OnChallengeCollected:node:goal"});
}

// The failed song has a score of 40, which meets the limit of 100, so it is the failure that
// refuses it. A null activity is a valid argument and gives false.
TEST_F(ChallengeTest, AFailingCheckRecordsNothing) {
  node->SetPlaying(goal);
  struct Case {
    const char* what;
    std::shared_ptr<game::GameActivity> activity;
  } cases[] = {
      {"score over the limit", achievementtest::Cleared({.score = 400, .songId = "w1a"})},
      {"a failed song", achievementtest::Failed({.score = 40, .songId = "w1a"})},
      {"no activity", nullptr},
  };
  // SetPlaying was called once for all rows: a failing check leaves the goal open to be checked
  // again.
  for (const Case& c : cases) EXPECT_FALSE(node->Check(c.activity.get())) << c.what;
  EXPECT_FALSE(GotOver());
  EXPECT_TRUE(DesignEvents().empty());
}

TEST_F(ChallengeTest, SetPlayingDropsStaleProgressAndBreaksButKeepsClears) {
  // No step runs between these pushes and the counts below, so what is gone was removed by
  // SetPlaying and not by the bus handing it out.
  bus->PushActivity(std::make_shared<game::PlayProgressActivity>(Record("old", {})));
  bus->PushActivity(std::make_shared<game::ChallengeBrokenActivity>(node, Record("old", {})));
  bus->PushActivity(achievementtest::Cleared({}));
  game::DataTransaction::Instance()->challengeVerdict = game::DataTransaction::ChallengeVerdict{"x", true};
  node->SetPlaying(goal);
  EXPECT_EQ(Pending("PlayProgressActivity"), 0u);
  EXPECT_EQ(Pending("ChallengeBrokenActivity"), 0u);
  EXPECT_EQ(Pending("SongClearedActivity"), 1u);
  // The verdict of an earlier play is dropped too, so it cannot be taken for the result of the one
  // about to start.
  EXPECT_FALSE(game::DataTransaction::Instance()->challengeVerdict);
  EXPECT_EQ(BaseChallenge::PlayingChallenge, node);
  EXPECT_EQ(BaseChallenge::PlayingChallengeAchievement, goal);
}

}  // namespace
}  // namespace challengetest
