#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "frame/config/GameConfig.h"
#include "frame/progress/ProgressPrefs.h"
#include "frame/views/AdsManager.h"
#include "frame/views/AppOpenAdsManager.h"
#include "frame/views/GameClock.h"
#include "support/AdsFixture.h"
#include "support/LogCapture.h"

namespace {

using game::AdsManager;
using game::AppOpenAdsManager;
using game::GameClock;
using game::GameConfig;
using platform::AdKind;
using platform::AdScript;
using namespace std::chrono_literals;

// The app-open manager over a scripted primary network, with an ad manager whose clocks lie
// far back, and ten launches behind.
class AppOpenAdsTest : public testsupport::AdsTest {
 protected:
  AppOpenAdsTest() : savedCap_(GameConfig::appOpenPerSession) {
    game::ProgressPrefs::SetGamePlayCount(10);
    Fresh();
    app_ = AppOpenAdsManager::Instance();
  }
  ~AppOpenAdsTest() override {
    GameConfig::appOpenPerSession = savedCap_;
    GameClock::ResetDebugTime();
  }

  float Now() { return static_cast<float>(eng().time().realtimeSinceStartup); }
  /// A held ad, loaded now; the run's count of shows back to 0.
  void Loaded() {
    app_->shownThisSession = 0;
    app_->AppOpen_LoadAds(nullptr);
    Step(2);
    ASSERT_TRUE(app_->appOpenAd);
  }
  /// Shows asked of the network by one request (after the ad's frames on screen).
  int ShowsFrom(bool checkTimers) {
    const int before = primary_.shows(AdKind::AppOpen);
    app_->AppOpen_ShowAdIfAvailable(checkTimers);
    Step(6);
    return primary_.shows(AdKind::AppOpen) - before;
  }

  AppOpenAdsManager* app_ = nullptr;
  int savedCap_;
};

TEST_F(AppOpenAdsTest, ShowsFromTheTenthLaunch) {
  for (const int launches : {9, 10}) {
    SCOPED_TRACE(launches);
    game::ProgressPrefs::SetGamePlayCount(launches);
    Loaded();
    EXPECT_EQ(ShowsFrom(false), launches >= 10 ? 1 : 0);
  }
}

// An ad 4 h old is refused and replaced; the new one shows at the next chance.
TEST_F(AppOpenAdsTest, AnAdFourHoursOldIsReplacedAndTheNewOneShowsNextTime) {
  struct Case {
    std::chrono::minutes age;
    bool shown;
  } cases[] = {{3h + 59min, true}, {4h, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.age.count());
    GameClock::ResetDebugTime();
    Loaded();
    GameClock::SetDebugTime(GameClock::Now() + c.age);
    const int loads = primary_.loads(AdKind::AppOpen);
    EXPECT_EQ(app_->AppOpen_IsAdAvailable(false), c.shown);
    EXPECT_EQ(ShowsFrom(false), c.shown ? 1 : 0);
    EXPECT_EQ(primary_.loads(AdKind::AppOpen), loads + 1) << "shown: reloaded on dismissal; stale: replaced";
    if (!c.shown) {
      EXPECT_TRUE(app_->appOpenAd) << "the replacement has loaded";
      EXPECT_EQ(ShowsFrom(false), 1);
    }
  }
}

// Paced against the two interstitial clocks, its own (which the result screen stamps too) and
// the rewarded clock; the start-up path ignores the pacing.
TEST_F(AppOpenAdsTest, PacingOfTenSecondsAgainstEachClock) {
  AdsManager& ads = *AdsManager::ins.get();
  float* clocks[] = {&ads.LastTimeShowAdsFullVideo, &ads.LastTimeShowAdsFullVideo2, &app_->lastTimeShowAppOpenAd,
                     &ads.lastTimeShowAdsReward};
  const char* names[] = {"main interstitial", "other interstitial", "app-open / result screen", "rewarded"};
  struct Case {
    float secondsAgo;
    bool checkTimers;
    int shows;
  } cases[] = {{9, true, 0}, {10.5f, true, 1}, {1, false, 1}};
  for (int clock = 0; clock < 4; ++clock) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(names[clock]) + " " + std::to_string(c.secondsAgo) + (c.checkTimers ? " checked" : ""));
      Loaded();
      for (float* other : clocks) *other = -1000000.f;
      *clocks[clock] = Now() - c.secondsAgo;
      EXPECT_EQ(ShowsFrom(c.checkTimers), c.shows);
    }
  }
}

TEST_F(AppOpenAdsTest, OneShowPerRunAndNoneOverAnotherAd) {
  Loaded();
  EXPECT_EQ(ShowsFrom(false), 1);
  Step(2);
  ASSERT_TRUE(app_->appOpenAd) << "reloaded after the dismissal";
  EXPECT_EQ(ShowsFrom(false), 0) << "the per-run cap of 1";

  // A second request while the first ad is on screen.
  Loaded();
  primary_.Script(AdKind::AppOpen, AdScript{.showFrames = 30});
  app_->AppOpen_LoadAds(nullptr);
  Step(2);
  GameConfig::appOpenPerSession = 5;
  app_->AppOpen_ShowAdIfAvailable(false);
  Step(2);
  EXPECT_TRUE(app_->isShowingAd);
  EXPECT_EQ(ShowsFrom(false), 0);
  Step(30);
  EXPECT_FALSE(app_->isShowingAd);

  // The ad manager's own full-screen ad is up.
  Loaded();
  AdsManager::ShowRewardedAd([] {}, [] {}, [] {});
  ASSERT_TRUE(AdsManager::ins->rewardPending());
  EXPECT_EQ(ShowsFrom(false), 0);
}

TEST_F(AppOpenAdsTest, ALoadFailureIsLoggedAndNeverRunsTheCallback) {
  primary_.Script(AdKind::AppOpen, AdScript{.fill = false, .loadError = "no fill"});
  testsupport::LogCapture log;
  int loaded = 0;
  app_->AppOpen_LoadAds([&] { ++loaded; });
  Step(3);
  EXPECT_EQ(loaded, 0);
  EXPECT_FALSE(app_->appOpenAd);
  EXPECT_TRUE(log.Contains("Failed to load the ad. (reason: no fill)"));
  EXPECT_EQ(ShowsFrom(false), 0);

  app_->AppOpen_LoadAds([&] { ++loaded; });
  Step(2);
  EXPECT_EQ(loaded, 1);
  EXPECT_TRUE(log.Contains("Load app open ad at "));
}

TEST_F(AppOpenAdsTest, DismissalStampsTheClockAndLoadsTheNextAd) {
  Loaded();
  testsupport::LogCapture log;
  const int loads = primary_.loads(AdKind::AppOpen);
  app_->AppOpen_ShowAdIfAvailable(false);
  Step(2);
  EXPECT_TRUE(log.Contains("Displayed app open ad"));
  EXPECT_TRUE(app_->isShowingAd);
  Step(4);
  EXPECT_TRUE(log.Contains("Closed app open ad"));
  EXPECT_FALSE(app_->isShowingAd);
  EXPECT_NEAR(app_->lastTimeShowAppOpenAd, Now(), 0.1f);
  EXPECT_EQ(primary_.loads(AdKind::AppOpen), loads + 1);

  // A show that fails to present also drops the ad and loads the next, with no stamp.
  app_->shownThisSession = 0;
  Step(2);
  primary_.Script(AdKind::AppOpen, AdScript{.showFails = true, .showError = "refused"});
  app_->AppOpen_LoadAds(nullptr);
  Step(2);
  const float stamp = app_->lastTimeShowAppOpenAd;
  app_->AppOpen_ShowAdIfAvailable(false);
  Step(3);
  EXPECT_TRUE(log.Contains("Failed to present the ad (reason: refused)"));
  EXPECT_FALSE(app_->isShowingAd);
  EXPECT_FLOAT_EQ(app_->lastTimeShowAppOpenAd, stamp);
  EXPECT_EQ(primary_.loads(AdKind::AppOpen), loads + 3);
}

// Background then foreground: one foreground call, paced (checkTimers true).
TEST_F(AppOpenAdsTest, ComingBackToTheForegroundAsksOnce) {
  Loaded();
  testsupport::LogCapture log;
  const int before = primary_.shows(AdKind::AppOpen);
  eng().app().applicationPause.Invoke(true);
  Step(2);
  EXPECT_EQ(primary_.shows(AdKind::AppOpen), before);
  EXPECT_TRUE(log.Contains("App State is Background"));
  eng().app().applicationPause.Invoke(false);
  Step(6);
  EXPECT_TRUE(log.Contains("App State is Foreground"));
  EXPECT_EQ(primary_.shows(AdKind::AppOpen), before + 1);

  // Again: the per-run cap is used up.
  Step(2);
  eng().app().applicationPause.Invoke(true);
  eng().app().applicationPause.Invoke(false);
  Step(6);
  EXPECT_EQ(primary_.shows(AdKind::AppOpen), before + 1);
  EXPECT_EQ(log.Count("App State is Foreground"), 2);
}

}  // namespace
