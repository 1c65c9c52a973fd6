/*
 * Holds a single app-open ad slot and moves it through load, show and reload. A return to the
 * foreground runs AppOpen_ShowAdIfAvailable, which checks the gates, hands the ad to the primary
 * network and, when the show ends, asks for the next one. Creation only subscribes to the pause
 * event, so the slot stays empty until AppOpen_LoadAds is called. The network's answers come
 * through callbacks that hold a handle to the manager and, for loads, a generation number, so a
 * load answer that comes too late changes nothing.
 */
#include "frame/views/AppOpenAdsManager.h"

#include <algorithm>
#include <chrono>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "frame/config/GameConfig.h"
#include "frame/progress/ProgressPrefs.h"
#include "frame/views/AdsManager.h"
#include "platform/ads/AdNetworks.h"
#include "platform/text/Dates.h"

namespace game {

using platform::AdKind;

void AppOpenAdsManager::OnSingletonCreated() {
  appState_ = engine::Engine::Get().app().applicationPause.Subscribe([this](bool paused) { OnApplicationPause(paused); });
}

void AppOpenAdsManager::OnApplicationPause(bool paused) {
  engine::Log().info("App State is {}", paused ? "Background" : "Foreground");
  if (!paused) AppOpen_ShowAdIfAvailable(true);
}

float AppOpenAdsManager::Now() { return static_cast<float>(engine::Engine::Get().time().realtimeSinceStartup); }

// With maxAdAgeHours at 4, an ad loaded at 10:00 is still good at 13:59 and counts as old from
// 14:00 on.
bool AppOpenAdsManager::Stale() const {
  const auto age = GameClock::Now() - loadTime;
  // A load time ahead of the clock (the clock was set back) counts as old too.
  return age < GameClock::TimePoint::duration::zero() || age >= std::chrono::hours(maxAdAgeHours);
}

void AppOpenAdsManager::Drop() {
  appOpenAd = false;
  ++loadGeneration_;  // a load still on its way no longer fills the slot
}

void AppOpenAdsManager::AppOpen_LoadAds(std::function<void()> onLoaded, std::function<void()> onFailed) {
  platform::IAdNetwork* primary = platform::AdNetworks().primary;
  if (!primary) {
    engine::Log().info("Failed to load the ad. (reason: {})", "no ad network");
    if (onFailed) onFailed();
    return;
  }
  const AdsManager* ads = AdsManager::ins.get();
  const std::string unit = ads ? ads->adsData.primaryAppOpenId : AdsData::FromSettings().primaryAppOpenId;
  // Must run before the number is read: a number taken first would already be outdated, and this
  // load's own answer would be thrown away.
  Drop();
  const uint64_t generation = loadGeneration_;
  // The placeholder and scripted networks serve app-open ads in portrait only.
  primary->Load(AdKind::AppOpen, unit,
                [self = engine::Handle<AppOpenAdsManager>(this), generation, onLoaded = std::move(onLoaded),
                 onFailed = std::move(onFailed)](
                    const platform::AdLoadResult& r) {
                  AppOpenAdsManager* m = self.get();
                  // With two loads in a row, the first captures 1 and the second raises the count
                  // to 2, so the first answer, still carrying 1, ends here without a callback.
                  if (!m || generation != m->loadGeneration_) return;
                  if (!r.ok) {
                    engine::Log().info("Failed to load the ad. (reason: {})", r.message);
                    if (onFailed) onFailed();
                    return;
                  }
                  m->appOpenAd = true;
                  m->loadTime = GameClock::Now();
                  engine::Log().info("Load app open ad at {}", platform::ToIsoLocal(m->loadTime));
                  if (onLoaded) onLoaded();
                });
}

bool AppOpenAdsManager::AppOpen_IsAdAvailable(bool checkTimers) const {
  const platform::IAdNetwork* primary = platform::AdNetworks().primary;
  if (!appOpenAd || !primary || !primary->IsLoaded(AdKind::AppOpen) || Stale()) return false;
  if (!checkTimers) return true;
  const float now = Now();
  // The latest of the four clocks counts. With an interval of 40 s, an app-open ad closed at 20
  // and a rewarded ad at 70, a call at 100 finds 30 s gone and is refused; at 110 it passes.
  float last = lastTimeShowAppOpenAd;
  if (const AdsManager* ads = AdsManager::ins.get())
    last = std::max({last, ads->LastTimeShowAdsFullVideo, ads->LastTimeShowAdsFullVideo2, ads->lastTimeShowAdsReward});
  return now - last >= static_cast<float>(GameConfig::appOpenInterval);
}

void AppOpenAdsManager::AppOpen_ShowAdIfAvailable(bool checkTimers) {
  if (isShowingAd) return;
  if (ProgressPrefs::GetGamePlayCount() < GameConfig::playsBeforeAppOpenAd) return;
  // An ad refused for its clocks alone is kept for a later call; only its age leads to a reload
  // here.
  if (!AppOpen_IsAdAvailable(checkTimers)) {
    // Too old to show: replaced now, so the next chance has a fresh one.
    if (appOpenAd && Stale()) {
      engine::Log().info("ads: the app-open ad is {} h old or more; loading a new one", maxAdAgeHours);
      AppOpen_LoadAds(nullptr);
    }
    return;
  }
  if (shownThisSession >= GameConfig::appOpenPerSession) return;
  // On a phone an app-open ad cannot follow an interstitial or rewarded ad still on screen.
  if (const AdsManager* ads = AdsManager::ins.get(); ads && (ads->showOpen() || ads->rewardPending())) return;
  platform::IAdNetwork* primary = platform::AdNetworks().primary;
  if (!primary || primary->showing()) return;

  auto self = engine::Handle<AppOpenAdsManager>(this);
  // Both flags change before Show is called, so an onEnd that ran inside the call would find them
  // set, and its reload would not be wiped by a later write.
  isShowingAd = true;  // a second request before the ad is up does nothing either
  appOpenAd = false;   // the show uses it up
  primary->Show(AdKind::AppOpen,
                {.onPresented =
                     [self] {
                       engine::Log().info("Displayed app open ad");
                       engine::Log().info("Recorded ad impression");
                       if (AppOpenAdsManager* m = self.get()) m->isShowingAd = true;
                     },
                 .onPaid =
                     [](const platform::AdPaidEvent& paid) {
                       engine::Log().info("Received paid event. (currency: {}, value: {}", paid.currency,
                                          paid.valueMicros);
                     },
                 .onEnd = [self](const platform::AdShowResult& r) {
                   AppOpenAdsManager* m = self.get();
                   if (!m) return;
                   m->isShowingAd = false;
                   // Only a show that did not fail moves the clock; both outcomes leave the slot
                   // empty and request the next ad.
                   if (r.end == platform::AdShowEnd::FailedToShow) {
                     engine::Log().info("Failed to present the ad (reason: {})", r.message);
                   } else {
                     engine::Log().info("Closed app open ad");
                     m->lastTimeShowAppOpenAd = Now();
                   }
                   m->AppOpen_LoadAds(nullptr);
                 }});
  ++shownThisSession;
}

}  // namespace game
