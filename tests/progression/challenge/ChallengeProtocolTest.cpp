// A challenge game over the bus: progress judged by the handler, a break ending the play a
// frame later and paused, the cleared song checked once and ending WIN, the lost song, records
// of another play ignored, and one ending per play whatever else arrives.
#include <gtest/gtest.h>

#include "ChallengeFixture.h"
#include "engine/ui/Text.h"
#include "frame/views/Boosts.h"
#include "progression/challenge/ChallengeGameLiveUpdate.h"
#include "support/LogCapture.h"

namespace challengetest {
namespace {

using game::GameController;
using game::GameResultType;

const game::DataTransaction& Hand() { return *game::DataTransaction::Instance(); }

TEST_F(ChallengeTest, AProgressThatBreaksTheGoalEndsThePlayAFrameLaterPaused) {
  node->SetPlaying(goal);
  StartGame();
  gc->updateScore(150);  // over the limit of 100
  Step();                // the handler judges it and pushes the break
  EXPECT_EQ(Pending("ChallengeBrokenActivity"), 1u);
  EXPECT_FALSE(gc->protocol().ended());
  Step();  // the break reaches the controller
  EXPECT_TRUE(gc->protocol().ended());
  EXPECT_EQ(Hand().gameResult, GameResultType::CHALLENGE_BROKEN);
  EXPECT_EQ(gc->gameState, GameController::GameState::PAUSE);
  ASSERT_TRUE(Hand().onBrokeChallengeContext);
  EXPECT_EQ(Hand().onBrokeChallengeContext->session->score, 150);
  EXPECT_EQ(DesignEvents(), std::vector<std::string>{"IChallengeEvent:OnBrokeChallenge:node:goal:playing"});
  StepSeconds(3);
  EXPECT_EQ(resultLoads, 1);
}

TEST_F(ChallengeTest, ProgressPushedInOneFrameIsJudgedOnItsOwnValuesAndEndsThePlayOnce) {
  node->SetPlaying(goal);
  StartGame();
  gc->updateScore(50);
  gc->updateScore(120);
  gc->updateScore(200);
  Step();
  std::vector<int> brokenScores;
  for (const auto& a : bus->pending())
    if (const auto* b = dynamic_cast<const game::ChallengeBrokenActivity*>(a.get())) brokenScores.push_back(b->session->score);
  EXPECT_EQ(brokenScores, (std::vector<int>{120, 200}));
  StepSeconds(3);
  EXPECT_EQ(Hand().onBrokeChallengeContext->session->score, 120);  // the first break wins
  EXPECT_EQ(resultLoads, 1);
}

TEST_F(ChallengeTest, AWonSongIsCheckedOnceAndEndsWin) {
  node->SetPlaying(goal);
  StartGame();
  gc->GoToWinResult();  // the song reached its end: the clear goes on the bus
  Step();
  EXPECT_EQ(Hand().gameResult, GameResultType::WIN);
  EXPECT_TRUE(GotOver());
  ASSERT_TRUE(Hand().challengeVerdict);
  EXPECT_TRUE(Hand().challengeVerdict->passed);
  ASSERT_TRUE(Hand().onFinishedSongActivity);
  EXPECT_EQ(Hand().challengeVerdict->activityId, Hand().onFinishedSongActivity->Id());
  EXPECT_EQ(DesignEvents(), std::vector<std::string>{"IChallengeEvent:OnChallengeCollected:node:goal"});
  StepSeconds(3);
  EXPECT_EQ(resultLoads, 1);
}

TEST_F(ChallengeTest, AClearOfAnEmptyChallengeSendsTheEndGameEventAndRecordsNothing) {
  auto empty = std::make_shared<game::EmptyChallenge>();
  empty->id = "soon";
  empty->challengeAchievements = {goal};
  empty->SetPlaying(goal);
  StartGame();
  gc->GoToWinResult();
  Step();
  EXPECT_EQ(prefs_.GetInt("ChallengeStorage_GetOver_soon_goal"), 0);
  ASSERT_TRUE(Hand().challengeVerdict);
  EXPECT_FALSE(Hand().challengeVerdict->passed);
  EXPECT_EQ(DesignEvents(), std::vector<std::string>{"IChallengeEvent:OnBrokeChallenge:soon:goal:endGame"});
  EXPECT_EQ(Hand().gameResult, GameResultType::WIN);  // the song itself was won
}

TEST_F(ChallengeTest, ALostSongEndsLoseWithTheFailedRecordHandedOver) {
  node->SetPlaying(goal);
  game::ActiveBoosts::Flag(game::BoostType::GhostTap) = true;
  StartGame();
  gc->gameOver();
  ASSERT_EQ(Pending("SongFailedActivity"), 1u);
  EXPECT_FALSE(std::static_pointer_cast<game::SongFailedActivity>(bus->pending()[0])->session->succeeded);
  ASSERT_TRUE(Hand().onFinishedSongActivity);
  EXPECT_FALSE(Hand().onFinishedSongActivity->session->succeeded);
  EXPECT_EQ(Hand().onFinishedSongActivity->session->playId, kPlayId);
  EXPECT_EQ(Hand().gameResult, GameResultType::LOSE);
  EXPECT_FALSE(game::ActiveBoosts::Flag(game::BoostType::GhostTap));
  // A break arriving after the end changes nothing.
  bus->PushActivity(std::make_shared<game::ChallengeBrokenActivity>(node, Record(kPlayId, {.score = 900})));
  StepSeconds(3);
  EXPECT_EQ(Hand().gameResult, GameResultType::LOSE);
  EXPECT_EQ(resultLoads, 1);
  EXPECT_FALSE(GotOver());
}

TEST_F(ChallengeTest, RecordsOfAnotherPlayAreIgnored) {
  node->SetPlaying(goal);
  // Left from an earlier song: a clear and a breaking progress of another play.
  bus->PushActivity(std::make_shared<game::SongClearedActivity>(Record("earlier", {.songId = "w1a"})));
  bus->PushActivity(std::make_shared<game::PlayProgressActivity>(Record("earlier", {.score = 900, .songId = "w1a"})));
  StartGame();
  Step(3);
  EXPECT_FALSE(gc->protocol().ended());
  EXPECT_EQ(resultLoads, 0);
  EXPECT_FALSE(Hand().challengeVerdict);
  EXPECT_FALSE(GotOver());
  EXPECT_EQ(Pending("ChallengeBrokenActivity"), 0u);
}

TEST_F(ChallengeTest, WithoutAPlayingGoalTheSongEndsByItsOwnOutcome) {
  testsupport::LogCapture log;
  StartGame();
  gc->updateScore(900);
  Step(2);
  EXPECT_EQ(Pending("ChallengeBrokenActivity"), 0u);
  EXPECT_FALSE(gc->protocol().ended());
  EXPECT_EQ(log.Count("no challenge goal is playing"), 1);
  gc->GoToWinResult();
  Step();
  EXPECT_EQ(Hand().gameResult, GameResultType::WIN);
  EXPECT_FALSE(Hand().challengeVerdict);
}

TEST_F(ChallengeTest, TheLiveTextFollowsTheProgressGreenWhileMetRedOnceBroken) {
  node->SetPlaying(goal);
  auto& text = scene().Create("Info").AddComponent<engine::ui::Text>();
  auto& live = scene().Create("Live").AddComponent<game::ChallengeGameLiveUpdate>();
  live.txtChallengeGameInformation = &text;
  StartGame();
  EXPECT_EQ(text.text(), goal->LiveUpdate(game::PlaySession()));
  gc->updateScore(60);
  Step();
  const std::string met = text.text();
  EXPECT_NE(met.find("Score < 100: 60"), std::string::npos) << met;
  gc->updateScore(160);
  Step();
  const std::string broken = text.text();
  EXPECT_NE(broken.find("Score < 100: 160"), std::string::npos) << broken;
  EXPECT_NE(met.substr(0, met.find('>')), broken.substr(0, broken.find('>')));  // the colour changed
}

}  // namespace
}  // namespace challengetest
