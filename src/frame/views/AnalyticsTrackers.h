// The trackers the game reports to, over the analytics service. Trackers are interfaces so
// tests and later subsystems can hand in their own; by default they send to
// platform::Analytics(). Design event ids pass unchanged (":" included).
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace game {

class IGameplayTracker {
 public:
  virtual ~IGameplayTracker() = default;
  virtual void Start(std::string_view key) = 0;
  virtual void Complete(std::string_view key, int score) = 0;
  virtual void Fail(std::string_view key, int score) = 0;
  /// Design event "ICustomGameEvent:OnCollectedAchievement:" + id.
  virtual void OnCollectedAchievement(std::string_view achievementId) = 0;
};

class IScreenTracker {
 public:
  virtual ~IScreenTracker() = default;
  /// Design event "INavigationMenu:click:" + screen.
  virtual void OnNavigationClick(std::string_view screenName) = 0;
};

struct AnalyticsTrackers {
  static IGameplayTracker& Gameplay();
  static IScreenTracker& Screen();
  /// Replaces the trackers (null restores the defaults).
  static void SetGameplay(std::shared_ptr<IGameplayTracker> tracker);
  static void SetScreen(std::shared_ptr<IScreenTracker> tracker);
};

/// Sends a design event as given ("Application:Version:3.7.2", "FreePlay:WatchAds:" + id).
void SendDesignEvent(std::string_view id);

}  // namespace game
