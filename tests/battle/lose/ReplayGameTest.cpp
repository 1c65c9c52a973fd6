// The revive panels: which revive they offer, how much health each revive gives back, the
// automatic panel's countdown, and the rewarded-interstitial path's three outcomes.
#include <gtest/gtest.h>

#include "LoseFixture.h"
#include "battle/lose/ReplayGame.h"
#include "battle/lose/TimeCountDown.h"
#include "frame/loading/AlphaLoading.h"
#include "frame/loading/LoadingTemplates.h"
#include "frame/views/AdsManager.h"
#include "platform/ads/AdNetworks.h"
#include "platform/ads/ScriptedAdNetwork.h"
#include "platform/prefs/Prefs.h"
#include "support/AdsFixture.h"

namespace {

using game::FreeRevivalInputs;
using game::GameMode;
using platform::AdKind;
using platform::AdScript;
using platform::AdShowEnd;

// The offer is free for a new player or early in the song. New means the panel was not shown
// before and the play count is at most 3; early means a song time of at most 5. So 4 plays at 5
// seconds still get it, while a shown panel at 5.01 does not. Food mode is refused even where both
// hold.
TEST(FreeRevivalRule, OfferTable) {
  struct Row {
    bool shownBefore;
    int playCount;
    double songTime;
    GameMode mode;
    bool offered;
    const char* what;
  };
  const Row rows[] = {
      {false, 0, 60, GameMode::FreePlay, true, "new install: free whatever the song time"},
      {false, 3, 60, GameMode::StoryMode, true, "at the play-count limit still new"},
      {false, 4, 60, GameMode::FreePlay, false, "past the play-count limit, late in the song"},
      {false, 4, 5, GameMode::FreePlay, true, "seasoned, within the free seconds"},
      {true, 0, 5.01, GameMode::FreePlay, false, "panel already shown this run, just past the free seconds"},
      {true, 0, 4, GameMode::FreePlay, true, "panel already shown, early in the song"},
      {false, 0, 1, GameMode::Food, false, "the food mode never"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    FreeRevivalInputs in;
    in.replayScreenShown = r.shownBefore;
    in.gamePlayCount = r.playCount;
    in.playCountLimit = 3;
    in.songTime = r.songTime;
    in.freeTimeLimit = 5;
    in.gameMode = r.mode;
    EXPECT_EQ(game::IsFreeRevivalOffered(in), r.offered);
  }
  // The half-health limit includes its end: exactly 5 seconds gives half and 5.5 does not.
  EXPECT_TRUE(game::IsHalfHealthRevival(5, 5));
  EXPECT_FALSE(game::IsHalfHealthRevival(5.5, 5));
}

/// The three ends of a rewarded interstitial and whether each revives.
struct AdOutcome {
  AdScript script;
  bool revived;
  const char* what;
};
const AdOutcome kAdOutcomes[] = {
    {AdScript{.outcome = AdShowEnd::Completed}, true, "watched: all the health back"},
    {AdScript{.outcome = AdShowEnd::Skipped}, false, "left early: lost"},
    {AdScript{.fill = false}, false, "none to show: lost"},
};

class ReplayGameTest : public losetest::LoseTest {
 protected:
  // The members are built in the order they are declared: the network first, then the set that
  // points to it, then the installation that takes the set. Changing the declarations would change
  // this order.
  ReplayGameTest() : primary_(eng(), "primary"), nets_{&primary_, nullptr}, installNets_(nets_) {
    // The other two ad kinds have nothing to show, so a revive through an ad can only come from
    // the rewarded interstitial.
    primary_.SetDefault(AdKind::Rewarded, AdScript{.fill = false});
    primary_.SetDefault(AdKind::Interstitial, AdScript{.fill = false});
    panel = &scene().Create("ReplayPanel");
    panel->SetActive(false);
    replay = &panel->AddComponent<game::ReplayGame>();
    adButton = &scene().Create("Revive", panel);
    freeButton = &scene().Create("FreeRevive", panel);
    replay->btnRevival = adButton;
    replay->btnFreeRevival = freeButton;
  }

  /// Plays to `seconds`, loses, and opens the panel.
  void LoseAtAndOpen(double seconds) {
    // The HUD of this fixture only counts requests and opens nothing, so the panel under test is
    // switched on by hand after the loss.
    PlayUntil(seconds);
    LoseAllHealth();
    panel->SetActive(true);
    Step();
  }

  /// Play from the start again with `script` as the next rewarded interstitial.
  void PrepareAnotherLoss(const AdScript& script) {
    // Undoes all that the last row left: the song position, the lost result, the revive count, the
    // health and the open panel. A leftover revive count or result flag would satisfy the next
    // row's checks before its ad has run.
    gc->ResetPlay();
    player->time = 0;
    player->playing = false;
    gc->lostResultShown = false;
    level->numRevival = 0;
    bar->SetPlayerHealth(kMaxHealth);
    panel->SetActive(false);
    primary_.Release(AdKind::RewardedInterstitial);
    // No fill is the fallback, so only the one scripted ad can be shown in the row.
    primary_.SetDefault(AdKind::RewardedInterstitial, AdScript{.fill = false});
    ScriptInterstitialReward(script);
  }

  void ScriptInterstitialReward(AdScript script) {
    // The script is in place before the ads manager is renewed, so the new manager meets this
    // row's ad from its start. It gets Step to run frames while it sets up.
    primary_.Script(AdKind::RewardedInterstitial, script);
    testsupport::FreshAdsManager([this](int n) { Step(n); });
  }

  platform::ScriptedAdNetwork primary_;
  platform::AdNetworkSet nets_;
  platform::AdNetworksInstallation installNets_;
  engine::GameObject* panel;
  game::ReplayGame* replay;
  engine::GameObject* adButton;
  engine::GameObject* freeButton;
};

// The free seconds decide the amount: a loss at 8 seconds gives all 10 back, one at 3 seconds
// gives 5. In the last row neither reason for a free revive holds, so only the ad button may show.
TEST_F(ReplayGameTest, PanelShowsTheButtonOfTheOfferAndTheFreeReviveGivesHealthByTime) {
  struct Row {
    bool shownBefore;
    double lossAt;
    bool free;
    float health;
  };
  const Row rows[] = {
      {false, 8, true, kMaxHealth},       // a new player late in the song: free, all the health
      {true, 3, true, kMaxHealth / 2},    // early in the song: free, half
      {true, 8, false, 0},                // seasoned and late: the ad button
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.lossAt);
    gc->ResetPlay();
    player->time = 0;
    player->playing = false;
    level->numRevival = 0;
    bar->SetPlayerHealth(kMaxHealth);
    panel->SetActive(false);
    // Written for each row, so the offer does not depend on what the panel of the row before left
    // in the flag.
    game::ProgressPrefs::replayScreenShown = r.shownBefore;
    LoseAtAndOpen(r.lossAt);
    EXPECT_EQ(freeButton->activeSelf(), r.free);
    EXPECT_EQ(adButton->activeSelf(), !r.free);
    // The ad button's row has no free revive to press; what the ad leads to is tested separately.
    if (!r.free) continue;
    replay->FreeRevival();
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(level->numRevival, 1);
    EXPECT_FLOAT_EQ(bar->currentHealth, r.health);
    // Up to 15 seconds, because the music does not start again at the moment of the revive.
    ASSERT_GE(FramesUntil([&] { return player->playing; }, 900), 0) << "play goes on";
  }
}

TEST_F(ReplayGameTest, AdReviveOutcomes) {
  for (const AdOutcome& r : kAdOutcomes) {
    SCOPED_TRACE(r.what);
    PrepareAnotherLoss(r.script);
    // A loss at 3 seconds would give only half the health with a free revive, so the full bar
    // checked below shows that a watched ad ignores the song time.
    LoseAtAndOpen(3);
    replay->ShowAdsRewardToRevival();
    EXPECT_FALSE(panel->activeSelf()) << "the panel goes at once";
    // The outcome is reported some frames after the request, so the revive count and the result
    // are read only after a short wait.
    Step(20);
    EXPECT_EQ(level->numRevival, r.revived ? 1 : 0);
    EXPECT_EQ(gc->lostResultShown, !r.revived);
    if (r.revived) {
      EXPECT_FLOAT_EQ(bar->currentHealth, kMaxHealth);
    }
  }
}

TEST_F(ReplayGameTest, AutomaticPanelAsksForTheAdAfterThreeSeconds) {
  auto& countObject = scene().Create("Count", panel);
  auto& countdown = countObject.AddComponent<game::TimeCountDown>();
  // Linked before the panel opens, since opening it starts the countdown. A panel without this
  // link waits for a button instead.
  replay->txtCountDown = &countdown;
  ScriptInterstitialReward(AdScript{.outcome = AdShowEnd::Completed});
  LoseAtAndOpen(3);
  EXPECT_TRUE(countdown.isRunning);
  // Three seconds are 180 frames; the tolerance of 4 also covers the frame already stepped while
  // opening.
  const int frames = FramesUntil([&] { return !panel->activeSelf(); }, 600);
  EXPECT_NEAR(frames / 60.0, 3.0, 4.0 / 60);
  Step(20);
  EXPECT_EQ(level->numRevival, 1) << "revived after the ad";
}

TEST_F(ReplayGameTest, SkipLosesAndStopsTheCountdown) {
  auto& countObject = scene().Create("Count", panel);
  auto& countdown = countObject.AddComponent<game::TimeCountDown>();
  replay->txtCountDown = &countdown;
  LoseAtAndOpen(3);
  // Skip has to stop the countdown as well as close the panel, or it could still ask for an ad
  // after the song is lost.
  replay->Skip();
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_FALSE(countdown.isRunning);
  EXPECT_TRUE(gc->lostResultShown);
  EXPECT_EQ(level->numRevival, 0);
}

TEST_F(ReplayGameTest, AutomaticPanelOutcomesAndTheOverlayFadingAfterEach) {
  // Registered before the loop, which needs an overlay from AlphaLoading in each row.
  game::RegisterLoadingTemplates(eng().templates());
  auto& countObject = scene().Create("Count", panel);
  auto& countdown = countObject.AddComponent<game::TimeCountDown>();
  replay->txtCountDown = &countdown;
  for (const AdOutcome& r : kAdOutcomes) {
    SCOPED_TRACE(r.what);
    PrepareAnotherLoss(r.script);
    LoseAtAndOpen(3);
    ASSERT_NE(game::AlphaLoading::Instance(), nullptr);
    // The overlay is put up again for each row, because the row before ended with it gone.
    game::AlphaLoading::Instance()->StartLoading(0);
    ASSERT_GE(FramesUntil([&] { return !panel->activeSelf(); }, 400), 0) << "the countdown runs out";
    // Waits for either end, so a wrong outcome fails in the checks below with its own message
    // rather than as a timeout.
    ASSERT_GE(FramesUntil([&] { return level->numRevival > 0 || gc->lostResultShown; }, 600), 0);
    EXPECT_EQ(level->numRevival, r.revived ? 1 : 0);
    EXPECT_EQ(gc->lostResultShown, !r.revived);
    // Counted from the outcome. Half a second is 30 frames, so the limit of 40 leaves 10 spare,
    // and a negative count means the overlay was still there after 120.
    const int fade = FramesUntil([] { return game::AlphaLoading::Existing() == nullptr; }, 120);
    EXPECT_GE(fade, 0) << "the overlay fades out after the outcome";
    EXPECT_LE(fade, 40) << "over half a second";
  }
}

}  // namespace
