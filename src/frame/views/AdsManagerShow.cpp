// Shows of the ad manager: the interstitial gate and order, the rewarded fallback order, the
// rewarded interstitial, the end step of full-screen ads and the rewarded outcomes. Each
// network callback carries the id of its show: one arriving after its show ended (twice,
// late, after the watchdog) is ignored.
#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "frame/loading/AlphaLoading.h"
#include "frame/views/AdsManager.h"
#include "frame/views/AnalyticsTrackers.h"
#include "platform/ads/AdNetworks.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/AnalyticsService.h"

namespace game {
namespace {

using platform::AdKind;
using platform::AdShowEnd;
using platform::AdShowResult;

void FadeIn() {
  if (AlphaLoading* fade = AlphaLoading::Instance()) fade->StartLoading(AdsManager::kFadeSeconds);
}

// Fades the overlay out when one is up (none is made just to fade it out).
void FadeOut() {
  if (AlphaLoading* fade = AlphaLoading::Existing()) fade->EndLoading(AdsManager::kFadeSeconds);
}

// Sent before the network's Show call, so it counts attempts: a show that then fails to appear has
// been reported here too. The network's own name tells primary and secondary events apart.
void ShowEvent(platform::AdType type, const platform::IAdNetwork& network, const std::string& unit) {
  platform::Analytics().AdEvent(platform::AdAction::Show, type, network.name(), unit);
}

}  // namespace

// Bookkeeping ------------------------------------------------------------------------------------

uint64_t AdsManager::BeginShow(Action onTimeout) {
  // Rewarded requests and shows draw ids from the same counter, so no two share one: a request
  // that takes 7 gives its show 8. Callers must check open_ first, because the assignment below
  // replaces whatever show is still recorded.
  const uint64_t id = nextId_++;
  open_ = OpenShow{id, engine::Engine::Get().time().realtimeSinceStartup, std::move(onTimeout)};
  return id;
}

// Only the first end for the current show gets true and may run the follow-up steps. If show 8 was
// given up and show 9 is open, a late end of 8 fails the id test and leaves 9 open.
bool AdsManager::EndShow(uint64_t id, std::string_view what) {
  if (!IsOpen(id)) {
    engine::Log().info("ads: {} arrived for a show that has ended; ignored", what);
    return false;
  }
  open_.reset();
  return true;
}

// Both clocks get the same reading, as the right-hand assignment runs first and its value is
// passed on.
void AdsManager::SetInterstitialClocks() { LastTimeShowAdsFullVideo = LastTimeShowAdsFullVideo2 = Now(); }

void AdsManager::Settle(Outcome outcome) {
  if (!reward_) {
    engine::Log().info("ads: a rewarded outcome came with no request open; ignored");
    return;
  }
  // The record is moved to a local, which keeps the chosen callback alive while it runs even if
  // that callback fills reward_ again.
  RewardRequest taken = std::move(*reward_);
  reward_.reset();  // cleared before running: the outcome may ask for the next ad
  const Action& run = outcome == Outcome::Success ? taken.success : outcome == Outcome::Skip ? taken.skip : taken.fail;
  if (run) run();
}

// Interstitials ----------------------------------------------------------------------------------

void AdsManager::Interstitial(bool isMain, std::function<void(bool)> onResult, Action onClosed) {
  // Reports the decision to the caller. On true it also raises the overlay, hides the banner and
  // restarts the clocks, so each path below must call it exactly once.
  const auto shown = [this, isMain, onResult = std::move(onResult)](bool wasShown) {
    if (wasShown) {
      FadeIn();
      hideBannerView(true);
      SetInterstitialClocks();
      if (!isMain) platform::Analytics().DesignEvent("Ads:ShowAds:NotMain", 1.f);
    }
    if (onResult) onResult(wasShown);
  };
  // A refusal here also skips the load request at the bottom; only a request that passed both
  // gates asks for a new ad.
  if (adsRemoved || !CanShowInterstitial(isMain)) return shown(false);
  if (open_ || reward_) {
    engine::Log().info("ads: a full-screen ad is open; interstitial not shown");
    return shown(false);
  }
  // Set before the show starts, because OnFullScreenAdEnded takes the end step from this field.
  // The flag is ignored: onClosed was promised once onResult(true) ran, so it also runs after a
  // failed or timed-out show. The unchecked banner call undoes the forced hide in the shown step.
  fullScreenEnd_ = [onClosed = std::move(onClosed)](bool) {
    showBannerView(false);
    if (onClosed) onClosed();
  };
  const bool primaryFresh = PrimaryFresh(AdKind::Interstitial);
  if (primaryFresh) {
    ShowPrimaryInterstitial();
    shown(true);
  } else if (SecondaryReady(AdKind::Interstitial)) {
    ShowSecondaryInterstitial();
    shown(true);
  } else {
    // Nothing started, so the end step is dropped; otherwise onClosed could run after
    // onResult(false), at the end of some later show.
    fullScreenEnd_ = nullptr;
    shown(false);
    FadeOut();
    SendDesignEvent("Ads:FailedShow:Interstitial");
  }
  // A primary ad that was shown asks for its successor when it ends. In the other cases the
  // primary slot had nothing fresh, so the request is made now.
  if (!primaryFresh && !adsRemoved) RequestInterstitial();
}

void AdsManager::ShowPrimaryInterstitial() {
  platform::IAdNetwork& primary = *Primary();
  // A show that never reports its end is handled like one that failed to appear: the next ad is
  // requested and the end step gets false.
  const uint64_t id = BeginShow([this] {
    RequestInterstitial();
    OnFullScreenAdEnded(false);
  });
  ShowEvent(platform::AdType::Interstitial, primary, adsData.primaryInterstitialId);
  // The callback holds a handle instead of this, since the network may call back after the manager
  // is gone.
  primary.Show(AdKind::Interstitial, {.onEnd = [self = engine::Handle<AdsManager>(this), id](const AdShowResult& r) {
                                        AdsManager* m = self.get();
                                        if (!m || !m->EndShow(id, "an interstitial's end")) return;
                                        m->RequestInterstitial();
                                        if (r.end == AdShowEnd::FailedToShow) {
                                          engine::Log().info("Fail to show Interstitial ads {}", r.message);
                                          SendDesignEvent("Ads:OnAdFailedToShow:Interstitial");
                                        }
                                        m->OnFullScreenAdEnded(r.end != AdShowEnd::FailedToShow);
                                      }});
}

void AdsManager::ShowSecondaryInterstitial() {
  platform::IAdNetwork& secondary = *Secondary();
  secondaryInterstitialReady = false;  // the show uses it up
  const uint64_t id = BeginShow([this] {
    LoadSecondary(AdKind::Interstitial);
    OnFullScreenAdEnded(false);
  });
  ShowEvent(platform::AdType::Interstitial, secondary, adsData.secondaryInterstitialPlacement);
  auto self = engine::Handle<AdsManager>(this);
  secondary.Show(AdKind::Interstitial,
                 {.onPresented =
                      [self] {
                        // The next placement is loaded as soon as this one is on screen, which is
                        // why the end callback loads only after a failure.
                        if (AdsManager* m = self.get()) m->LoadSecondary(AdKind::Interstitial);
                      },
                  .onEnd = [self, id](const AdShowResult& r) {
                    AdsManager* m = self.get();
                    if (!m || !m->EndShow(id, "a secondary interstitial's end")) return;
                    if (r.end == AdShowEnd::FailedToShow) m->LoadSecondary(AdKind::Interstitial);
                    m->OnFullScreenAdEnded(r.end != AdShowEnd::FailedToShow);
                  }});
}

// Common end of every interstitial show, whether it closed, failed or timed out. The clocks
// restart here as well as at the start, so the pacing interval counts from the moment the ad went
// away.
void AdsManager::OnFullScreenAdEnded(bool shown) {
  FadeOut();
  SetInterstitialClocks();
  if (!fullScreenEnd_) return;
  auto end = std::move(fullScreenEnd_);
  // A moved-from std::function has no guaranteed state, so it is emptied explicitly; the null test
  // above relies on that.
  fullScreenEnd_ = nullptr;
  // The end step waits for the next frame, so an end reported from inside Show still reaches the
  // caller after onResult(true).
  Queue([end = std::move(end), shown] { end(shown); });
}

// Rewarded ----------------------------------------------------------------------------------------

void AdsManager::Rewarded(Action onSuccess, Action onFail, Action onSkip, bool isHideLoading) {
  // Only the new request fails; the one already open keeps its record and callbacks.
  if (reward_ || open_) {
    engine::Log().warn("ads: a rewarded ad was asked for while another full-screen ad is open; failed");
    if (onFail) onFail();
    return;
  }
  // This copy must come before onFail is moved into the record below, or the skip handler would
  // end up empty.
  if (!onSkip) onSkip = onFail;  // left early without a skip handler counts as not watched
  // Runs after the caller's callback. RewardSkip and RewardError fade the overlay out whatever the
  // flag says, but Reward does not, so after a paid rewarded ad this flag decides whether the
  // overlay goes away.
  const auto after = [isHideLoading] {
    showBannerView(false);
    if (isHideLoading) FadeOut();
  };
  const uint64_t requestId = nextId_++;
  reward_ = RewardRequest{
      requestId,
      [this, onSuccess = std::move(onSuccess), after] {
        if (onSuccess) onSuccess();
        after();
        // Stamped again at the payout, so the gap before the next interstitial counts from here:
        // paid at 100 s, the 5 second gap runs until 105 s.
        lastTimeShowAdsReward = Now();
      },
      [onFail = std::move(onFail), after] {
        if (onFail) onFail();
        after();
      },
      [onSkip = std::move(onSkip), after] {
        if (onSkip) onSkip();
        after();
      }};
  // A true left over from an earlier ad would stop the end callback from settling this request as
  // a skip.
  rewardEarned = false;

  const bool primaryRewarded = PrimaryFresh(AdKind::Rewarded);
  if (primaryRewarded) {
    ShowPrimaryRewarded();
  } else if (RewardedInterstitialReady()) {
    engine::Log().info("show reward interstitial instead of rewardbase video");
    PresentRewardedInterstitial();
  } else if (SecondaryReady(AdKind::Rewarded)) {
    ShowSecondaryRewarded();
  } else if (PrimaryFresh(AdKind::Interstitial) || SecondaryReady(AdKind::Interstitial)) {
    // An interstitial stands in: watched to its end it pays; one that fails to show fails.
    fullScreenEnd_ = [this, requestId](bool shown) {
      // The end step runs a frame later, when this request may be settled or replaced; the id
      // keeps it from settling someone else's.
      if (!reward_ || reward_->id != requestId) return;
      Settle(shown ? Outcome::Success : Outcome::Fail);
    };
    if (PrimaryFresh(AdKind::Interstitial)) ShowPrimaryInterstitial();
    else ShowSecondaryInterstitial();
  } else {
    engine::Log().info("No RewardedVideo available");
    SendDesignEvent("Ads:FailedShow:RewardedVideo");
    // Settles at once, which clears reward_, so the block below neither raises the overlay nor
    // hides the banner.
    Settle(Outcome::Fail);
  }
  // Testing reward_ alone would not do: the fail callback may already have opened a new request,
  // which has a different id.
  if (reward_ && reward_->id == requestId) {  // an ad is on its way
    FadeIn();
    hideBannerView(true);
    lastTimeShowAdsReward = Now();
  }
  if (!primaryRewarded) RequestRewarded();  // the one shown asks for the next when it ends
}

void AdsManager::ShowPrimaryRewarded() {
  platform::IAdNetwork& primary = *Primary();
  const uint64_t id = BeginShow([this] {
    RequestRewarded();
    RewardError();
  });
  ShowEvent(platform::AdType::RewardedVideo, primary, adsData.primaryRewardedId);
  auto self = engine::Handle<AdsManager>(this);
  primary.Show(AdKind::Rewarded,
               {.onReward =
                    [self, id] {
                      // IsOpen checks the show without closing it, because the end callback still
                      // has to come. A reward reported after the end is ignored.
                      if (AdsManager* m = self.get(); m && m->IsOpen(id)) m->Reward();
                    },
                .onEnd = [self, id](const AdShowResult& r) {
                  AdsManager* m = self.get();
                  if (!m || !m->EndShow(id, "a rewarded ad's end")) return;
                  m->RequestRewarded();
                  if (r.end == AdShowEnd::FailedToShow) {
                    engine::Log().info("Fail to show reward video. Try load again");
                    SendDesignEvent("Ads:OnAdFailedToShow:rewardBasedVideo");
                  } else {
                    engine::Log().info("Done reward video. Try load again");
                  }
                  m->Queue([m] {
                    if (!m->rewardEarned) m->RewardSkip();
                  });
                }});
}

void AdsManager::ShowSecondaryRewarded() {
  platform::IAdNetwork& secondary = *Secondary();
  // Cleared before the show, so the used placement is not offered again until a load sets the
  // flag.
  secondaryRewardedReady = false;
  const uint64_t id = BeginShow([this] {
    LoadSecondary(AdKind::Rewarded);
    RewardError();
  });
  ShowEvent(platform::AdType::RewardedVideo, secondary, adsData.secondaryRewardedPlacement);
  auto self = engine::Handle<AdsManager>(this);
  secondary.Show(AdKind::Rewarded,
                 {.onPresented =
                      [self] {
                        if (AdsManager* m = self.get()) m->LoadSecondary(AdKind::Rewarded);
                      },
                  .onEnd = [self, id](const AdShowResult& r) {
                    AdsManager* m = self.get();
                    if (!m || !m->EndShow(id, "a secondary rewarded ad's end")) return;
                    // This path passes no reward callback; the end value alone decides. Completed
                    // pays through Reward on the next frame, while a skip or failure settles right
                    // here.
                    switch (r.end) {
                      case AdShowEnd::Completed:
                        engine::Log().info("The ad was successfully shown.");
                        m->Reward();
                        break;
                      case AdShowEnd::Skipped:
                        engine::Log().info("The ad was skipped before reaching the end.");
                        m->RewardSkip();
                        break;
                      default:
                        m->RewardError();
                        // A failed show may never have reached the presented step, which normally
                        // loads the next placement.
                        m->LoadSecondary(AdKind::Rewarded);
                        break;
                    }
                  }});
}

void AdsManager::RewardedInterstitialAlone(Action onSuccess, Action onFail, Action onSkip) {
  if (reward_ || open_) {
    engine::Log().warn("ads: a rewarded interstitial was asked for while another full-screen ad is open; failed");
    if (onFail) onFail();
    return;
  }
  if (!RewardedInterstitialReady()) {
    SendDesignEvent("Ads:FailedShow:rewardedInterstitialAd");
    engine::Log().info("No reward full video available");
    if (onFail) onFail();
    return;
  }
  if (!onSkip) onSkip = onFail;
  // The callbacks are stored as given, without the wrapper Rewarded adds, so this path neither
  // hides nor restores the banner. The skip fallback above again has to precede the move of
  // onFail.
  reward_ = RewardRequest{nextId_++, std::move(onSuccess), std::move(onFail), std::move(onSkip)};
  rewardEarned = false;
  PresentRewardedInterstitial();
}

// Callers must have checked RewardedInterstitialReady and filled reward_, since the outcomes below
// settle that record.
void AdsManager::PresentRewardedInterstitial() {
  platform::IAdNetwork& primary = *Primary();
  FadeIn();
  rewardedInterstitialAd = false;  // the show takes it
  const uint64_t id = BeginShow([this] {
    // A load already in flight will fill the slot, so no second one is started.
    if (!rewardedInterstitialLoading_) RequestRewardedInterstitial();
    RewardError();
  });
  ShowEvent(platform::AdType::RewardedInterstitial, primary, adsData.primaryRewardedInterstitialId);
  auto self = engine::Handle<AdsManager>(this);
  primary.Show(AdKind::RewardedInterstitial,
               {.onPresented = [] { engine::Log().info("Rewarded interstitial ad has presented."); },
                .onPaid = [](const platform::AdPaidEvent&) {
                  engine::Log().info("Rewarded interstitial ad has received a paid event.");
                },
                .onReward =
                    [self, id] {
                      if (AdsManager* m = self.get(); m && m->IsOpen(id)) m->Reward();
                    },
                .onEnd = [self, id](const AdShowResult& r) {
                  AdsManager* m = self.get();
                  if (!m || !m->EndShow(id, "a rewarded interstitial's end")) return;
                  if (r.end == AdShowEnd::FailedToShow) {
                    engine::Log().info("Rewarded interstitial ad has failed to present.");
                    m->RewardError();
                  } else {
                    engine::Log().info("Rewarded interstitial ad has dismissed presentation.");
                    engine::Log().info("Done reward video. Try load again");
                    m->Queue([m] {
                      if (!m->rewardEarned) m->RewardSkip();
                    });
                  }
                  // The next one is asked for once this one has ended.
                  if (!m->rewardedInterstitialAd && !m->rewardedInterstitialLoading_) m->RequestRewardedInterstitial();
                }});
}

// The flag is raised at once for the end callback to see, but the payout waits a frame. The queued
// step compares ids, so a reward reported twice pays once: the second step finds the request
// settled.
void AdsManager::Reward() {
  rewardEarned = true;
  if (!reward_) return;
  Queue([this, id = reward_->id] {
    if (!reward_ || reward_->id != id) return;
    Settle(Outcome::Success);
    // A paid ad also restarts both interstitial intervals, so an interstitial does not follow
    // right behind it.
    SetInterstitialClocks();
  });
}

void AdsManager::RewardSkip() {
  Settle(Outcome::Skip);
  FadeOut();
  lastTimeShowAdsReward = Now();
}

// Unlike a skip, a failure leaves lastTimeShowAdsReward untouched.
void AdsManager::RewardError() {
  Settle(Outcome::Fail);
  FadeOut();
}

}  // namespace game
