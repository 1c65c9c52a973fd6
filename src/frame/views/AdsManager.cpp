#include "frame/views/AdsManager.h"

#include <memory>
#include <optional>
#include <set>

#include "engine/core/Log.h"
#include "frame/config/GameConfig.h"
#include "frame/loading/AlphaLoading.h"
#include "frame/progress/ProgressPrefs.h"
#include "frame/views/AnalyticsTrackers.h"
#include "platform/ads/AdNetworks.h"

namespace game {
namespace {

using platform::AdKind;
using platform::AdShowEnd;
using platform::IAdNetwork;

// Unit ids are build settings; the desktop networks accept any.
std::string UnitId(AdKind kind) { return std::string(platform::SettingsKey(kind)); }

void EnsureLoading(IAdNetwork* network, AdKind kind);

// Starts a network once; when it is up, every kind is requested.
void EnsureInitialized(IAdNetwork* network) {
  static std::set<const IAdNetwork*> starting;  // networks whose start is in flight
  if (network->initialized() || starting.count(network)) return;
  starting.insert(network);
  network->Initialize([network](bool ok, const std::string& message) {
    starting.erase(network);
    if (!ok) {
      engine::Log().warn("ad network {} did not start: {}", network->name(), message);
      return;
    }
    AdsManager::RequestAll();
  });
}

void EnsureLoading(IAdNetwork* network, AdKind kind) {
  if (!network) return;
  if (!network->initialized()) {
    EnsureInitialized(network);
    return;
  }
  if (network->IsLoaded(kind)) return;
  network->Load(kind, UnitId(kind), [name = network->name(), kind](const platform::AdLoadResult& r) {
    if (!r.ok) engine::Debug().info("{} {} ad not loaded: {}", name, platform::ToString(kind), r.message);
  });
}

struct Candidate {
  IAdNetwork* network;
  AdKind kind;
};

// The first ready ad among the candidates, in order; kicks a load for every one not ready.
std::optional<Candidate> FirstReady(std::initializer_list<Candidate> candidates) {
  std::optional<Candidate> found;
  for (const Candidate& c : candidates) {
    if (!c.network) continue;
    if (!found && c.network->IsLoaded(c.kind) && !c.network->showing()) found = c;
    else EnsureLoading(c.network, c.kind);
  }
  return found;
}

// The one outcome of a rewarded show: success after a paid-out view (or any full view when
// `fullViewPays`), skip when left early and a skip handler exists, fail otherwise.
std::function<void(const platform::AdShowResult&)> RewardedEnd(IAdNetwork* network, AdKind kind, bool fullViewPays,
                                                                AdsManager::Action onSuccess, AdsManager::Action onFail,
                                                                AdsManager::Action onSkip) {
  return [=](const platform::AdShowResult& r) {
    EnsureLoading(network, kind);
    const AdsManager::Action& outcome =
        r.end == AdShowEnd::Completed && (r.rewarded || fullViewPays) ? onSuccess
        : r.end == AdShowEnd::Skipped && onSkip                        ? onSkip
                                                                       : onFail;
    if (outcome) outcome();
  };
}

constexpr float kFadeSeconds = 0.5f;

void StartFade() {
  if (AlphaLoading* fade = AlphaLoading::Instance()) fade->StartLoading(kFadeSeconds);
}

// Ends the fade overlay when one is up (none is made just to fade it out).
void EndFade() {
  if (AlphaLoading* fade = AlphaLoading::Existing()) fade->EndLoading(kFadeSeconds);
}

}  // namespace

void AdsManager::RequestAll() {
  const auto& nets = platform::AdNetworks();
  for (AdKind k : {AdKind::Interstitial, AdKind::Rewarded, AdKind::RewardedInterstitial, AdKind::Banner})
    EnsureLoading(nets.primary, k);
  EnsureLoading(nets.secondary, AdKind::Interstitial);
  EnsureLoading(nets.secondary, AdKind::Rewarded);
}

void AdsManager::ShowAdsAndLoading(bool isMain, std::function<void(bool)> onResult, Action onClosed) {
  const auto& nets = platform::AdNetworks();
  auto ad = FirstReady({{nets.primary, AdKind::Interstitial}, {nets.secondary, AdKind::Interstitial}});
  if (!ad) {
    if (onResult) onResult(false);
    EndFade();
    return;
  }
  hideBannerView(true);
  // The fade overlay dims the screen behind the ad and is ended when the ad closes (it lives
  // across scenes, so one left up would dim every later screen).
  auto ended = std::make_shared<bool>(false);
  ad->network->Show(ad->kind, {.onEnd = [onClosed, ended, network = ad->network, kind = ad->kind](const platform::AdShowResult& r) {
                                 *ended = true;
                                 if (r.end != AdShowEnd::FailedToShow && onClosed) onClosed();
                                 EndFade();
                                 showBannerView();
                                 EnsureLoading(network, kind);
                               }});
  if (!isMain) SendDesignEvent("Ads:ShowAds:NotMain");
  if (onResult) onResult(true);
  if (!*ended) StartFade();  // an ad that ended inside Show leaves nothing to dim
}

void AdsManager::ShowRewardedAd(Action onSuccess, Action onFail, Action onSkip, bool hideFade) {
  if (hideFade) {  // the caller's fade overlay ends after whichever outcome comes
    const auto then = [](Action a) -> Action {
      return [a = std::move(a)] {
        if (a) a();
        EndFade();
      };
    };
    onSuccess = then(std::move(onSuccess));
    onFail = then(std::move(onFail));
    if (onSkip) onSkip = then(std::move(onSkip));
  }
  const auto& nets = platform::AdNetworks();
  auto ad = FirstReady({{nets.primary, AdKind::Rewarded},
                        {nets.primary, AdKind::RewardedInterstitial},
                        {nets.secondary, AdKind::Rewarded},
                        {nets.primary, AdKind::Interstitial}});
  if (!ad) {
    SendDesignEvent("Ads:FailedShow:RewardedVideo");
    if (onFail) onFail();
    return;
  }
  const bool interstitial = ad->kind == AdKind::Interstitial;  // counted as success when watched
  ad->network->Show(ad->kind, {.onEnd = RewardedEnd(ad->network, ad->kind, interstitial, onSuccess, onFail, onSkip)});
}

void AdsManager::ShowRewardedInterstitialAd(Action onSuccess, Action onFail, Action onSkip) {
  auto ad = FirstReady({{platform::AdNetworks().primary, AdKind::RewardedInterstitial}});
  if (!ad) {
    SendDesignEvent("Ads:FailedShow:rewardedInterstitialAd");
    if (onFail) onFail();
    return;
  }
  ad->network->Show(ad->kind, {.onEnd = RewardedEnd(ad->network, ad->kind, false, onSuccess, onFail, onSkip)});
}

bool AdsManager::IsRewardedInterstitialAdReady() {
  auto* p = platform::AdNetworks().primary;
  return p && p->IsLoaded(AdKind::RewardedInterstitial);
}

void AdsManager::showBannerView(bool /*checkConfig*/) {
  if (auto* p = platform::AdNetworks().primary) {
    EnsureLoading(p, AdKind::Banner);
    p->SetBannerVisible(true);
  }
}

void AdsManager::hideBannerView(bool /*force*/) {
  if (auto* p = platform::AdNetworks().primary) p->SetBannerVisible(false);
}

void AppOpenAdsManager::OnSingletonCreated() {
  // Coming back to the game may show an app-open ad.
  focus_ = engine::Engine::Get().app().focusChanged.Subscribe([this](bool focused) {
    if (focused) AppOpen_ShowAdIfAvailable();
  });
}

void AppOpenAdsManager::AppOpen_LoadAds(std::function<void()> onLoaded) {
  auto* p = platform::AdNetworks().primary;
  if (!p) return;
  p->Load(AdKind::AppOpen, UnitId(AdKind::AppOpen), [onLoaded](const platform::AdLoadResult& r) {
    if (!r.ok) {
      engine::Log().info("Failed to load the ad. (reason: {})", r.message);
      return;
    }
    if (onLoaded) onLoaded();
  });
}

void AppOpenAdsManager::AppOpen_ShowAdIfAvailable(bool /*flag*/) {
  auto* p = platform::AdNetworks().primary;
  if (!p || p->showing() || !p->IsLoaded(AdKind::AppOpen)) return;
  // Not for the first launches, and only so many a launch.
  if (ProgressPrefs::GetGamePlayCount() < GameConfig::playsBeforeAppOpenAd) return;
  if (shownThisLaunch >= GameConfig::appOpenPerSession) return;
  ++shownThisLaunch;
  lastTimeShowAppOpenAd = static_cast<float>(engine::Engine::Get().time().realtimeSinceStartup);
  p->Show(AdKind::AppOpen, {});
}

}  // namespace game
