// The trackers the game reports to. Callers name an event by its meaning; the tracker builds
// its text and sends it to the analytics service the app installed (platform::Analytics()).
// One record, AnalyticsTrackers::Instance(), made on first use, holds the four trackers;
// they keep no state. Ids pass unchanged, ":" included (the event text then has more parts).
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace game {

/// Marker base of every tracker.
class IAnalyticsTracker {
 public:
  virtual ~IAnalyticsTracker() = default;
};

class IGameplayTracker : public IAnalyticsTracker {
 public:
  /// Design event "ICustomGameEvent:OnCollectedAchievement:" + id.
  virtual void OnCollectedAchievement(std::string_view achievementId) = 0;
  /// Progression events: Start with the key; Complete and Fail with the key and the score.
  virtual void Start(std::string_view key) = 0;
  virtual void Complete(std::string_view key, int score) = 0;
  virtual void Fail(std::string_view key, int score) = 0;
};

class IBannerClickTracker : public IAnalyticsTracker {
 public:
  /// Design event "BannerAds:Click-" + adsId.
  virtual void OnBannerClick(std::string_view adsId) = 0;
};

/// Design events "IChallengeEvent:<operation>:" + challenge + ":" + achievement.
class IChallengeEventTracker : public IAnalyticsTracker {
 public:
  virtual void OnStartedChallenge(std::string_view challengeId, std::string_view achievementId) = 0;
  virtual void OnChallengeCollected(std::string_view challengeId, std::string_view achievementId) = 0;
  virtual void OnWatchAdsToGetOver(std::string_view challengeId, std::string_view achievementId) = 0;
  virtual void OnWatchAdsToPlay(std::string_view challengeId, std::string_view achievementId) = 0;
  /// "IChallengeEvent:OnBrokeChallenge:" + challenge + ":" + achievement + ":" + when
  /// ("playing" or "endGame").
  virtual void OnBrokeChallenge(std::string_view challengeId, std::string_view achievementId, std::string_view when) = 0;
};

class IScreenTracker : public IAnalyticsTracker {
 public:
  /// Design event "INavigationMenu:click:" + screen.
  virtual void OnNavigationClick(std::string_view screenName) = 0;
};

class GameplayTracker final : public IGameplayTracker {
 public:
  void OnCollectedAchievement(std::string_view achievementId) override;
  void Start(std::string_view key) override;
  void Complete(std::string_view key, int score) override;
  void Fail(std::string_view key, int score) override;
};

class BannerClickTracker final : public IBannerClickTracker {
 public:
  void OnBannerClick(std::string_view adsId) override;
};

class ChallengeEventTracker final : public IChallengeEventTracker {
 public:
  void OnStartedChallenge(std::string_view challengeId, std::string_view achievementId) override;
  void OnChallengeCollected(std::string_view challengeId, std::string_view achievementId) override;
  void OnWatchAdsToGetOver(std::string_view challengeId, std::string_view achievementId) override;
  void OnWatchAdsToPlay(std::string_view challengeId, std::string_view achievementId) override;
  void OnBrokeChallenge(std::string_view challengeId, std::string_view achievementId, std::string_view when) override;
};

class ScreenViewTracker final : public IScreenTracker {
 public:
  void OnNavigationClick(std::string_view screenName) override;
};

/// The trackers record: fields set when it is made and not changed afterwards (save by the
/// one test hook below).
struct AnalyticsTrackers {
  static const AnalyticsTrackers& Instance();

  std::shared_ptr<IGameplayTracker> gameplayTracker = std::make_shared<GameplayTracker>();
  std::shared_ptr<IBannerClickTracker> bannerClickTracker = std::make_shared<BannerClickTracker>();
  std::shared_ptr<IChallengeEventTracker> challengeEventTracker = std::make_shared<ChallengeEventTracker>();
  std::shared_ptr<IScreenTracker> screenTracker = std::make_shared<ScreenViewTracker>();

  /// Tests: replaces the gameplay tracker; null puts a GameplayTracker back.
  static void SetGameplay(std::shared_ptr<IGameplayTracker> tracker);
};

/// Sends a design event as given ("Application:Version:3.7.2", "FreePlay:WatchAds:" + id).
void SendDesignEvent(std::string_view id);

}  // namespace game
