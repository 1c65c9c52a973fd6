// The goal detail popup: its mode tabs, the start of a goal (level state, events, one scene
// load, the playing goal set only then), and each way a start is refused - no network, a
// missing pack, no rewarded ad, a skipped ad - and Play pressed twice.
#include <gtest/gtest.h>

#include "ChallengeScreensFixture.h"
#include "engine/ui/Text.h"
#include "frame/config/GameConfig.h"
#include "frame/scenes/SceneController.h"
#include "frame/screens/ModeSelectController.h"
#include "frame/ui/tabs/TabHeader.h"
#include "platform/ads/AdNetworks.h"
#include "progression/achievements/filters/WeekFilter.h"
#include "platform/ads/ScriptedAdNetwork.h"
#include "support/AdsFixture.h"

namespace challengetest {
namespace {

using game::GameMode;

// Puts a scripted ad network in place of real ones and keeps ads and the online check out of the
// way, so that each test switches on just the one it is about.
class ChallengeDetailTest : public ChallengeScreensTest {
 protected:
  // The order of the members matters: the two config values are saved first, then the network is
  // made, put into the set and installed. Destruction runs backwards, so the installation ends
  // while the network still exists.
  ChallengeDetailTest() : primary_(eng(), "primary"), nets_{&primary_, nullptr}, installNets_(nets_) {
    // High enough that no test reaches an interstitial unless it lowers the value.
    game::GameConfig::playsBeforeSceneInterstitial = 1000;
    game::GameConfig::onlineCheckMode = 0;
    primary_.Initialize([](bool, const std::string&) {});
    // No kind of ad is available by default; a test that wants one scripts it.
    for (auto kind : {platform::AdKind::Interstitial, platform::AdKind::AppOpen, platform::AdKind::Rewarded,
                      platform::AdKind::RewardedInterstitial})
      primary_.SetDefault(kind, platform::AdScript{.fill = false});
    // Last, so the map and its popup are built with the network and config already in place.
    OpenMap();
  }
  // Both settings are shared by the process and would otherwise reach later tests.
  ~ChallengeDetailTest() override {
    game::GameConfig::playsBeforeSceneInterstitial = interstitial_;
    game::GameConfig::onlineCheckMode = online_;
  }
  // Shows the node's first goal directly, without a tap on the map. The node must exist and have a
  // goal, since neither is checked.
  void Open(const std::string& node) { Detail().Show(tree.FindNode(node), tree.FindNode(node)->challengeAchievements.front()); }
  // Applies to the next rewarded ad only, so it is called again before each press that should get
  // one. The callback lets the helper run frames while it sets the ad up.
  void Rewarded(platform::AdScript script) {
    testsupport::ScriptNextRewarded(primary_, script, [this](int n) { Step(n); });
  }
  // Looks through all events sent so far, so it tells neither when nor how often one was sent.
  bool Sent(const std::string& id) {
    const auto ids = DesignEvents();
    return std::find(ids.begin(), ids.end(), id) != ids.end();
  }

  int interstitial_ = game::GameConfig::playsBeforeSceneInterstitial, online_ = game::GameConfig::onlineCheckMode;
  platform::ScriptedAdNetwork primary_;
  platform::AdNetworkSet nets_;
  platform::AdNetworksInstallation installNets_;
};

TEST_F(ChallengeDetailTest, TheGoalsModesGiveItsTabsAndTheFirstIsTheChallengeMode) {
  struct Case {
    std::vector<GameMode> modes;
    std::vector<bool> shown;  // note-down, note-up, ball, shooting
    GameMode active;
  };
  // The tabs keep their fixed order whatever the goal lists, but the active one is the goal's
  // first mode: note-up comes first in the goal and is active although the note-down tab stands
  // before it. A goal without modes falls back to plain free play.
  const Case cases[] = {
      {{GameMode::FreePlayNoteUp, GameMode::FreePlay}, {true, true, false, false}, GameMode::FreePlayNoteUp},
      {{}, {true, false, false, false}, GameMode::FreePlay},
      {{GameMode::FreePlayShottingGame}, {false, false, false, true}, GameMode::FreePlayShottingGame},
  };
  for (const Case& c : cases) {
    // Set before Open(), because the popup works out its tabs when it is shown.
    GoalOf("a").gameModes = c.modes;
    Open("a");
    Step();
    // Must stay in the order of kChallengeTabModes, as one index is used for both.
    const engine::Handle<game::TabHeader>* tabs[] = {&Detail().noteDownButton, &Detail().noteUpButton,
                                                      &Detail().glimberButton, &Detail().shootingGameButton};
    for (std::size_t i = 0; i < 4; ++i) {
      EXPECT_EQ((*tabs[i])->gameObject().activeSelf(), c.shown[i]) << i;
      EXPECT_EQ((*tabs[i])->active, game::kChallengeTabModes[i] == c.active) << i;
    }
    EXPECT_EQ(level_->gameModeChallenge, c.active);
  }
  EXPECT_TRUE(Detail().gameDificultModeHard->activeSelf());
  EXPECT_FALSE(Detail().gameDificultModeEasy->activeSelf());
  EXPECT_FALSE(Detail().adsIcon->activeSelf());
}

TEST_F(ChallengeDetailTest, PlayStartsTheGoalOnceAndMarksItPlayingWhenTheSceneLoads) {
  // Cleared first because it is static; a node left by an earlier test would spoil the check that
  // it is still null before the load.
  game::BaseChallenge::PlayingChallenge = nullptr;
  GoalOf("a").gameModes = {GameMode::FreePlayNoteUp, GameMode::FreePlay};
  Open("a");
  Detail().OnPlayButtonClicked();
  Detail().OnPlayButtonClicked();  // ignored: a start is under way
  EXPECT_EQ(level_->gameMode, GameMode::Challenge);
  EXPECT_EQ(level_->gameDifficultMode, game::DifficultMode::hard);
  EXPECT_FALSE(level_->isSwapCharacter);
  EXPECT_EQ(level_->GetCurrentSong()->id, "w1a");
  // The event is built from the node's id and the goal's id.
  EXPECT_TRUE(Sent("IChallengeEvent:OnStartedChallenge:a:a-goal"));
  EXPECT_TRUE(OverlayShowing());
  EXPECT_EQ(game::BaseChallenge::PlayingChallenge, nullptr) << "not before the scene load starts";
  // A third press while the start is still waiting. Together with the one-element list below it
  // shows that three presses make one load.
  Detail().OnPlayButtonClicked();
  StepSeconds(2);
  EXPECT_EQ(gameLoads, std::vector<std::string>{"GameChallengeDownToUp"}) << "the note-up tab's scene, once";
  EXPECT_EQ(game::BaseChallenge::PlayingChallenge, tree.FindNode("a"));
  EXPECT_EQ(game::BaseChallenge::PlayingChallengeAchievement.get(), &GoalOf("a"));
}

TEST_F(ChallengeDetailTest, ARefusedStartToastsLeavesThePlayingGoalAndLetsPlayAgain) {
  struct Case {
    const char* what;
    std::function<void()> arrange;
    const char* toast;
  };
  // Each case breaks exactly one condition; the reset at the top of the loop restores the others.
  const Case cases[] = {
      {"no network with the online check on",
       [this] {
         game::GameConfig::onlineCheckMode = 1;
         Detail().checkNetwork = [](std::function<void(bool)> answer) { answer(false); };
       },
       game::ModeSelectController::kNoNetwork},
      {"the song's pack cannot be fetched", [this] { level_->GetSong("w1a")->isIncludeInBuild = false; },
       game::SceneController::kLoadAssetFail},
      {"no rewarded ad for a goal passed by ad", [this] { GoalOf("a").MarkPassedByAdInChallenge("a"); },
       game::ModeSelectController::kNoAds},
  };
  for (const Case& c : cases) {
    // Removes the passed-by-ad mark and other stored progress before the case arranges its own.
    prefs_.DeleteAll();
    game::GameConfig::onlineCheckMode = 0;
    Detail().checkNetwork = nullptr;
    level_->GetSong("w1a")->isIncludeInBuild = true;
    // A goal is marked as playing beforehand, so the check below can tell that the refused start
    // left it alone.
    node->SetPlaying(goal);
    gameLoads.clear();
    c.arrange();
    Open("a");
    Detail().OnPlayButtonClicked();
    bool toasted = false;
    // The toast is looked for after each frame, for at most 480 frames, since the refusals don't
    // all come at the same moment.
    for (int frame = 0; frame < 8 * 60 && !toasted; ++frame) {
      Step();
      toasted = Toasted(c.toast);
    }
    EXPECT_TRUE(toasted) << c.what;
    EXPECT_TRUE(gameLoads.empty()) << c.what;
    EXPECT_EQ(game::BaseChallenge::PlayingChallengeAchievement, goal) << c.what;
    // A start that stayed under way would make the popup ignore the next press.
    EXPECT_FALSE(Detail().starting()) << c.what;
    EXPECT_TRUE(Detail().shown()) << c.what;
    // The overlay gets a second to go away after the toast.
    StepSeconds(1);
    EXPECT_FALSE(OverlayShowing()) << c.what;
  }
  // Sent by the last case: the wish to watch is reported even though no ad was there.
  EXPECT_TRUE(Sent("IChallengeEvent:OnWatchAdsToPlay:a:a-goal"));
}

TEST_F(ChallengeDetailTest, AGoalPassedByAdPlaysAfterTheAdWithoutAnInterstitial) {
  // With 0 an interstitial is due from the first play, as the last test of this file shows.
  game::GameConfig::playsBeforeSceneInterstitial = 0;
  GoalOf("a").MarkPassedByAdInChallenge("a");
  Rewarded(platform::AdScript{.outcome = platform::AdShowEnd::Skipped});
  Open("a");
  EXPECT_TRUE(Detail().adsIcon->activeSelf());
  Detail().OnPlayButtonClicked();
  StepSeconds(3);
  // No load and no toast: skipping is the player's choice, not a lack of ads, and Play is ready
  // again at once.
  EXPECT_TRUE(gameLoads.empty()) << "a skipped ad does nothing";
  EXPECT_FALSE(Toasted(game::ModeSelectController::kNoAds));
  EXPECT_FALSE(Detail().starting());

  // The default script is an ad watched to its end, so the same popup now goes on to the scene.
  Rewarded(platform::AdScript{});
  Detail().OnPlayButtonClicked();
  StepSeconds(4);
  EXPECT_EQ(gameLoads, std::vector<std::string>{"GameChallenge"});
  EXPECT_EQ(primary_.shows(platform::AdKind::Interstitial), 0);
}

TEST_F(ChallengeDetailTest, AGoalWithAWeekZeroFilterAndACountingGroupShowsEveryLine) {
  auto week = std::make_shared<game::WeekFilter>();
  // Week 0 is a real week and must get its line like any other, not be taken for "no week".
  week->week = 0;
  GoalOf("a").filters = {week, achievementtest::Counter(3), Misses(2, game::CompareOperator::LESS_THAN)};
  Open("a");
  Step();
  const std::string text = Detail().txtDescription->text();
  // Three filters on three lines make two line breaks.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2) << text;
  EXPECT_EQ(text, GoalOf("a").Description());
}

TEST_F(ChallengeDetailTest, FromTheLaunchCountOnAnInterstitialComesBeforeTheScene) {
  // The round without an interstitial comes first, so the single show counted afterwards belongs
  // to the second round.
  for (int plays : {1000, 0}) {
    game::GameConfig::playsBeforeSceneInterstitial = plays;
    // Only the second round has an ad to show.
    primary_.SetDefault(platform::AdKind::Interstitial, platform::AdScript{.fill = plays == 0});
    // A new manager for each round, made after the script is set, so nothing counted or loaded in
    // the first round carries over.
    testsupport::FreshAdsManager([this](int n) { Step(n); });
    gameLoads.clear();
    OpenMap();  // the last start left the screen
    Open("a");
    Detail().OnPlayButtonClicked();
    StepSeconds(5);
    EXPECT_EQ(primary_.shows(platform::AdKind::Interstitial), plays == 0 ? 1 : 0) << plays;
    EXPECT_EQ(gameLoads, std::vector<std::string>{"GameChallenge"}) << plays;
  }
}

}  // namespace
}  // namespace challengetest
