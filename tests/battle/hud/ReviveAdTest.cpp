/*
 * Follows a lost song from the revive request through a scripted ad to its result. The fixture
 * puts the controller in the game-over state with the panel open, and each test scripts how the ad
 * ends before it asks for the revival. A watched ad revives, a skipped one ends in the lost
 * result, and a missing one opens a popup and leaves the choice open. `AdsWill` must come before
 * the request, since it also sets up the ads manager.
 */
#include <gtest/gtest.h>

#include "HudFixture.h"
#include "engine/ui/Text.h"
#include "frame/ui/popups/CommonPopup.h"
#include "frame/ui/popups/PopupViews.h"
#include "frame/views/AdsManager.h"
#include "frame/views/LevelController.h"
#include "platform/ads/AdNetworks.h"
#include "platform/ads/ScriptedAdNetwork.h"
#include "support/AdsFixture.h"

namespace {

using game::GameController;
using platform::AdKind;
using platform::AdScript;
using platform::AdShowEnd;

/// A lost song with a revive panel open, over a scripted ad network.
class ReviveAdTest : public hudtest::HudTest {
 protected:
  ReviveAdTest() : network_(eng(), "primary"), nets_{&network_, nullptr}, install_(nets_) {
    level = &scene().Create("Level").AddComponent<game::InTreeLevelController>();
    popup = &game::CreateCommonPopup();
    // The loss is set by hand, state and panel both, so no song has to be played and lost first.
    gc->gameState = GameController::GameState::GAME_OVER;
    hud->gReplayScreen->SetActive(true);
  }

  /// Every kind of ad the rewarded request may fall back to answers with `script`.
  void AdsWill(AdScript script) {
    // The request may fall back from one kind of ad to another, so one script answers for the
    // three kinds and the outcome doesn't depend on which is picked.
    for (AdKind kind : {AdKind::Rewarded, AdKind::RewardedInterstitial, AdKind::Interstitial})
      network_.SetDefault(kind, script);
    // The manager is made after the defaults are set, so that it starts out with the script in
    // place.
    testsupport::FreshAdsManager([this](int n) { Step(n); });
  }

  // The order of these three members matters: the set points at the network and the installation
  // is built from the set. They are destroyed in reverse, so the installation goes first.
  platform::ScriptedAdNetwork network_;
  platform::AdNetworkSet nets_;
  platform::AdNetworksInstallation install_;
  game::InTreeLevelController* level;
  game::CommonPopup* popup;
};

TEST_F(ReviveAdTest, WatchedAdRevivesWithThePanelsClosed) {
  AdsWill(AdScript{.outcome = AdShowEnd::Completed});
  hud->ShowAdsRewardToRevival();
  // The wait's result is not used. If the frames run out, the count below fails and reports it.
  FramesUntil([&] { return level->numRevival > 0; }, 600);
  EXPECT_EQ(level->numRevival, 1);
  EXPECT_FALSE(hud->gReplayScreen->activeSelf());
  EXPECT_FALSE(hud->gReplayAutoScreen->activeSelf());
  EXPECT_FALSE(gc->lostResultShown);
  EXPECT_FALSE(popup->isOpen());
}

// With the default config (no banners in play) the banner shown on the lost screen and after
// the ad is off the lanes once the song rewinds for the revival.
TEST_F(ReviveAdTest, TheRevivedSongPlaysWithoutTheBanner) {
  AdsWill(AdScript{.outcome = AdShowEnd::Completed});
  ASSERT_TRUE(network_.bannerVisible()) << "the start-up banner";
  hud->ShowAdsRewardToRevival();
  FramesUntil([&] { return level->numRevival > 0; }, 600);
  Step(2);
  EXPECT_TRUE(network_.bannerVisible()) << "the ad's end shows the banner again";
  // The banner is still up while the state is game over. It is checked again only once the state
  // has changed, which is when the song goes back into play.
  FramesUntil([&] { return gc->gameState != GameController::GameState::GAME_OVER; }, 600);
  EXPECT_NE(gc->gameState, GameController::GameState::GAME_OVER);
  EXPECT_FALSE(network_.bannerVisible());
}

// The lost result and the revival exclude each other, so both sides are checked here and in the
// tests around.
TEST_F(ReviveAdTest, SkippedAdLosesTheSong) {
  AdsWill(AdScript{.outcome = AdShowEnd::Skipped});
  hud->ShowAdsRewardToRevival();
  FramesUntil([&] { return gc->lostResultShown; }, 600);
  EXPECT_TRUE(gc->lostResultShown);
  EXPECT_EQ(level->numRevival, 0);
}

// With nothing to show, the request is neither a win nor a loss: no revival is counted, the lost
// result stays unshown and the panel remains for another try.
TEST_F(ReviveAdTest, NoAdShowsTheNetworkPopupAndKeepsThePanel) {
  AdsWill(AdScript{.fill = false});
  hud->ShowAdsRewardToRevival();
  Step(5);
  ASSERT_TRUE(popup->isOpen());
  EXPECT_EQ(popup->titleText->text(), "ERROR");
  EXPECT_EQ(popup->messageText->text(), "No ads found. Please check your network connection and try again!");
  EXPECT_EQ(popup->buttonTexts[0]->text(), "OK");
  EXPECT_TRUE(hud->gReplayScreen->activeSelf()) << "the player may try again or give up";
  EXPECT_EQ(level->numRevival, 0);
  EXPECT_FALSE(gc->lostResultShown);
  popup->OnClickButton1();
  EXPECT_FALSE(popup->isOpen()) << "OK closes it";
}

}  // namespace
