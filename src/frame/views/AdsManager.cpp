// Start-up, requests, staleness, pause and resume, the next-frame queue and the static entry
// points of the ad manager (shows and outcomes are in AdsManagerShow.cpp).
#include "frame/views/AdsManager.h"

#include <chrono>
#include <cstdlib>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "frame/audio/AudioManager2.h"
#include "frame/config/GameConfig.h"
#include "frame/progress/ProgressPrefs.h"
#include "frame/state/GameStatic.h"
#include "frame/views/AnalyticsTrackers.h"
#include "platform/ads/AdNetworks.h"
#include "platform/net/BuildSettings.h"

namespace game {

using platform::AdKind;

// AdsData ------------------------------------------------------------------------------------

AdsData AdsData::FromSettings() {
  const platform::BuildSettings& s = platform::InstalledBuildSettings();
  const auto unit = [&](AdKind kind) {
    // The setting's key is built from the kind's own settings name: a name "x" is looked up as
    // "ads.primary.xId".
    const std::string name(platform::SettingsKey(kind));
    return s.Get("ads.primary." + name + "Id", name);
  };
  AdsData d;
  d.secondaryGameId = s.Get("ads.secondary.gameId");
  d.primaryBannerId = unit(AdKind::Banner);
  d.primaryInterstitialId = unit(AdKind::Interstitial);
  d.primaryRewardedId = unit(AdKind::Rewarded);
  d.primaryRewardedInterstitialId = unit(AdKind::RewardedInterstitial);
  d.primaryAppOpenId = unit(AdKind::AppOpen);
  d.secondaryInterstitialPlacement = s.Get("ads.secondary.interstitialPlacement", "video");
  d.secondaryRewardedPlacement = s.Get("ads.secondary.rewardedPlacement", "rewardedVideo");
  return d;
}

// There is no default case, so compilers that check enum switches can point out a new kind that is
// not handled. Banner leaves the switch and shares the final return.
const std::string& AdsData::PrimaryUnit(AdKind kind) const {
  switch (kind) {
    case AdKind::Interstitial: return primaryInterstitialId;
    case AdKind::Rewarded: return primaryRewardedId;
    case AdKind::RewardedInterstitial: return primaryRewardedInterstitialId;
    case AdKind::AppOpen: return primaryAppOpenId;
    case AdKind::Banner: break;
  }
  return primaryBannerId;
}

// Life --------------------------------------------------------------------------------------

AdsManager& AdsManager::Create() {
  // Calling this again is harmless: while a manager lives, that one is returned and no second
  // object is made.
  if (AdsManager* live = ins.get()) return *live;
  engine::GameObject& object = engine::CreateObject("AdsManager");
  engine::Engine::Get().world().DontDestroyOnLoad(object);
  return object.AddComponent<AdsManager>();
}

void AdsManager::Awake() {
  if (ins.get() && ins.get() != this) {  // one manager only: a second copy removes itself
    engine::Engine::Get().world().Destroy(&gameObject());
    // The copy returns before it touches ins or subscribes to pauses. Start, Update and OnDestroy
    // compare ins with this, so the copy does nothing there either.
    return;
  }
  ins = engine::Handle<AdsManager>(this);
  engine::Engine::Get().world().DontDestroyOnLoad(gameObject());
  const Clock now = GameClock::Now();
  // Starting the ages at now keeps a resume soon after start-up from taking ads that were never
  // requested for expired ones.
  interstitialLoadedAt = rewardedLoadedAt = rewardedInterstitialLoadedAt = now;
  const std::string timeout = platform::InstalledBuildSettings().Get("ads.showTimeoutSeconds");
  if (!timeout.empty()) {
    char* end = nullptr;
    const double v = std::strtod(timeout.c_str(), &end);
    // The whole text must be a number above zero: "30" is taken, "30s" leaves end at the "s" and
    // is refused, and so are "0" and "-5". A refused value keeps the current timeout.
    if (end && *end == '\0' && v > 0) showTimeoutSeconds_ = v;
    else engine::Log().warn("ads: setting ads.showTimeoutSeconds is not a positive number; {} s apply", showTimeoutSeconds_);
  }
  pause_ = engine::Engine::Get().app().applicationPause.Subscribe([this](bool paused) { OnApplicationPause(paused); });
}

void AdsManager::Start() {
  if (ins.get() != this) return;
  adsData = AdsData::FromSettings();
  adsRemoved = GameStatic::isRemoveAds();
  // Comes last because the networks' answers lead to load requests, which read adsData and
  // adsRemoved.
  InitializeNetworks();
}

void AdsManager::OnDestroy() {
  // Only the registered manager clears ins; a second copy being destroyed must not unregister the
  // live one.
  if (ins.get() == this) ins = nullptr;
}

void AdsManager::Update() {
  if (ins.get() != this) return;
  const uint64_t frame = engine::Engine::Get().time().frameCount;
  // Each queued step runs once, in order, on a frame after the one it was queued in; steps
  // queued while running wait for the next frame.
  std::vector<Queued> due;
  for (auto it = queue_.begin(); it != queue_.end();) {
    // A step queued in frame 10 fails 10 < 10 and stays; in frame 11 it is moved to due. Running
    // from due, not from queue_, lets a step call Queue without upsetting this loop's iterator.
    if (it->frame < frame) {
      due.push_back(std::move(*it));
      it = queue_.erase(it);
    } else {
      ++it;
    }
  }
  for (Queued& q : due) q.fn();
  // Checked after the queued steps, so a show that one of them has just ended is no longer open
  // and cannot time out as well.
  if (open_ && engine::Engine::Get().time().realtimeSinceStartup - open_->startedAt >= showTimeoutSeconds_) {
    engine::Log().warn("ads: a show did not end within {} s; counted as failed to show", showTimeoutSeconds_);
    // The callback is moved out first because reset destroys the show that holds it. The reset
    // comes before the call so that the callback finds no show open, and one it opens itself is
    // not wiped afterwards.
    Action onTimeout = std::move(open_->onTimeout);
    open_.reset();
    if (onTimeout) onTimeout();
  }
}

float AdsManager::Now() { return static_cast<float>(engine::Engine::Get().time().realtimeSinceStartup); }
platform::IAdNetwork* AdsManager::Primary() { return platform::AdNetworks().primary; }
platform::IAdNetwork* AdsManager::Secondary() { return platform::AdNetworks().secondary; }

void AdsManager::Queue(Action fn) {
  // The step is stamped with the current frame, which Update compares with its own, and wrapped by
  // Guarded so that it is dropped if the manager is gone.
  queue_.push_back({engine::Engine::Get().time().frameCount, Guarded([fn = std::move(fn)](AdsManager&) { fn(); })});
}

AdsManager::Action AdsManager::Guarded(std::function<void(AdsManager&)> fn) {
  // Holds a handle instead of this, because a callback can outlive the manager; the handle then
  // yields null and fn is not run.
  return [self = engine::Handle<AdsManager>(this), fn = std::move(fn)] {
    if (AdsManager* m = self.get()) fn(*m);
  };
}

// Start-up ------------------------------------------------------------------------------------

void AdsManager::InitializeNetworks() {
  if (platform::IAdNetwork* primary = Primary()) {
    auto self = engine::Handle<AdsManager>(this);
    primary->Initialize([self, name = primary->name()](bool ok, const std::string& message) {
      AdsManager* m = self.get();
      if (!m) return;
      if (!ok) {
        engine::Log().warn("ad network {} did not start: {}", name, message);
        return;
      }
      // The work moves to a later Update instead of running inside the network's callback.
      // Capturing the bare m is enough here: the step sits in m's own queue, and Guarded checks
      // that the manager is alive before running it.
      m->Queue([m] { m->OnPrimaryReady(); });
    });
  }
  if (platform::IAdNetwork* secondary = Secondary()) {
    auto self = engine::Handle<AdsManager>(this);
    secondary->Initialize([self](bool ok, const std::string& message) {
      AdsManager* m = self.get();
      if (!m) return;
      if (!ok) {
        engine::Log().warn("OnInitializationFailed :: message :: {}", message);
        return;
      }
      engine::Log().info("OnInitializationComplete");
      if (m->adsRemoved) return;
      m->LoadSecondary(AdKind::Interstitial);
      m->LoadSecondary(AdKind::Rewarded);
    });
  }
}

void AdsManager::OnPrimaryReady() {
  // Read again because the value may have changed between Start and the network's answer.
  adsRemoved = GameStatic::isRemoveAds();
  if (!adsRemoved) showBannerView(false);
  RequestPrimaryAds();
  // Set only after the first requests have been made.
  sdkReady = true;
}

void AdsManager::RequestPrimaryAds() {
  // Removed ads stop the interstitial and the rewarded interstitial; the plain rewarded ad is
  // requested either way.
  if (!adsRemoved) RequestInterstitial();
  RequestRewarded();
  if (!adsRemoved) RequestRewardedInterstitial();
}

// Requests ------------------------------------------------------------------------------------

namespace {

// The enum value is used directly as a position in loadGeneration_, so that array needs a slot for
// each kind requested here.
std::size_t Index(AdKind k) { return static_cast<std::size_t>(k); }

}  // namespace

void AdsManager::RequestInterstitial() {
  platform::IAdNetwork* primary = Primary();
  if (!primary || !primary->initialized()) return;
  primary->Release(AdKind::Interstitial);
  // Numbers the request so that late answers can be told apart. If request 4 is followed by
  // request 5, a failure of 4 arriving later finds 5 in the counter and returns, instead of
  // releasing the newer ad.
  const uint64_t generation = ++loadGeneration_[Index(AdKind::Interstitial)];
  // The age counts from the request, not from the answer, so a resume while the load is still
  // running does not see a stale ad and ask again.
  interstitialLoadedAt = GameClock::Now();
  primary->Load(AdKind::Interstitial, adsData.primaryInterstitialId,
                [self = engine::Handle<AdsManager>(this), generation](const platform::AdLoadResult& r) {
                  AdsManager* m = self.get();
                  // Success needs no work here, because PrimaryFresh asks the network itself
                  // whether the ad is loaded.
                  if (!m || r.ok || generation != m->loadGeneration_[Index(AdKind::Interstitial)]) return;
                  engine::Log().info("Fail to load Interstitial ads {}", r.message);
                  if (platform::IAdNetwork* p = Primary()) p->Release(AdKind::Interstitial);
                  SendDesignEvent("Ads:OnAdFailedToLoad:Interstitial");
                });
}

void AdsManager::RequestRewarded() {
  platform::IAdNetwork* primary = Primary();
  if (!primary || !primary->initialized()) return;
  primary->Release(AdKind::Rewarded);
  // Each kind has its own counter, so a new rewarded request does not make a pending interstitial
  // answer look outdated.
  const uint64_t generation = ++loadGeneration_[Index(AdKind::Rewarded)];
  rewardedLoadedAt = GameClock::Now();
  primary->Load(AdKind::Rewarded, adsData.primaryRewardedId,
                [self = engine::Handle<AdsManager>(this), generation](const platform::AdLoadResult& r) {
                  AdsManager* m = self.get();
                  if (!m || r.ok || generation != m->loadGeneration_[Index(AdKind::Rewarded)]) return;
                  if (platform::IAdNetwork* p = Primary()) p->Release(AdKind::Rewarded);
                  SendDesignEvent("Ads:OnAdFailedToLoad:rewardBasedVideo");
                  engine::Log().info("Fail to load rewardBasedVideo ads {}", r.message);
                });
}

void AdsManager::RequestRewardedInterstitial() {
  platform::IAdNetwork* primary = Primary();
  if (!primary || !primary->initialized()) return;
  primary->Release(AdKind::RewardedInterstitial);
  rewardedInterstitialAd = false;
  // This kind's load time is set only on success, so this flag is what tells
  // RewardedInterstitialReady and the resume code that a request is already out.
  rewardedInterstitialLoading_ = true;
  const uint64_t generation = ++loadGeneration_[Index(AdKind::RewardedInterstitial)];
  primary->Load(AdKind::RewardedInterstitial, adsData.primaryRewardedInterstitialId,
                [self = engine::Handle<AdsManager>(this), generation](const platform::AdLoadResult& r) {
                  AdsManager* m = self.get();
                  // An outdated answer must return before the next line: the loading flag then
                  // belongs to the newer request, which is still running.
                  if (!m || generation != m->loadGeneration_[Index(AdKind::RewardedInterstitial)]) return;
                  m->rewardedInterstitialLoading_ = false;
                  if (!r.ok) {
                    SendDesignEvent("Ads:OnAdFailedToLoad:rewardedInterstitialAd");
                    engine::Log().info("Fail to load rewardedInterstitialAd ads {}", r.message);
                    return;
                  }
                  engine::Log().info("Rewarded interstitial ad loaded");
                  m->rewardedInterstitialAd = true;
                  m->rewardedInterstitialLoadedAt = GameClock::Now();
                });
}

void AdsManager::LoadSecondary(AdKind kind) {
  platform::IAdNetwork* secondary = Secondary();
  if (!secondary || !secondary->initialized()) return;
  // Picks which ready flag and placement are used; every kind other than Interstitial is treated
  // as rewarded.
  const bool interstitial = kind == AdKind::Interstitial;
  (interstitial ? secondaryInterstitialReady : secondaryRewardedReady) = false;
  const std::string& placement = interstitial ? adsData.secondaryInterstitialPlacement : adsData.secondaryRewardedPlacement;
  // The lambda keeps its own copy of the placement text, so the log line does not depend on
  // adsData when the answer arrives.
  secondary->Load(kind, placement,
                  [self = engine::Handle<AdsManager>(this), interstitial, placement](const platform::AdLoadResult& r) {
                    AdsManager* m = self.get();
                    if (!m) return;
                    if (!r.ok) engine::Log().info("secondary placement {} did not load: {}", placement, r.message);
                    (interstitial ? m->secondaryInterstitialReady : m->secondaryRewardedReady) = r.ok;
                  });
}

bool AdsManager::IsStale(Clock at) {
  const auto age = GameClock::Now() - at;
  // A negative age means the clock now reads earlier than at the load; the true age is then
  // unknown, so the ad counts as stale. An age exactly at the limit is stale too.
  return age < Clock::duration::zero() || age >= std::chrono::minutes(GameConfig::adExpiryMinutes);
}

bool AdsManager::PrimaryFresh(AdKind kind) const {
  platform::IAdNetwork* primary = Primary();
  if (!primary || !primary->initialized() || !primary->IsLoaded(kind)) return false;
  // Meant for Interstitial and Rewarded only: any other kind would be judged by the rewarded ad's
  // time.
  return !IsStale(kind == AdKind::Interstitial ? interstitialLoadedAt : rewardedLoadedAt);
}

bool AdsManager::SecondaryReady(AdKind kind) const {
  platform::IAdNetwork* secondary = Secondary();
  if (!secondary || !secondary->initialized() || !secondary->IsLoaded(kind)) return false;
  // The network's own state and the flag from the last load answer must both agree. LoadSecondary
  // lowers the flag at each new request, so a placement is not ready again until its load has
  // succeeded.
  return kind == AdKind::Interstitial ? secondaryInterstitialReady : secondaryRewardedReady;
}

bool AdsManager::RewardedInterstitialReady() {
  platform::IAdNetwork* primary = Primary();
  if (rewardedInterstitialAd && primary && primary->IsLoaded(AdKind::RewardedInterstitial) &&
      !IsStale(rewardedInterstitialLoadedAt))
    return true;
  // Asking has a side effect: when no fresh ad is held, a load starts, so a later call can
  // succeed. The loading flag keeps repeated calls from releasing and restarting a request that is
  // under way.
  if (!rewardedInterstitialLoading_) RequestRewardedInterstitial();
  return false;
}

bool AdsManager::CanShowInterstitial(bool isMain) const {
  const float now = Now();
  const float last = isMain ? LastTimeShowAdsFullVideo : LastTimeShowAdsFullVideo2;
  const int interval = isMain ? GameConfig::interstitialInterval : GameConfig::secondaryInterstitialInterval;
  // All three conditions must hold. With an interval of 30, a show at 100 s blocks this type until
  // 130 s. The main and secondary types have separate timers and intervals, but the gap after a
  // rewarded ad and the play count apply to both.
  return now - last >= static_cast<float>(interval) && now - lastTimeShowAdsReward >= kRewardGapSeconds &&
         ProgressPrefs::GetSongPlayCount() >= GameConfig::playsBeforeInterstitial;
}

// Pause and resume ------------------------------------------------------------------------------

void AdsManager::OnApplicationPause(bool paused) {
  if (ins.get() != this) return;
  if (paused) {
    // The menu music only: the battle's song is paused by the battle itself.
    if (AudioManager2* audio = AudioManager2::Instance(); audio && audio->music().isPlaying()) {
      audio->PauseBGM();
      // Remembers that the pause came from here, so that resuming leaves alone any music that was
      // already paused or silent.
      musicPausedByApp_ = true;
    }
    return;
  }
  if (musicPausedByApp_) {
    musicPausedByApp_ = false;
    // The music is resumed only if it is still paused; a track that was stopped or started again
    // in the meantime is not touched.
    if (AudioManager2* audio = AudioManager2::Instance(); audio && audio->music().isPaused()) audio->music().UnPause();
  }
  if (!adsRemoved && IsStale(interstitialLoadedAt)) RequestInterstitial();
  if (IsStale(rewardedLoadedAt)) RequestRewarded();
  // The loading check is needed for this kind only: the other two move their time forward when
  // they request, while this one keeps the old time until a load succeeds.
  if (!adsRemoved && !rewardedInterstitialLoading_ && IsStale(rewardedInterstitialLoadedAt))
    RequestRewardedInterstitial();
}

// Entry points ------------------------------------------------------------------------------------

void AdsManager::ShowAdsAndLoading(bool isMain, std::function<void(bool)> onResult, Action onClosed) {
  if (AdsManager* m = ins.get()) return m->Interstitial(isMain, std::move(onResult), std::move(onClosed));
  engine::Log().info("ads: no ad manager; interstitial not shown");
  // Without a manager the caller still gets its answer, within this same call; onClosed is not
  // called on this path.
  if (onResult) onResult(false);
}

void AdsManager::ShowRewardedAd(Action onSuccess, Action onFail, Action onSkip, bool isHideLoading) {
  if (AdsManager* m = ins.get()) return m->Rewarded(std::move(onSuccess), std::move(onFail), std::move(onSkip), isHideLoading);
  engine::Log().info("ads: no ad manager; rewarded ad failed");
  // Reported as a failure, not a skip, and before this call returns, so the caller must be ready
  // for onFail at once.
  if (onFail) onFail();
}

void AdsManager::ShowRewardedInterstitialAd(Action onSuccess, Action onFail, Action onSkip) {
  if (AdsManager* m = ins.get()) return m->RewardedInterstitialAlone(std::move(onSuccess), std::move(onFail), std::move(onSkip));
  engine::Log().info("ads: no ad manager; rewarded interstitial failed");
  if (onFail) onFail();
}

bool AdsManager::IsRewardedInterstitialAdReady() {
  AdsManager* m = ins.get();
  // Not a plain query: through RewardedInterstitialReady it may start a load.
  return m && m->RewardedInterstitialReady();
}

bool AdsManager::IsFullScreenAdShowing() {
  const AdsManager* m = ins.get();
  return m && m->showOpen();
}

void AdsManager::DropHeldAds() {
  AdsManager* m = ins.get();
  platform::IAdNetwork* primary = Primary();
  if (!m || !primary) return;
  // The rewarded interstitial and the secondary network's ads are not released here.
  for (AdKind k : {AdKind::Interstitial, AdKind::Rewarded}) primary->Release(k);
  m->DropBanner();
  engine::Log().info("ads: held banner, interstitial and rewarded ads dropped");
}

}  // namespace game
