// The ad manager the frame, the song data and the battle call. This in-tree manager asks the
// installed ad networks (primary, then secondary) on every request, with no pacing rules
// (those come with the ads subsystem, behind the same calls). Every request ends in exactly
// one outcome. Main thread only.
#pragma once

#include <functional>
#include <string_view>

#include "frame/core/Singleton.h"

namespace game {

struct AdsManager {
  using Action = std::function<void()>;

  /// Interstitial: onResult(true) right after one is shown, and the fade overlay fades in
  /// (0.5 s) behind it; when it closes, onClosed and the overlay fades out. None ready:
  /// onResult(false) at once, a fade overlay that is up fades out, onClosed is not called.
  static void ShowAdsAndLoading(bool isMain, std::function<void(bool)> onResult, Action onClosed);
  /// Rewarded: a rewarded ad, else a rewarded interstitial, else the secondary network's
  /// rewarded ad, else an interstitial (counted as success). onSuccess after a full view,
  /// onSkip when it was left early (onFail when no onSkip is given), onFail at once (and the
  /// design event "Ads:FailedShow:RewardedVideo") when nothing can be shown. With hideFade,
  /// the fade overlay (when up) fades out (0.5 s) after whichever callback ran.
  static void ShowRewardedAd(Action onSuccess, Action onFail, Action onSkip = nullptr, bool hideFade = false);
  /// The rewarded interstitial alone; "Ads:FailedShow:rewardedInterstitialAd" when none.
  static void ShowRewardedInterstitialAd(Action onSuccess, Action onFail, Action onSkip = nullptr);
  static bool IsRewardedInterstitialAdReady();
  static void showBannerView(bool checkConfig = false);
  static void hideBannerView(bool force = false);
  /// Asks the networks for every kind of ad that is not loaded yet.
  static void RequestAll();
};

class AppOpenAdsManager final : public Singleton<AppOpenAdsManager> {
 public:
  static constexpr std::string_view kTypeName = "AppOpenAdsManager";

  /// Requests a portrait app-open ad; onLoaded only when it loaded (a failure is logged).
  void AppOpen_LoadAds(std::function<void()> onLoaded);
  /// Shows the loaded app-open ad when none is showing.
  void AppOpen_ShowAdIfAvailable(bool flag = false);
  /// Real time of the last app-open show (set to now to keep one from following at once).
  float lastTimeShowAppOpenAd = -1000.f;
  int shownThisLaunch = 0;

 protected:
  void OnSingletonCreated() override;

 private:
  engine::Connection focus_;
};

}  // namespace game
