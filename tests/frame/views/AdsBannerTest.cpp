/*
 * Drives the banner through a scripted ad network and checks it from three sides: what the network
 * has on screen, whether the manager still wants a banner (isShowBanner), and the height-to-width
 * ratio held by BannerArea. A test opens a scene, scripts how banner loads behave, and calls
 * Fresh(), which already asks for the start-up banner, so a script meant for that load has to be
 * set first. Shows and hides then go through AdsManager's static calls, and Step() runs the frames
 * in which loads and shows finish. The config values and the area's shape are static, so the
 * fixture puts them back after each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneManager.h"
#include "frame/config/GameConfig.h"
#include "frame/progress/ProgressPrefs.h"
#include "frame/scenes/SceneNames.h"
#include "frame/views/AdsManager.h"
#include "frame/views/BannerArea.h"
#include "frame/views/LevelController.h"
#include "support/AdsFixture.h"
#include "support/LogCapture.h"

namespace {

using game::AdsManager;
using game::BannerArea;
using game::GameConfig;
using platform::AdKind;
using platform::AdScript;

// Height over width, 50 / 320 = 0.15625; the area reports this while the banner is up and 0 while
// it is hidden.
constexpr float kRatio = 50.f / 320.f;  // the scripted network's 320 x 50 banner

// Gives LevelController::ins an object to point at; the unlocked week is fixed at 1, so no saved
// progress can change a result.
class FixedLevel final : public game::LevelController {
 public:
  void UpdateListSong() override {}
  int GetCurrentWeekUnlock() const override { return 1; }
};

class AdsBannerTest : public testsupport::AdsTest {
 protected:
  // The member initialiser copies the config before a test body can write to it. The level is
  // created in the persistent scene rather than in one of the registered scenes, because Open()
  // loads those again and again.
  AdsBannerTest() : saved_{GameConfig::bannerInGame, GameConfig::playsBeforeGameBanner} {
    for (std::string_view name : {game::scenes::SCENE_GAME, game::scenes::SCENE_MODE_SELECT})
      eng().scenes().Register(std::string(name), [](engine::Scene& s) { s.Create("Plain"); });
    auto& level = world().persistentScene().Create("Level").AddComponent<FixedLevel>();
    game::LevelController::ins = engine::Handle<game::LevelController>(&level);
    BannerArea::SetBannerShape(0);
  }
  ~AdsBannerTest() override {
    GameConfig::bannerInGame = saved_.inGame;
    GameConfig::playsBeforeGameBanner = saved_.plays;
    BannerArea::SetBannerShape(0);
  }

  // Two frames follow the load so that the new scene is in place before the test acts on it.
  void Open(std::string_view scene) {
    eng().scenes().LoadScene(std::string(scene));
    Step(2);
  }
  bool BannerOnScreen() const { return primary_.bannerVisible(); }

  struct {
    int inGame, plays;
  } saved_;
};

// The start-up show puts the banner up on the menus; its shape reaches the banner area.
TEST_F(AdsBannerTest, StartUpShowsTheBannerAndSizesTheArea) {
  Open(game::scenes::SCENE_MODE_SELECT);
  AdsManager& m = Fresh();
  EXPECT_TRUE(BannerOnScreen());
  EXPECT_TRUE(m.isShowBanner);
  EXPECT_FLOAT_EQ(BannerArea::heightDevideWidth(), kRatio);
  EXPECT_TRUE(Designed("Ads:FailedShow:bannerView")) << "the first show finds no banner and makes one";
  EXPECT_EQ(primary_.loads(AdKind::Banner), 1);
}

// Show and hide against the config, in the game scene and on a menu.
TEST_F(AdsBannerTest, ShowAndHideFollowTheConfigAndTheNonForcedHideMirrorsTheShow) {
  // ShowChecked passes true, which lets the config refuse a show in play; Show passes false and
  // skips that check. Hide passes false and may leave the banner up, while HideForced takes it off
  // regardless.
  enum class Op { ShowChecked, Show, Hide, HideForced };
  struct Case {
    const char* name;
    Op op;
    bool inGame;
    int bannerInGame;
    int songs;
    bool shownBefore;
    bool shownAfter;
    bool skipLogged;
  };
  // With the threshold at 20 plays, 19 songs are refused and 20 are enough. An unforced hide in
  // play keeps the banner exactly where a checked show would allow it: banners in play on and
  // enough songs. So 25 songs with the setting on keep it, while 5 songs, or 25 with the setting
  // off, lose it.
  const Case cases[] = {
      {"checked show in play, banners in play off", Op::ShowChecked, true, 0, 25, false, false, true},
      {"checked show in play keeps a shown banner", Op::ShowChecked, true, 0, 25, true, true, true},
      {"checked show in play, 19 songs", Op::ShowChecked, true, 1, 19, false, false, true},
      {"checked show in play, 20 songs", Op::ShowChecked, true, 1, 20, false, true, false},
      {"unchecked show in play", Op::Show, true, 0, 0, false, true, false},
      {"checked show on a menu", Op::ShowChecked, false, 0, 0, false, true, false},
      {"hide in play, banners in play off, 25 songs", Op::Hide, true, 0, 25, true, false, false},
      {"hide in play, banners in play on, 25 songs", Op::Hide, true, 1, 25, true, true, false},
      {"hide in play, banners in play on, 5 songs", Op::Hide, true, 1, 5, true, false, false},
      {"forced hide", Op::HideForced, false, 1, 25, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open(game::scenes::SCENE_MODE_SELECT);
    Fresh();
    // Fresh() has already shown a banner, so a forced hide brings every case to the same start; an
    // unforced one could keep it, depending on the values left by the case before.
    AdsManager::hideBannerView(true);
    if (c.shownBefore) AdsManager::showBannerView(false);
    ASSERT_EQ(BannerOnScreen(), c.shownBefore);
    Open(c.inGame ? game::scenes::SCENE_GAME : game::scenes::SCENE_MODE_SELECT);
    // Written after the starting state is prepared. The preparation uses only the forced hide and
    // the unchecked show, which do not depend on these values.
    GameConfig::bannerInGame = c.bannerInGame;
    GameConfig::playsBeforeGameBanner = 20;
    game::ProgressPrefs::SetSongPlayCount(c.songs);

    // Starts capturing after the preparation, so a skip message can come only from the operation
    // under test.
    testsupport::LogCapture log;
    switch (c.op) {
      case Op::ShowChecked: AdsManager::showBannerView(true); break;
      case Op::Show: AdsManager::showBannerView(false); break;
      case Op::Hide: AdsManager::hideBannerView(false); break;
      case Op::HideForced: AdsManager::hideBannerView(true); break;
    }
    Step(2);
    EXPECT_EQ(BannerOnScreen(), c.shownAfter);
    EXPECT_EQ(AdsManager::ins->isShowBanner, c.shownAfter);
    EXPECT_FLOAT_EQ(BannerArea::heightDevideWidth(), c.shownAfter ? kRatio : 0.f);
    EXPECT_EQ(log.Contains("Skip show banner ads in game because of config"), c.skipLogged);
  }
}

// Pause shows the banner (unchecked), resume hides it (not forced): with the defaults the
// banner is gone from play again, however many songs were played.
TEST_F(AdsBannerTest, WithTheDefaultsResumingAfterManySongsTakesTheBannerOffThePlay) {
  // 25 songs are past the threshold of 20, yet the setting of 0 alone decides: the unforced hide
  // on resume still removes the banner.
  GameConfig::bannerInGame = 0;
  GameConfig::playsBeforeGameBanner = 20;
  game::ProgressPrefs::SetSongPlayCount(25);
  Open(game::scenes::SCENE_GAME);
  Fresh();
  AdsManager::hideBannerView(false);  // play starts
  EXPECT_FALSE(BannerOnScreen());
  AdsManager::showBannerView(false);  // paused
  Step(2);
  EXPECT_TRUE(BannerOnScreen());
  AdsManager::hideBannerView(false);  // resumed
  Step(2);
  EXPECT_FALSE(BannerOnScreen());
  EXPECT_FLOAT_EQ(BannerArea::heightDevideWidth(), 0.f);
}

// A banner still loading when it stops being wanted stays hidden once it loads; one still
// wanted appears with its shape. Until it has a size the area's ratio is left alone.
TEST_F(AdsBannerTest, ABannerThatLoadsLateAppearsOnlyWhenStillWanted) {
  for (const bool stillWanted : {true, false}) {
    SCOPED_TRACE(stillWanted ? "still wanted" : "hidden meanwhile");
    Open(game::scenes::SCENE_MODE_SELECT);
    // The start-up load has to fail, otherwise a banner would already be there and the show below
    // would have nothing to load.
    primary_.SetDefault(AdKind::Banner, AdScript{.fill = false});  // the start-up banner fails
    Fresh();
    primary_.SetDefault(AdKind::Banner, AdScript{});
    primary_.Script(AdKind::Banner, AdScript{.loadSeconds = 1});
    // 0.25 differs from both 0 and 0.15625, so a write to the ratio before the banner has a size
    // would be noticed.
    BannerArea::SetBannerShape(0.25f);  // what the area holds from before
    AdsManager::showBannerView(false);
    Step(2);
    EXPECT_FALSE(BannerOnScreen());
    EXPECT_FLOAT_EQ(BannerArea::heightDevideWidth(), 0.25f) << "no size yet: nothing divided, nothing changed";
    // Withdraws the wish while the load is still running. The load is not cancelled: the network
    // reports the banner as loaded further down, and only its appearance is held back.
    if (!stillWanted) AdsManager::hideBannerView(true);
    // 70 frames are a little more than the scripted one-second load at 60 frames a second.
    Step(70);
    EXPECT_TRUE(primary_.IsLoaded(AdKind::Banner));
    EXPECT_EQ(BannerOnScreen(), stillWanted);
    EXPECT_FLOAT_EQ(BannerArea::heightDevideWidth(), stillWanted ? kRatio : 0.f);
  }
}

// A failed load drops the banner; the next show makes a new one, which then shows.
TEST_F(AdsBannerTest, AFailedLoadDropsTheBannerAndTheNextShowMakesANewOne) {
  Open(game::scenes::SCENE_MODE_SELECT);
  primary_.SetDefault(AdKind::Banner, AdScript{.fill = false, .loadError = "no fill"});
  // Capturing has to begin before Fresh(), since the load that fails is the one made at start-up.
  testsupport::LogCapture log;
  AdsManager& m = Fresh();
  EXPECT_TRUE(log.Contains("Fail to load banner no fill"));
  EXPECT_TRUE(Designed("Ads:OnAdFailedToLoad:BannerView"));
  // Having a banner and wanting one are separate states: the failure empties bannerView but leaves
  // isShowBanner set.
  EXPECT_FALSE(m.bannerView);
  EXPECT_TRUE(m.isShowBanner) << "still wanted";
  EXPECT_FALSE(BannerOnScreen());

  primary_.SetDefault(AdKind::Banner, AdScript{});
  AdsManager::showBannerView(false);
  Step(3);
  // The failed start-up load and the one made by this show add up to 2.
  EXPECT_EQ(primary_.loads(AdKind::Banner), 2);
  EXPECT_TRUE(BannerOnScreen());
  EXPECT_FLOAT_EQ(BannerArea::heightDevideWidth(), kRatio);
}

// Removing ads hides the banner now, keeps it wanted, and later shows make nothing.
TEST_F(AdsBannerTest, RemovedAdsHideTheBannerAndLaterShowsMakeNone) {
  for (const bool bannerMade : {true, false}) {
    SCOPED_TRACE(bannerMade ? "banner shown" : "no banner yet");
    Open(game::scenes::SCENE_MODE_SELECT);
    primary_.SetDefault(AdKind::Banner, AdScript{.fill = bannerMade});
    AdsManager& m = Fresh();
    // The network's counter runs on through both passes, so the check below compares with this
    // value and not with a fixed number.
    const int loads = primary_.loads(AdKind::Banner);
    AdsManager::RemoveAdsSuccess();
    Step(2);
    EXPECT_FALSE(BannerOnScreen());
    EXPECT_FLOAT_EQ(BannerArea::heightDevideWidth(), 0.f);
    // Unlike hideBannerView(), removing ads leaves the wish in place; it is the removal that
    // blocks the banner.
    EXPECT_TRUE(m.isShowBanner);
    AdsManager::showBannerView(false);
    Step(3);
    EXPECT_FALSE(BannerOnScreen());
    EXPECT_EQ(primary_.loads(AdKind::Banner), loads) << "no banner is made while ads are removed";
  }
}

// Interstitials take the banner off while they are up and put it back when they end.
TEST_F(AdsBannerTest, AFullScreenAdHidesTheBannerUntilItEnds) {
  Open(game::scenes::SCENE_MODE_SELECT);
  Fresh();
  ASSERT_TRUE(BannerOnScreen());
  bool shown = false;
  // No frame runs between this call and the checks, so the answer arrives and the banner goes
  // within the call itself. The close callback may be null.
  AdsManager::ShowAdsAndLoading(false, [&](bool s) { shown = s; }, nullptr);
  ASSERT_TRUE(shown);
  EXPECT_FALSE(BannerOnScreen());
  EXPECT_FLOAT_EQ(BannerArea::heightDevideWidth(), 0.f);
  Step(6);
  EXPECT_FALSE(primary_.showing());
  EXPECT_TRUE(BannerOnScreen());
  EXPECT_FLOAT_EQ(BannerArea::heightDevideWidth(), kRatio);
}

}  // namespace
