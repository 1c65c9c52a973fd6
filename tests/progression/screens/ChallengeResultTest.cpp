// "ChallengeGameResult": the result panel's verdict from the challenge judge (or one check of
// its own when no judge ran), its buttons and the pass-by-ad offer; the broken panel's texts
// from the moment of breaking and its cleared boosts; a pass by ad opening the next nodes;
// and the scene opened without a playing goal.
#include <gtest/gtest.h>

#include "ChallengeScreensFixture.h"
#include "engine/ui/Text.h"
#include "frame/screens/ModeSelectController.h"
#include "frame/views/Boosts.h"
#include "progression/rewards/RewardPopupView.h"
#include "progression/rewards/RewardSystem.h"
#include "progression/screens/challenge/ChallengeBrokenGameResult.h"
#include "progression/screens/challenge/ChallengeGameResult.h"
#include "progression/screens/challenge/ChallengeGameResultController.h"
#include "progression/screens/challenge/ChallengeResultScene.h"
#include "support/LogCapture.h"

namespace challengetest {
namespace {

using game::GameResultType;

// Each case first fills the shared DataTransaction, then calls OpenResult, which loads the scene
// and takes pointers to its two panels. The scene picks the panel and the verdict from what was
// handed over, so anything a case wants to influence must be set before the load.
class ChallengeResultTest : public ChallengeScreensTest {
 protected:
  ChallengeResultTest() {
    // Must come before any OpenResult, which loads the scene by this name.
    eng().scenes().Register(std::string(game::scenes::SCENE_CHALLENGE_GAME_RESULT), game::BuildChallengeResultScene);
    // The map in the result scene shows the game's road map: this test's.
    tree.FindNode("a")->SetPlaying(tree.FindNode("a")->challengeAchievements.front());
  }
  game::DataTransaction& Hand() { return *game::DataTransaction::Instance(); }
  /// The finished song of the play `playId` with `misses` misses, handed over as `result`.
  void HandOver(GameResultType result, int misses, bool withVerdict, bool passed = false) {
    // The fixture's goals ask for fewer than 2 misses at hard on song w1a. Song and difficulty
    // match here, so the miss count alone decides: 0 passes (0 < 2), 5 fails.
    auto record = Record(kPlayId, {.miss = misses, .difficulty = game::DifficultMode::hard, .songId = "w1a"});  // the goals
    Hand().gameResult = result;
    Hand().onFinishedSongActivity = std::make_shared<game::SongClearedActivity>(record);
    // The transaction outlives a single load and the table tests reuse it. Without the reset, a
    // row with no judge would still find the verdict of the row before.
    Hand().challengeVerdict.reset();
    // The verdict carries the id of the finished activity, which ties it to this very play.
    if (withVerdict) Hand().challengeVerdict = game::DataTransaction::ChallengeVerdict{std::string(Hand().onFinishedSongActivity->Id()), passed};
  }
  // Loads the result scene and takes the panels from its controller. The pointers belong to the
  // scene just loaded, so a test that loads again must go through here again before reading them.
  void OpenResult() {
    ASSERT_TRUE(eng().scenes().LoadScene(std::string(game::scenes::SCENE_CHALLENGE_GAME_RESULT)));
    Step(2);
    auto* controller = dynamic_cast<game::ChallengeGameResultController*>(game::GameResultSceneController::ins.get());
    ASSERT_NE(controller, nullptr);
    panel = controller->challengeGameResult.get();
    broken = controller->challengeBrokenGameResult.get();
    ASSERT_TRUE(panel && broken);
    view = panel->challengeController.get();
    // The view is optional here, and only NextOpensTheRoadMapAndOnlyThenTheRewardCards insists on
    // it. When present, it is pointed at the fixture's tree, so the map shows nodes "a" to "f".
    if (view) view->challengeRoadMap = &tree;
  }
  // Looks at the whole parent chain, so a button that is active itself but sits under a hidden
  // panel counts as not shown. An empty handle counts as not shown too.
  bool Shown(const engine::Handle<engine::GameObject>& o) { return o && o->activeInHierarchy(); }

  // All three stay null until OpenResult has run.
  game::ChallengeGameResult* panel = nullptr;
  game::ChallengeBrokenGameResult* broken = nullptr;
  game::ChallengeMapView* view = nullptr;
};

TEST_F(ChallengeResultTest, TheVerdictOfThePlayDecidesWinOrLose) {
  struct Case {
    const char* what;
    GameResultType handed;
    int misses;
    bool verdict, passed;
    bool win;
  };
  // Row three shows that the judge's word is taken as it is: 5 misses would fail a goal of fewer
  // than 2, yet the panel must say win. Row one shows the other limit: a passed verdict does not
  // rescue a song handed over as lost.
  const Case cases[] = {
      {"a lost song, whatever the goal says", GameResultType::LOSE, 0, true, true, false},
      {"cleared, the judge said not passed", GameResultType::WIN, 0, true, false, false},
      {"cleared, the judge said passed", GameResultType::WIN, 5, true, true, true},
      {"cleared, no judge: checked here, failing", GameResultType::WIN, 5, false, false, false},
      {"cleared, no judge: checked here, passing", GameResultType::WIN, 0, false, false, true},
  };
  for (const Case& c : cases) {
    // Keeps a goal recorded by one row from counting in the next. It also means the counter read
    // after the loop holds the last row's pass alone, hence 1.
    prefs_.DeleteAll();
    HandOver(c.handed, c.misses, c.verdict, c.passed);
    OpenResult();
    EXPECT_EQ(panel->passed(), c.win) << c.what;
    // The scene writes its verdict back: row two enters as WIN and must leave as LOSE.
    EXPECT_EQ(Hand().gameResult, c.win ? GameResultType::WIN : GameResultType::LOSE) << c.what;
    EXPECT_EQ(panel->txtGameResult->text(), c.win ? game::ChallengeGameResult::kWinText : game::ChallengeGameResult::kLoseText)
        << c.what;
    EXPECT_EQ(panel->dressedCast().hero.mood, c.win ? "happy" : "sad") << c.what << ": the portraits follow the verdict";
    EXPECT_EQ(panel->dressedCast().opponent.mood, c.win ? "sad" : "smug") << c.what;
    EXPECT_TRUE(Shown(panel->btnHome)) << c.what;
    EXPECT_EQ(Shown(panel->btnNext), c.win) << c.what;
    EXPECT_EQ(Shown(panel->btnReplay), !c.win) << c.what;
    EXPECT_FALSE(broken->gameObject().activeSelf()) << c.what;
    EXPECT_NE(panel->txtResult->text().find("Miss"), std::string::npos) << c.what << ": the goal's end text";
  }
  // The check made here counted once and recorded the goal as the judge would have.
  EXPECT_EQ(prefs_.GetInt("ChallengeStorage_GetOver_a_a-goal"), 1);
}

TEST_F(ChallengeResultTest, ThePassByAdOfferStandsOnlyForANodeNotGotOverWithANextNode) {
  struct Case {
    const char* what;
    const char* node;
    bool gotOver;
    bool offer;
  };
  // Node "a" leads to "b", while "f" ends the road and has nothing to open. The middle row differs
  // from the first only in the mark on the goal.
  for (const Case& c : {Case{"open node with a next one", "a", false, true}, Case{"got over", "a", true, false},
                        Case{"the last node", "f", false, false}}) {
    prefs_.DeleteAll();
    auto n = tree.FindNode(c.node);
    // The rows change node, so the goal being played has to move along with them before the scene
    // opens.
    n->SetPlaying(n->challengeAchievements.front());
    if (c.gotOver) n->challengeAchievements.front()->MarkClearedInChallenge(c.node);
    HandOver(GameResultType::LOSE, 5, false);
    OpenResult();
    EXPECT_EQ(Shown(panel->btnUnlockAndNext), c.offer) << c.what;
    // The same node once more, now through the broken panel. This comes after the first load
    // because that one must still see LOSE, and the node travels inside the context.
    Hand().gameResult = GameResultType::CHALLENGE_BROKEN;
    Hand().onBrokeChallengeContext = std::make_shared<game::ChallengePlaySessionContext>(Record(kPlayId, {.miss = 3}), n);
    OpenResult();
    EXPECT_EQ(Shown(broken->btnUnlockWithAds), c.offer) << c.what;
  }
}

// The record holds 3 misses, over the goal's limit, and the panel's text has to show that number.
TEST_F(ChallengeResultTest, TheBrokenPanelShowsTheBreakingRecordClearsBoostsAndPassesByAd) {
  auto record = Record(kPlayId, {.miss = 3, .songId = "w1a"});
  Hand().gameResult = GameResultType::CHALLENGE_BROKEN;
  Hand().onBrokeChallengeContext = std::make_shared<game::ChallengePlaySessionContext>(record, tree.FindNode("a"));
  // Switched on before the load, so finding it off afterwards proves that opening the broken panel
  // cleared it.
  game::ActiveBoosts::GhostTap = true;
  OpenResult();
  EXPECT_TRUE(broken->gameObject().activeSelf());
  EXPECT_FALSE(panel->gameObject().activeSelf());
  const std::string shown = broken->txtContent->text();
  // The expected text is made by the goal itself from the same record, so a change of wording does
  // not break the test. The search for '3' then makes sure the live count is in it.
  EXPECT_EQ(shown, GoalOf("a").LiveUpdate(*record));
  EXPECT_NE(shown.find('3'), std::string::npos);
  EXPECT_FALSE(game::ActiveBoosts::GhostTap);

  // No ad manager here: the offer toasts and records nothing.
  broken->OnUnlockByAdsButtonClicked();
  Step(2);
  EXPECT_TRUE(Toasted(game::ModeSelectController::kNoAds));
  EXPECT_FALSE(GoalOf("a").IsClearedInChallenge("a"));
  EXPECT_EQ(shown, broken->txtContent->text());
}

TEST_F(ChallengeResultTest, OpenedWithoutAPlayingGoalItShowsLoseWithHomeOnly) {
  // The constructor has set a goal playing, so both statics are emptied by hand. The play handed
  // over is a WIN with 0 misses, which would pass the goal of "a"; the LOSE seen below therefore
  // comes from the absent goal.
  game::BaseChallenge::PlayingChallenge = nullptr;
  game::BaseChallenge::PlayingChallengeAchievement = nullptr;
  HandOver(GameResultType::WIN, 0, false);
  // Has to exist before the scene opens, since the error is logged during the load.
  testsupport::LogCapture errors(engine::Log(), spdlog::level::err);
  OpenResult();
  EXPECT_EQ(panel->txtGameResult->text(), game::ChallengeGameResult::kLoseText);
  EXPECT_TRUE(Shown(panel->btnHome));
  for (const auto* b : {&panel->btnNext, &panel->btnReplay, &panel->btnUnlockAndNext}) EXPECT_FALSE(Shown(*b));
  EXPECT_EQ(errors.Count("no challenge goal is playing"), 1);
}

TEST_F(ChallengeResultTest, ReplayPlaysTheGoalAgainOnceWhateverThePresses) {
  // With these modes the replay is expected in "GameChallenge" and not in "GameChallengeDownToUp",
  // the other scene the fixture registers.
  level_->gameMode = game::GameMode::Challenge;
  level_->gameModeChallenge = game::GameMode::FreePlay;
  for (bool brokenPlay : {false, true}) {
    // Each load of a game scene adds a name to this list, so it is emptied for the second pass.
    gameLoads.clear();
    HandOver(GameResultType::LOSE, 5, false);
    if (brokenPlay) {
      Hand().gameResult = GameResultType::CHALLENGE_BROKEN;
      Hand().onBrokeChallengeContext = std::make_shared<game::ChallengePlaySessionContext>(Record(kPlayId, {.miss = 3}), node);
    }
    OpenResult();
    // Both presses fall in the same frame, before a scene change can take the button away. The
    // panel itself has to ignore the second one.
    for (int press = 0; press < 2; ++press) {
      if (brokenPlay) broken->OnClickBtnReplay();
      else panel->OnClickBtnReplay();
    }
    // Long enough for the load to happen, and for a second one to show up in the list if the extra
    // press had started it.
    StepSeconds(4);
    EXPECT_EQ(gameLoads, std::vector<std::string>{"GameChallenge"}) << (brokenPlay ? "broken" : "result");
  }
}

TEST_F(ChallengeResultTest, NextOpensTheRoadMapAndOnlyThenTheRewardCards) {
  // As in the game, the scene gets its reward system when it loads.
  const engine::Connection rewards =
      eng().scenes().sceneLoaded.Subscribe([](const std::string&) { game::CreateRewardSystem(); });
  HandOver(GameResultType::WIN, 0, true, true);
  OpenResult();
  ASSERT_NE(view, nullptr);
  game::RewardSystem* system = game::RewardSystem::ins.get();
  ASSERT_NE(system, nullptr);
  // Before Next is pressed the road map is hidden and the reward cards are held back; the press
  // must change both.
  EXPECT_FALSE(view->gameObject().activeInHierarchy());
  EXPECT_TRUE(system->PopupsHeld()) << "the panel is read first";
  panel->OnClickBtnNext();
  Step();
  EXPECT_TRUE(view->gameObject().activeInHierarchy());
  EXPECT_FALSE(view->ItemOf("a")->lockObject->activeSelf());
  EXPECT_FALSE(system->PopupsHeld()) << "over the road map the cards may come";
  // The handle is static, so it is cleared to keep later tests from finding this test's reward
  // system.
  game::RewardSystem::ins = nullptr;
}

}  // namespace
}  // namespace challengetest
