#include "frame/views/AnalyticsTrackers.h"

#include "platform/analytics/AnalyticsService.h"

namespace game {
namespace {

class ServiceGameplayTracker final : public IGameplayTracker {
 public:
  void Start(std::string_view key) override {
    platform::Analytics().ProgressionEvent(platform::ProgressionStatus::Start, key);
  }
  void Complete(std::string_view key, int score) override {
    platform::Analytics().ProgressionEvent(platform::ProgressionStatus::Complete, key, score);
  }
  void Fail(std::string_view key, int score) override {
    platform::Analytics().ProgressionEvent(platform::ProgressionStatus::Fail, key, score);
  }
  void OnCollectedAchievement(std::string_view id) override {
    SendDesignEvent(std::string("ICustomGameEvent:OnCollectedAchievement:") + std::string(id));
  }
};

class ServiceScreenTracker final : public IScreenTracker {
 public:
  void OnNavigationClick(std::string_view screen) override {
    SendDesignEvent(std::string("INavigationMenu:click:") + std::string(screen));
  }
};

struct Trackers {
  std::shared_ptr<IGameplayTracker> gameplay = std::make_shared<ServiceGameplayTracker>();
  std::shared_ptr<IScreenTracker> screen = std::make_shared<ServiceScreenTracker>();
};

Trackers& Get() {
  static Trackers trackers;
  return trackers;
}

}  // namespace

IGameplayTracker& AnalyticsTrackers::Gameplay() { return *Get().gameplay; }
IScreenTracker& AnalyticsTrackers::Screen() { return *Get().screen; }

void AnalyticsTrackers::SetGameplay(std::shared_ptr<IGameplayTracker> tracker) {
  Get().gameplay = tracker ? std::move(tracker) : std::make_shared<ServiceGameplayTracker>();
}

void AnalyticsTrackers::SetScreen(std::shared_ptr<IScreenTracker> tracker) {
  Get().screen = tracker ? std::move(tracker) : std::make_shared<ServiceScreenTracker>();
}

void SendDesignEvent(std::string_view id) { platform::Analytics().DesignEvent(id); }

}  // namespace game
