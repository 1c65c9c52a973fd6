// The ad manager: the one way the game shows full-screen ads. It drives the two installed ad
// networks (platform::AdNetworks(): primary and secondary) and owns the pacing rules (two
// interstitial clocks, a gap after rewarded ads, a minimum song-play count), the staleness of
// loaded ads, the fallback order of a rewarded request, the fade overlay around full-screen
// ads, the bottom banner (AdsManagerBanner.cpp) and the analytics texts.
//
// `AdsManager::ins` is the one persistent instance (made by Create). The static entry points
// forward to it; without one, a request ends at once as none shown or failed (logged). Every
// request ends with exactly one outcome: interstitials onResult(false), or onResult(true) and
// later onClosed once; rewarded requests exactly one of success, fail and skip. Main thread
// only.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "frame/views/GameClock.h"
#include "platform/ads/AdTypes.h"

namespace platform { class IAdNetwork; }

namespace game {

/// The per-build ad identifiers, from the build settings "ads.primary.<kind>Id",
/// "ads.secondary.gameId", "ads.secondary.interstitialPlacement" and
/// "ads.secondary.rewardedPlacement". An unset unit id is the kind's settings name.
struct AdsData {
  std::string secondaryGameId;
  std::string primaryBannerId;
  std::string primaryInterstitialId;
  std::string primaryRewardedId;
  std::string primaryRewardedInterstitialId;
  std::string primaryAppOpenId;
  std::string secondaryInterstitialPlacement = "video";
  std::string secondaryRewardedPlacement = "rewardedVideo";

  static AdsData FromSettings();
  const std::string& PrimaryUnit(platform::AdKind kind) const;
};

class AdsManager final : public engine::Component {
 public:
  using Action = std::function<void()>;
  using Clock = GameClock::TimePoint;

  static inline engine::Handle<AdsManager> ins{};
  /// Seconds after the last rewarded show or end before an interstitial may show.
  static constexpr float kRewardGapSeconds = 5.f;
  static constexpr float kFadeSeconds = 0.5f;
  /// Default of the setting "ads.showTimeoutSeconds": a show not ended by then fails.
  static constexpr double kDefaultShowTimeoutSeconds = 120;

  /// The instance, made on a new persistent object "AdsManager" when there is none.
  static AdsManager& Create();

  // Entry points (forward to `ins`) ------------------------------------------------------------
  /// Interstitial: onResult(true) once one starts (the overlay fades in behind it) and
  /// onClosed on the frame after it ended; onResult(false) at once when none is shown (then
  /// onClosed never runs).
  static void ShowAdsAndLoading(bool isMain, std::function<void(bool)> onResult, Action onClosed);
  /// Rewarded: a rewarded ad, else a rewarded interstitial, else the secondary network's
  /// rewarded placement, else an interstitial standing in (its full view pays). Exactly one
  /// callback runs; a skip without a skip callback runs onFail. With isHideLoading the
  /// overlay fades out after the outcome.
  static void ShowRewardedAd(Action onSuccess, Action onFail, Action onSkip = nullptr, bool isHideLoading = false);
  /// The rewarded interstitial alone; onFail at once when none is ready.
  static void ShowRewardedInterstitialAd(Action onSuccess, Action onFail, Action onSkip = nullptr);
  /// A fresh rewarded interstitial is held; otherwise one is requested and false returned.
  static bool IsRewardedInterstitialAdReady();
  /// A full-screen ad (interstitial or rewarded) is on screen now.
  static bool IsFullScreenAdShowing();
  /// Makes the banner wanted and shows it, creating it when there is none. With checkConfig,
  /// in the current mode's game scene, it does nothing unless banners in play are on
  /// ("ISBINGAME" ≥ 1) and enough songs were played ("NUMLVSBING"). The shown banner's
  /// height / width goes to BannerArea::SetBannerShape.
  static void showBannerView(bool checkConfig = false);
  /// Hides the banner (the banner area's lift drops) and makes it unwanted. Without force it
  /// keeps the banner exactly when the checked show would keep it: banners in play on and
  /// enough songs played.
  static void hideBannerView(bool force = false);
  /// The remove-ads purchase went through: interstitials and the banner are off (the banner
  /// is hidden now; isShowBanner is kept, and later shows make no banner).
  static void RemoveAdsSuccess();
  /// Drops the held primary ads (a developer aid to try the fallbacks).
  static void DropHeldAds();

  // State -----------------------------------------------------------------------------------
  AdsData adsData;
  /// A rewarded interstitial has loaded and not been shown yet.
  bool rewardedInterstitialAd = false;
  Clock interstitialLoadedAt{}, rewardedLoadedAt{}, rewardedInterstitialLoadedAt{};
  bool secondaryInterstitialReady = false, secondaryRewardedReady = false;
  bool adsRemoved = false;
  /// A banner has been created (it may still be loading); dropped when its load fails.
  bool bannerView = false;
  /// The banner is wanted on screen.
  bool isShowBanner = false;
  bool sdkReady = false;
  bool rewardEarned = false;
  float LastTimeShowAdsFullVideo = -1000000.f;
  float LastTimeShowAdsFullVideo2 = 0.f;
  float lastTimeShowAdsReward = 0.f;

  /// Whether an interstitial may show now (intervals, reward gap, song-play count).
  bool CanShowInterstitial(bool isMain) const;
  /// A primary ad stamped at `at` is too old to show (a stamp in the future counts as old).
  static bool IsStale(Clock at);
  /// A request (rewarded, or a full-screen show) is open.
  bool rewardPending() const { return reward_.has_value(); }
  bool showOpen() const { return open_.has_value(); }

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  enum class Outcome { Success, Fail, Skip };
  struct RewardRequest {
    uint64_t id = 0;
    Action success, fail, skip;
  };
  struct OpenShow {
    uint64_t id = 0;
    double startedAt = 0;
    Action onTimeout;
  };
  struct Queued {
    uint64_t frame = 0;
    Action fn;
  };

  static float Now();
  static platform::IAdNetwork* Primary();
  static platform::IAdNetwork* Secondary();

  // Start-up and requests (AdsManager.cpp).
  void InitializeNetworks();
  void OnPrimaryReady();
  void RequestPrimaryAds();
  void RequestInterstitial();
  void RequestRewarded();
  void RequestRewardedInterstitial();
  void LoadSecondary(platform::AdKind kind);
  bool PrimaryFresh(platform::AdKind kind) const;
  bool SecondaryReady(platform::AdKind kind) const;
  bool RewardedInterstitialReady();
  void OnApplicationPause(bool paused);

  // The banner (AdsManagerBanner.cpp).
  void CreateBanner();
  void OnBannerLoaded();
  void OnBannerFailedToLoad(const std::string& message);
  void ShowBanner(bool checkConfig);
  void HideBanner(bool force);
  /// Puts the created banner on screen and passes its shape to the banner area.
  void ShowCreatedBanner();
  /// Releases the banner (the next show creates a new one); a load in flight is ignored.
  void DropBanner();
  /// Runs `fn` on the next frame (when the manager still exists).
  void Queue(Action fn);
  /// `fn` wrapped so that it does nothing once the manager is gone.
  Action Guarded(std::function<void(AdsManager&)> fn);

  // Shows and outcomes (AdsManagerShow.cpp).
  void Interstitial(bool isMain, std::function<void(bool)> onResult, Action onClosed);
  void Rewarded(Action onSuccess, Action onFail, Action onSkip, bool isHideLoading);
  void RewardedInterstitialAlone(Action onSuccess, Action onFail, Action onSkip);
  void ShowPrimaryInterstitial();
  void ShowSecondaryInterstitial();
  void ShowPrimaryRewarded();
  void ShowSecondaryRewarded();
  void PresentRewardedInterstitial();
  /// Starts tracking a full-screen show; its callbacks carry the id.
  uint64_t BeginShow(Action onTimeout);
  /// True (and the show closed) when `id` is the open show; a late or repeated callback logs.
  bool EndShow(uint64_t id, std::string_view what);
  bool IsOpen(uint64_t id) const { return open_ && open_->id == id; }
  void OnFullScreenAdEnded(bool shown);
  void Reward();
  void RewardSkip();
  void RewardError();
  /// Takes the pending rewarded record and runs one of its outcomes (re-entrant calls are safe).
  void Settle(Outcome outcome);
  void SetInterstitialClocks();

  std::optional<RewardRequest> reward_;
  /// The current interstitial's end step (shown: it was on screen).
  std::function<void(bool shown)> fullScreenEnd_;
  std::optional<OpenShow> open_;
  std::vector<Queued> queue_;
  uint64_t nextId_ = 1;
  uint64_t loadGeneration_[platform::kAdKindCount]{};
  bool rewardedInterstitialLoading_ = false;
  bool musicPausedByApp_ = false;
  double showTimeoutSeconds_ = kDefaultShowTimeoutSeconds;
  engine::Connection pause_;
};

}  // namespace game
