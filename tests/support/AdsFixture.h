// Tests with ads: a fresh ad manager over the installed (scripted) networks, its loads done
// and its start-up gaps behind it, so the next request sees what the scripts say; and AdsTest,
// a headless engine with preferences in memory, two scripted networks and recorded analytics.
#pragma once

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "frame/views/AdsManager.h"
#include "frame/views/GameClock.h"
#include "platform/ads/AdNetworks.h"
#include "platform/ads/ScriptedAdNetwork.h"
#include "platform/analytics/AnalyticsRecorder.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/prefs/CachedPreferences.h"
#include "platform/prefs/Prefs.h"
#include "support/EngineFixture.h"

namespace testsupport {

/// Frames a fresh manager needs: the networks start, the start-up requests go out and load.
inline constexpr int kAdsStartFrames = 6;

/// Drops the running manager and every held ad, makes a new manager and runs `step`
/// (which runs frames) until its loads have ended. Its clocks are set as if the run were
/// long past its start: an interstitial may show at once.
template <typename StepFn>
game::AdsManager& FreshAdsManager(StepFn&& step) {
  if (game::AdsManager* old = game::AdsManager::ins.get()) {
    engine::Engine::Get().world().Destroy(&old->gameObject());
    step(1);  // destroyed at the end of the frame
  }
  for (platform::IAdNetwork* n : {platform::AdNetworks().primary, platform::AdNetworks().secondary})
    if (n)
      for (platform::AdKind k : {platform::AdKind::Interstitial, platform::AdKind::Rewarded,
                                 platform::AdKind::RewardedInterstitial})
        n->Release(k);
  game::AdsManager& m = game::AdsManager::Create();
  step(kAdsStartFrames);
  if (game::AdsManager* live = game::AdsManager::ins.get()) {
    live->LastTimeShowAdsFullVideo = live->LastTimeShowAdsFullVideo2 = live->lastTimeShowAdsReward = -1000000.f;
  }
  return m;
}

/// The next rewarded ad of `network` plays as `script`, through a fresh manager (see above).
template <typename StepFn>
void ScriptNextRewarded(platform::ScriptedAdNetwork& network, platform::AdScript script, StepFn&& step) {
  network.Release(platform::AdKind::Rewarded);
  network.Script(platform::AdKind::Rewarded, script);
  FreshAdsManager(std::forward<StepFn>(step));
}

class AdsTest : public EngineTest {
 protected:
  AdsTest()
      : installPrefs_(prefs_),
        primary_(eng(), "primary"),
        secondary_(eng(), "secondary"),
        nets_{&primary_, &secondary_},
        installNets_(nets_),
        installAnalytics_(recorder_) {
    game::GameClock::ResetDebugTime();
  }

  game::AdsManager& Fresh() {
    return FreshAdsManager([this](int frames) { Step(frames); });
  }
  bool Designed(const std::string& id) const {
    const auto ids = recorder_.designIds();
    return std::find(ids.begin(), ids.end(), id) != ids.end();
  }

  platform::MemoryPreferences prefs_;
  platform::PrefsInstallation installPrefs_;
  platform::ScriptedAdNetwork primary_, secondary_;
  platform::AdNetworkSet nets_;
  platform::AdNetworksInstallation installNets_;
  platform::AnalyticsRecorder recorder_;
  platform::AnalyticsInstallation installAnalytics_;
};

}  // namespace testsupport
