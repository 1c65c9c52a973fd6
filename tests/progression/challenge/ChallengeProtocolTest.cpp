// A challenge game over the bus: progress judged by the handler, a break ending the play a
// frame later and paused, the cleared song checked once and ending WIN, the lost song, records
// of another play ignored, one ending per play whatever else arrives, and progress records that
// keep the values of their own push.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <span>
#include <string_view>
#include <utility>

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

// Reads every progress record it is offered (its id and score) and, when `keep` is set, holds
// on to it, as a handler that remembers the records it saw would.
class ProgressReader final : public game::GameActivityHandlerComponent {
 public:
  std::span<const std::string_view> AcceptedActivities() const override {
    static constexpr std::array<std::string_view, 1> kinds = {"PlayProgressActivity"};
    return kinds;
  }
  void Handle(const std::shared_ptr<game::GameActivity>& activity) override {
    const auto* progress = dynamic_cast<const game::PlayProgressActivity*>(activity.get());
    if (!progress) return;
    seen.emplace_back(std::string(activity->Id()), progress->session->score);
    if (keep) kept.push_back(activity);
  }
  bool keep = false;
  std::vector<std::pair<std::string, int>> seen;
  std::vector<std::shared_ptr<game::GameActivity>> kept;
};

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

// Every push is an activity of its own with the values of its moment, pushed a frame apart or
// several in one frame, whether or not a handler holds on to the records it saw (a record
// nothing holds any more may be filled again for the next push; one a handler kept may not).
class ProgressRecordTest : public ChallengeTest, public testing::WithParamInterface<bool> {};

TEST_P(ProgressRecordTest, EachRecordKeepsTheValuesOfItsOwnPush) {
  const bool keep = GetParam();
  node->SetPlaying(goal);
  auto& reader = scene().Create("Reader").AddComponent<ProgressReader>();
  reader.keep = keep;
  StartGame();
  for (int score : {10, 20, 30}) {
    gc->updateScore(score);
    Step();
  }
  gc->updateScore(40);
  gc->updateScore(50);
  Step();
  gc->updateScore(60);
  Step();
  std::vector<int> pushed{10, 20, 30, 40, 50, 60};
  for (int score = 61; score <= 72; ++score) {  // more in one frame than records are kept for
    gc->updateScore(score);
    pushed.push_back(score);
  }
  Step();
  for (int score : {80, 81}) {
    gc->updateScore(score);
    pushed.push_back(score);
    Step();
  }
  std::vector<int> scores;
  std::set<std::string> ids;
  for (const auto& [id, score] : reader.seen) {
    scores.push_back(score);
    ids.insert(id);
  }
  EXPECT_EQ(scores, pushed);
  EXPECT_EQ(ids.size(), pushed.size());
  std::vector<int> keptScores;
  for (const auto& a : reader.kept) keptScores.push_back(dynamic_cast<const game::PlayProgressActivity&>(*a).session->score);
  EXPECT_EQ(keptScores, keep ? pushed : std::vector<int>{});
  EXPECT_FALSE(gc->protocol().ended());
}

INSTANTIATE_TEST_SUITE_P(Readers, ProgressRecordTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                           return info.param ? "AHandlerKeepsThem" : "NothingKeepsThem";
                         });

}  // namespace
}  // namespace challengetest
