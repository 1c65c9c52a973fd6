/*
 * Sends interstitial and rewarded requests through AdsManager to two scripted networks and checks
 * that they end the right way and do so once. A test usually scripts the networks first and then
 * calls Fresh(), because the manager asks for its ads at start-up. Refusals are answered inside
 * the call, while a shown ad reports its end through callbacks in later frames, which Step() runs.
 * The requests share the manager's show times, which gate later interstitials, and its single open
 * show, which makes a second request fail. A derived fixture adds an audio system to follow the
 * menu music while an ad has the screen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "frame/audio/AudioManager2.h"
#include "frame/config/GameConfig.h"
#include "frame/loading/AlphaLoading.h"
#include "frame/progress/ProgressPrefs.h"
#include "frame/views/AdsManager.h"
#include "frame/views/GameClock.h"
#include "platform/ads/AdNetworks.h"
#include "platform/ads/ScriptedAdNetwork.h"
#include "platform/analytics/AnalyticsRecorder.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/prefs/CachedPreferences.h"
#include "platform/prefs/Prefs.h"
#include "support/AdsFixture.h"
#include "support/EngineFixture.h"

namespace {

using game::AdsManager;
using platform::AdKind;
using platform::AdScript;
using platform::AdShowEnd;

// Turns seconds into frames for Step(): 4 seconds are 240 frames.
constexpr int kFps = 60;

// Counts the callbacks of one request. A total of 1 after extra frames proves that it ended, and
// that no second callback followed the first.
struct Outcomes {
  int success = 0, fail = 0, skip = 0;
  int total() const { return success + fail + skip; }
};

class AdsManagerTest : public testsupport::AdsTest {
 protected:
  // The play threshold is static and would go on refusing interstitials in later tests, so it
  // returns to 0.
  ~AdsManagerTest() override { game::GameConfig::playsBeforeInterstitial = 0; }

  /// Every kind of both networks: none fills, except as the test then says.
  void NothingFills() {
    // Banners are not in the list and keep whatever script they had.
    for (auto* n : {&primary_, &secondary_})
      for (AdKind k : {AdKind::Interstitial, AdKind::Rewarded, AdKind::RewardedInterstitial})
        n->SetDefault(k, AdScript{.fill = false});
  }
  // Starts a request and returns its counters, which are usually still zero while an ad is
  // showing. The callbacks hold a reference to them and may run many frames later, so the counters
  // live in the fixture and not in this call. With true, only the rewarded interstitial is tried
  // and none of the other kinds stands in.
  Outcomes& Rewarded(bool viaInterstitialAlone = false) {
    Outcomes& o = outcomes_.emplace_back();
    if (viaInterstitialAlone)
      AdsManager::ShowRewardedInterstitialAd([&o] { ++o.success; }, [&o] { ++o.fail; }, [&o] { ++o.skip; });
    else
      AdsManager::ShowRewardedAd([&o] { ++o.success; }, [&o] { ++o.fail; }, [&o] { ++o.skip; });
    return o;
  }
  // Counts the recorded show events for one ad type on one network. The empty defaults let records
  // without these fields, such as design events, simply not match instead of throwing.
  int AdShows(const std::string& adType, const std::string& network) const {
    return static_cast<int>(std::count_if(recorder_.events.begin(), recorder_.events.end(), [&](const nlohmann::json& e) {
      return e.value("type", "") == "ad" && e.value("action", "") == "Show" && e.value("adType", "") == adType &&
             e.value("network", "") == network;
    }));
  }

  // A deque, because adding at its end leaves references to existing elements valid. A vector
  // could move its elements while callbacks of earlier requests still refer to them.
  std::deque<Outcomes> outcomes_;
};

// Fresh() is not called, so there is no manager. The requests must still answer inside the call,
// and the later frames must add neither a close nor a second outcome.
TEST_F(AdsManagerTest, WithoutTheManagerRequestsEndAtOnce) {
  std::vector<bool> shown;
  int closed = 0;
  AdsManager::ShowAdsAndLoading(true, [&](bool s) { shown.push_back(s); }, [&] { ++closed; });
  Outcomes& o = Rewarded();
  EXPECT_EQ(shown, std::vector<bool>{false});
  EXPECT_EQ(o.fail, 1);
  EXPECT_FALSE(AdsManager::IsRewardedInterstitialAdReady());
  Step(5);
  EXPECT_EQ(closed, 0);
  EXPECT_EQ(o.total(), 1);
}

TEST_F(AdsManagerTest, InterstitialGateFollowsTheClocksAndThePlayCount) {
  struct Case {
    const char* name;
    bool isMain;
    double secondsAfterStart;
    bool shown;
  };
  // Each pair brackets a limit. A main interstitial is refused at 4 seconds and shown at 5.1,
  // measured from the last reward; a non-main one is refused at 59 and shown at 60.1, measured
  // from the last full-screen ad.
  const Case cases[] = {
      {"main inside the reward gap", true, 4, false},
      {"main after the reward gap", true, 5.1, true},
      {"non-main before its interval", false, 59, false},
      {"non-main after its interval", false, 60.1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    recorder_.events.clear();
    Fresh();
    // Fresh clocks, as at start-up: the clocks count from now.
    AdsManager& m = *AdsManager::ins.get();
    const float now = static_cast<float>(eng().time().realtimeSinceStartup);
    // Set far in the past so that this clock holds nothing back; the two clocks set to now are the
    // ones under test.
    m.LastTimeShowAdsFullVideo = -1000000.f;
    m.LastTimeShowAdsFullVideo2 = now;
    m.lastTimeShowAdsReward = now;
    // The case of 5.1 seconds runs 306 frames, the one of 59 seconds 3540.
    Step(static_cast<int>(c.secondsAfterStart * kFps));
    std::vector<bool> shown;
    int closed = 0;
    AdsManager::ShowAdsAndLoading(c.isMain, [&](bool s) { shown.push_back(s); }, [&] { ++closed; });
    EXPECT_EQ(shown, std::vector<bool>{c.shown});
    Step(10);
    // The close callback belongs to a shown ad only; a refused request answers false and never
    // closes.
    EXPECT_EQ(closed, c.shown ? 1 : 0);
    EXPECT_EQ(Designed("Ads:ShowAds:NotMain"), c.shown && !c.isMain);
    if (c.shown && !c.isMain) {
      const auto it = std::find_if(recorder_.events.begin(), recorder_.events.end(),
                                   [](const nlohmann::json& e) { return e.value("id", "") == "Ads:ShowAds:NotMain"; });
      EXPECT_EQ(it->value("value", 0.0), 1.0);
    }
  }
}

// The first interstitial is shown and closes well within the 240 frames, so the second is refused
// for coming too soon and not because a show is still open.
TEST_F(AdsManagerTest, SecondMainInterstitialFourSecondsLaterIsRefused) {
  Fresh();
  std::vector<bool> shown;
  int closed1 = 0, closed2 = 0;
  AdsManager::ShowAdsAndLoading(true, [&](bool s) { shown.push_back(s); }, [&] { ++closed1; });
  Step(4 * kFps);
  AdsManager::ShowAdsAndLoading(true, [&](bool s) { shown.push_back(s); }, [&] { ++closed2; });
  Step(30);
  EXPECT_EQ(shown, (std::vector<bool>{true, false}));
  EXPECT_EQ(closed1, 1);
  EXPECT_EQ(closed2, 0);
}

// Each pass has one reason to refuse. First 1 song is played where 3 are needed; then ads are
// removed and the threshold is 0, so the play count cannot be the cause. The rewarded ad pays in
// both.
TEST_F(AdsManagerTest, PlayCountAndRemovedAdsRefuseInterstitialsButNotRewarded) {
  for (const bool removed : {false, true}) {
    SCOPED_TRACE(removed ? "ads removed" : "too few songs played");
    platform::Prefs().SetInt("remove_ads", removed ? 1 : 0);
    game::ProgressPrefs::SetSongPlayCount(1);
    game::GameConfig::playsBeforeInterstitial = removed ? 0 : 3;
    // Read before Fresh(), so that an interstitial requested at start-up would count as well.
    const int interstitialLoads = primary_.loads(AdKind::Interstitial);
    Fresh();
    std::vector<bool> shown;
    int closed = 0;
    AdsManager::ShowAdsAndLoading(true, [&](bool s) { shown.push_back(s); }, [&] { ++closed; });
    EXPECT_EQ(shown, std::vector<bool>{false});
    Outcomes& o = Rewarded();
    Step(10);
    EXPECT_EQ(o.success, 1);
    EXPECT_EQ(o.total(), 1);
    EXPECT_EQ(closed, 0);
    if (removed) {
      EXPECT_EQ(primary_.loads(AdKind::Interstitial), interstitialLoads) << "no interstitial is requested";
    }
  }
}

// Only one kind on one network fills in each case, so the request has to pass over the others to
// reach it. The table lists the steps from rewarded ads down to plain interstitials, and even the
// last of them pays as a success.
TEST_F(AdsManagerTest, EachStepOfTheRewardedOrderShowsWhenOnlyItIsReady) {
  struct Case {
    const char* name;
    platform::ScriptedAdNetwork* network;
    AdKind kind;
    const char* adType;  // of the ad event
  };
  const Case cases[] = {
      {"primary rewarded", &primary_, AdKind::Rewarded, "RewardedVideo"},
      {"rewarded interstitial", &primary_, AdKind::RewardedInterstitial, "RewardedInterstitial"},
      {"secondary rewarded", &secondary_, AdKind::Rewarded, "RewardedVideo"},
      {"primary interstitial", &primary_, AdKind::Interstitial, "Interstitial"},
      {"secondary interstitial", &secondary_, AdKind::Interstitial, "Interstitial"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    recorder_.events.clear();
    NothingFills();
    c.network->SetDefault(c.kind, AdScript{});
    Fresh();
    // Show counts run on from case to case, so the check is for one more than before. The recorded
    // events are cleared instead, which is why their count is compared with 1.
    const int before = c.network->shows(c.kind);
    Outcomes& o = Rewarded();
    // Pending is already true when the call returns, before any frame has run.
    EXPECT_TRUE(AdsManager::ins->rewardPending());
    Step(10);
    EXPECT_EQ(c.network->shows(c.kind), before + 1);
    EXPECT_EQ(AdShows(c.adType, c.network->name()), 1);
    EXPECT_EQ(o.success, 1);
    EXPECT_EQ(o.total(), 1);
  }
}

TEST_F(AdsManagerTest, RewardedOutcomes) {
  struct Case {
    const char* name;
    platform::ScriptedAdNetwork* network;
    AdKind kind;
    AdScript script;
    int success, fail, skip;
  };
  // A plain interstitial has no payout of its own, so closing it counts as success. For the
  // rewarded kinds an early end is a skip, and an ad that cannot be shown is a failure, not a
  // skip.
  const Case cases[] = {
      {"primary closes without payout", &primary_, AdKind::Rewarded, {.outcome = AdShowEnd::Skipped}, 0, 0, 1},
      {"primary pays", &primary_, AdKind::Rewarded, {}, 1, 0, 0},
      {"stand-in interstitial closes", &primary_, AdKind::Interstitial, {}, 1, 0, 0},
      {"stand-in interstitial fails to show", &primary_, AdKind::Interstitial, {.showFails = true}, 0, 1, 0},
      {"secondary completed", &secondary_, AdKind::Rewarded, {}, 1, 0, 0},
      {"secondary skipped", &secondary_, AdKind::Rewarded, {.outcome = AdShowEnd::Skipped}, 0, 0, 1},
      {"secondary fails to show", &secondary_, AdKind::Rewarded, {.showFails = true}, 0, 1, 0},
      {"rewarded interstitial dismissed early", &primary_, AdKind::RewardedInterstitial,
       {.outcome = AdShowEnd::Skipped}, 0, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NothingFills();
    c.network->SetDefault(c.kind, c.script);
    Fresh();
    // Read after Fresh(), so the start-up load is left out and a higher count means the used ad
    // was asked for again.
    const int loadsBefore = c.network->loads(c.kind);
    Outcomes& o = Rewarded();
    Step(10);
    EXPECT_EQ(o.success, c.success);
    EXPECT_EQ(o.fail, c.fail);
    EXPECT_EQ(o.skip, c.skip);
    EXPECT_EQ(o.total(), 1);
    EXPECT_GT(c.network->loads(c.kind), loadsBefore) << "asked for again";
    EXPECT_FALSE(AdsManager::ins->rewardPending());
  }
}

TEST_F(AdsManagerTest, PayoutAndCloseInOneFrameSucceedOnTheNextFrame) {
  NothingFills();
  primary_.SetDefault(AdKind::Rewarded, AdScript{.showFrames = 1});
  AdsManager& m = Fresh();
  Outcomes& o = Rewarded();
  // The network ends the show in one frame; its callbacks arrive together on the next.
  int frames = 0;
  // Looks for the frame in which the show is over but no outcome has been given. The payout must
  // be noted by then, and success must follow one frame later. The limit of 10 keeps a show that
  // never ends from hanging the test.
  while (o.total() == 0 && frames < 10) {
    Step(1);
    ++frames;
    if (!m.showOpen() && o.total() == 0) {
      EXPECT_TRUE(m.rewardEarned);
      Step(1);
      ++frames;
      EXPECT_EQ(o.success, 1) << "on the frame after the callbacks";
    }
  }
  Step(5);
  EXPECT_EQ(o.success, 1);
  EXPECT_EQ(o.total(), 1);
  const float now = static_cast<float>(eng().time().realtimeSinceStartup);
  // A rewarded show moves all three clocks, so it also delays the interstitials that follow.
  EXPECT_GT(m.LastTimeShowAdsFullVideo, now - 1.f);
  EXPECT_GT(m.LastTimeShowAdsFullVideo2, now - 1.f);
  EXPECT_GT(m.lastTimeShowAdsReward, now - 1.f);
}

TEST_F(AdsManagerTest, NothingAvailableFailsAtOnceWithoutTheOverlay) {
  NothingFills();
  Fresh();
  const int loadsBefore = primary_.loads(AdKind::Rewarded);
  Outcomes& o = Rewarded();
  EXPECT_EQ(o.fail, 1) << "at once";
  EXPECT_FALSE(AdsManager::ins->rewardPending());
  EXPECT_EQ(game::AlphaLoading::Existing(), nullptr);
  EXPECT_TRUE(Designed("Ads:FailedShow:RewardedVideo"));
  // Even a request that fails at once asks for a new ad, so a later one may find it.
  EXPECT_GT(primary_.loads(AdKind::Rewarded), loadsBefore);
  Step(10);
  EXPECT_EQ(o.total(), 1);

  // The route through the rewarded interstitial alone fails just as quickly but reports under an
  // event id of its own.
  Outcomes& alone = Rewarded(true);
  EXPECT_EQ(alone.fail, 1);
  EXPECT_TRUE(Designed("Ads:FailedShow:rewardedInterstitialAd"));
}

TEST_F(AdsManagerTest, StalePrimaryAdIsNotShownAndAskedForAgain) {
  NothingFills();
  primary_.SetDefault(AdKind::Rewarded, AdScript{});
  primary_.SetDefault(AdKind::Interstitial, AdScript{});
  Fresh();
  // The clock moves after Fresh(), so the ads keep their earlier load times. Both kinds are
  // loaded, and 60 minutes are already enough to make them stale.
  game::GameClock::SetDebugTime(game::GameClock::Now() + std::chrono::minutes(60));
  const int loadsBefore = primary_.loads(AdKind::Rewarded);
  Outcomes& o = Rewarded();
  EXPECT_EQ(o.fail, 1) << "the only ads are an hour old";
  EXPECT_EQ(primary_.shows(AdKind::Rewarded), 0);
  EXPECT_EQ(primary_.shows(AdKind::Interstitial), 0);
  EXPECT_GT(primary_.loads(AdKind::Rewarded), loadsBefore);

  // Coming back after 61 minutes asks again for every stale kind.
  Step(5);
  // The failed request has reloaded the rewarded ad, which makes it fresh again. The clock has to
  // move on once more before coming back finds it stale too.
  game::GameClock::SetDebugTime(game::GameClock::Now() + std::chrono::minutes(61));
  const int interstitialLoads = primary_.loads(AdKind::Interstitial);
  const int rewardedLoads = primary_.loads(AdKind::Rewarded);
  eng().app().applicationPause.Invoke(true);
  eng().app().applicationPause.Invoke(false);
  EXPECT_EQ(primary_.loads(AdKind::Interstitial), interstitialLoads + 1);
  EXPECT_EQ(primary_.loads(AdKind::Rewarded), rewardedLoads + 1);

  // A clock set back makes the stamps lie in the future: stale too.
  EXPECT_TRUE(AdsManager::IsStale(game::GameClock::Now() + std::chrono::minutes(1)));
  // An ad loaded at this very moment has an age of zero and counts as fresh; a load time one
  // minute ahead does not.
  EXPECT_FALSE(AdsManager::IsStale(game::GameClock::Now()));
}

TEST_F(AdsManagerTest, RewardedInterstitialAlone) {
  NothingFills();
  primary_.SetDefault(AdKind::RewardedInterstitial, AdScript{});
  Fresh();
  EXPECT_TRUE(AdsManager::IsRewardedInterstitialAdReady());
  Outcomes& paid = Rewarded(true);
  Step(10);
  EXPECT_EQ(paid.success, 1);
  EXPECT_EQ(paid.total(), 1);

  // Fresh() has to follow the new script, so that the ad on hand is one loaded under it.
  primary_.SetDefault(AdKind::RewardedInterstitial, AdScript{.outcome = AdShowEnd::Skipped});
  Fresh();
  Outcomes& early = Rewarded(true);
  Step(10);
  EXPECT_EQ(early.skip, 1);
  EXPECT_EQ(early.total(), 1);
}

TEST_F(AdsManagerTest, SecondRewardedWhileOneIsOpenFailsAndAFailCallbackMayAskAgain) {
  Fresh();
  Outcomes& first = Rewarded();
  // No frame has run since the first request, so its show is still open. The second fails on its
  // own callbacks and must not disturb the first, which still pays.
  Outcomes& second = Rewarded();
  EXPECT_EQ(second.fail, 1) << "at once";
  Step(10);
  EXPECT_EQ(first.success, 1);
  EXPECT_EQ(first.total(), 1);
  EXPECT_EQ(second.total(), 1);

  // Nothing to show: the fail callback asks again once the rewarded ad is back.
  NothingFills();
  Fresh();
  // Only later loads will fill: the manager has just started with nothing, so the request below
  // still fails.
  primary_.SetDefault(AdKind::Rewarded, AdScript{});
  Outcomes retry;
  bool asked = false;
  AdsManager::ShowRewardedAd([&] { ++retry.success; },
                             [&] {
                               ++retry.fail;
                               // Stops the chain. The first failure asks once more, that request
                               // fails inside the callback, and this return ends it at 2 failures.
                               if (asked) return;
                               asked = true;
                               primary_.Release(AdKind::Rewarded);
                               AdsManager::ShowRewardedAd([&] { ++retry.success; }, [&] { ++retry.fail; },
                                                          [&] { ++retry.skip; });
                             },
                             [&] { ++retry.skip; });
  EXPECT_EQ(retry.fail, 2) << "the asking again found nothing either, and failed at once";
  Step(10);
  // Loaded again now: a new request runs normally.
  Outcomes& later = Rewarded();
  Step(10);
  EXPECT_EQ(later.success, 1);
  EXPECT_EQ(later.total(), 1);
  EXPECT_EQ(retry.total(), 2);
}

TEST_F(AdsManagerTest, SilentNetworkFailsOnceAtTheWatchdogAndLateCallbacksAreIgnored) {
  NothingFills();
  // The show is scripted to last 200 seconds, 12000 frames, so that the manager's own time limit
  // comes first.
  primary_.SetDefault(AdKind::Rewarded, AdScript{.showFrames = 200 * kFps});
  AdsManager& m = Fresh();
  Outcomes& o = Rewarded();
  // Stops one second short of the limit, where nothing may have happened yet. The two seconds that
  // follow end one second past it, where the request must have failed.
  Step(static_cast<int>((AdsManager::kDefaultShowTimeoutSeconds - 1) * kFps));
  EXPECT_EQ(o.total(), 0);
  Step(2 * kFps);
  EXPECT_EQ(o.fail, 1);
  EXPECT_FALSE(m.showOpen());
  // The network ends its show long after: nothing pays or skips.
  Step(90 * kFps);
  EXPECT_EQ(o.total(), 1);
}

TEST_F(AdsManagerTest, NetworkThatFailsToStartFallsThrough) {
  NothingFills();
  // Has to come before Fresh(), which starts the networks. One that did not start is never asked
  // for an ad, hence the load count of 0, and the secondary network serves the request.
  primary_.FailInitialize("offline");
  secondary_.SetDefault(AdKind::Rewarded, AdScript{});
  Fresh();
  Outcomes& o = Rewarded();
  Step(10);
  EXPECT_EQ(o.success, 1);
  EXPECT_EQ(o.total(), 1);
  EXPECT_EQ(primary_.loads(AdKind::Rewarded), 0);
}

TEST_F(AdsManagerTest, InterstitialEndFadesAndClosesOnceOnTheNextFrame) {
  NothingFills();
  primary_.SetDefault(AdKind::Interstitial, AdScript{.showFrames = 3});
  AdsManager& m = Fresh();
  int closed = 0;
  // The callback that reports whether the ad was shown may be null; the close still has to arrive.
  AdsManager::ShowAdsAndLoading(true, nullptr, [&] { ++closed; });
  EXPECT_TRUE(m.showOpen());
  while (m.showOpen()) Step(1);
  EXPECT_EQ(closed, 0) << "the close runs on the frame after the end";
  Step(1);
  EXPECT_EQ(closed, 1);
  Step(10);
  EXPECT_EQ(closed, 1);
}

// No frame runs in this test, so all four answers must come inside their calls, and one failed
// request must not block the next.
TEST_F(AdsManagerTest, EmptyFillEndsEveryRequestAtOnce) {
  NothingFills();
  Fresh();
  std::vector<bool> shown;
  AdsManager::ShowAdsAndLoading(true, [&](bool s) { shown.push_back(s); }, nullptr);
  AdsManager::ShowAdsAndLoading(false, [&](bool s) { shown.push_back(s); }, nullptr);
  Outcomes& o = Rewarded();
  Outcomes& alone = Rewarded(true);
  EXPECT_EQ(shown, (std::vector<bool>{false, false}));
  EXPECT_EQ(o.fail, 1);
  EXPECT_EQ(alone.fail, 1);
  EXPECT_TRUE(Designed("Ads:FailedShow:Interstitial"));
}

// A full-screen ad sends the app to the background: the menu music pauses and comes back
// when the app does. Music someone else had paused stays paused.
class AdsMusicTest : public AdsManagerTest {
 protected:
  // Static, because it runs while audio_ is being constructed and needs nothing from the fixture
  // object.
  static engine::AudioConfig Offline() {
    engine::AudioConfig cfg;
    cfg.output = engine::AudioOutput::Offline;
    return cfg;
  }
  // As a member of the derived fixture it is constructed after the base fixture and destroyed
  // before it.
  engine::AudioSystem audio_{Offline()};
};

TEST_F(AdsMusicTest, MenuMusicPausesDuringAFullScreenAdAndResumesAfter) {
  for (const bool pausedBefore : {false, true}) {
    SCOPED_TRACE(pausedBefore ? "music paused before the ad" : "music playing");
    NothingFills();
    primary_.SetDefault(AdKind::Rewarded, AdScript{.showFrames = 20});
    AdsManager& m = Fresh();
    game::AudioManager2& audio = *game::AudioManager2::Instance();
    // 48000 samples a second, 2 channels and 4 seconds make 384000 values. A pass runs only a
    // little over half a second of frames, so the music cannot end by itself.
    std::vector<float> pcm(48000 * 2 * 4, 0.1f);
    audio.PlayBGMusic(std::make_shared<engine::AudioClip>("menu", 2, 48000, std::move(pcm)), false);
    Step(2);
    ASSERT_TRUE(audio.music().isPlaying());
    if (pausedBefore) audio.PauseBGM();

    Outcomes& o = Rewarded();
    Step(2);
    ASSERT_TRUE(m.showOpen());
    eng().app().applicationPause.Invoke(true);  // the ad takes the screen
    EXPECT_FALSE(audio.music().isPlaying());
    EXPECT_TRUE(audio.music().isPaused());
    // The 20-frame ad ends within these 30 frames while the app is still paused. The reward is
    // paid in the background, but the music waits for the app to return.
    Step(30);
    EXPECT_EQ(o.success, 1);
    EXPECT_EQ(o.total(), 1);
    EXPECT_FALSE(audio.music().isPlaying()) << "still in the background";
    eng().app().applicationPause.Invoke(false);
    // Only music that the app's pause had stopped starts again; a pause made earlier by PauseBGM()
    // outlasts the ad.
    EXPECT_EQ(audio.music().isPlaying(), !pausedBefore);
    EXPECT_EQ(audio.music().isPaused(), pausedBefore);
    // Leaves no music behind, so the next pass begins with its own PlayBGMusic().
    audio.StopBGM();
  }
}

}  // namespace
