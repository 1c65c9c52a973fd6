// AppOpenAdsManager: the primary network's app-open ad, shown once when the game starts and
// reaches the home screen, and when the player brings the game back to the foreground. It
// holds one loaded ad, refuses ads `maxAdAgeHours` old or older (replacing them), paces itself
// against the ad manager's interstitial and rewarded clocks and its own, and caps the shows of
// a run of the app.
//
// A show passes five gates in order: no app-open ad on screen; enough launches
// ("NTPGCSOADS"); a fresh ad held and, when asked to, every clock at least "TBNAAAOA"
// seconds back; fewer shows this run than "NTSAOD" allows; and no other full-screen ad of
// the ad manager open. Made through Singleton<T>::Instance(); the made one listens to the
// app going to the background and back. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/core/Event.h"
#include "frame/core/Singleton.h"
#include "frame/views/GameClock.h"

namespace game {

class AppOpenAdsManager final : public Singleton<AppOpenAdsManager> {
 public:
  static constexpr std::string_view kTypeName = "AppOpenAdsManager";

  /// A loaded app-open ad is held (set when its load ended well, dropped once shown).
  bool appOpenAd = false;
  /// An app-open ad is on screen (from the show until it is dismissed or fails).
  bool isShowingAd = false;
  /// When the held ad finished loading, on the game clock.
  GameClock::TimePoint loadTime{};
  int maxAdAgeHours = 4;
  /// Real-time clock when the last app-open ad closed (the result screen stamps it too).
  float lastTimeShowAppOpenAd = -1000000.f;
  int shownThisSession = 0;

  /// Requests a portrait app-open ad: onLoaded when it loaded, else onFailed (a failure is
  /// logged too; with no ad network at all onFailed is called at once). A load overtaken by a
  /// newer one or a drop calls neither.
  void AppOpen_LoadAds(std::function<void()> onLoaded, std::function<void()> onFailed = {});
  /// A fresh ad is held and, with checkTimers, the pacing clocks allow one now.
  bool AppOpen_IsAdAvailable(bool checkTimers) const;
  /// Shows the held ad when every gate passes. A held ad found too old is dropped and a new
  /// one requested (it shows at the next call that passes).
  void AppOpen_ShowAdIfAvailable(bool checkTimers);

 protected:
  void OnSingletonCreated() override;

 private:
  static float Now();
  bool Stale() const;
  void OnApplicationPause(bool paused);
  void Drop();

  uint64_t loadGeneration_ = 0;
  engine::Connection appState_;
};

}  // namespace game
