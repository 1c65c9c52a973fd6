/*
 * Turns game events into analytics calls. Most trackers build a colon-separated event id and pass
 * it to SendDesignEvent, while the gameplay tracker's start, complete and fail go to the service
 * as progression events. One shared record holds the trackers: callers read it through Instance,
 * and SetGameplay can swap the gameplay tracker in it.
 */
#include "frame/views/AnalyticsTrackers.h"

#include "platform/analytics/AnalyticsService.h"

namespace game {
namespace {

// The head must bring its own trailing colon, as only the one between the two parts is added:
// "X:", "c1" and "a2" give "X:c1:a2".
std::string Join(std::string_view head, std::string_view a, std::string_view b) {
  std::string text(head);
  text.append(a).append(":").append(b);
  return text;
}

// Built on first use and kept for the rest of the run. Only code in here gets it mutable; Instance
// hands it out as const.
AnalyticsTrackers& Record() {
  static AnalyticsTrackers trackers;
  return trackers;
}

}  // namespace

void GameplayTracker::OnCollectedAchievement(std::string_view achievementId) {
  SendDesignEvent(std::string("ICustomGameEvent:OnCollectedAchievement:").append(achievementId));
}
void GameplayTracker::Start(std::string_view key) {
  platform::Analytics().ProgressionEvent(platform::ProgressionStatus::Start, key);
}
void GameplayTracker::Complete(std::string_view key, int score) {
  platform::Analytics().ProgressionEvent(platform::ProgressionStatus::Complete, key, score);
}
void GameplayTracker::Fail(std::string_view key, int score) {
  platform::Analytics().ProgressionEvent(platform::ProgressionStatus::Fail, key, score);
}

void BannerClickTracker::OnBannerClick(std::string_view adsId) {
  SendDesignEvent(std::string("BannerAds:Click-").append(adsId));
}

void ChallengeEventTracker::OnStartedChallenge(std::string_view challengeId, std::string_view achievementId) {
  SendDesignEvent(Join("IChallengeEvent:OnStartedChallenge:", challengeId, achievementId));
}
void ChallengeEventTracker::OnChallengeCollected(std::string_view challengeId, std::string_view achievementId) {
  SendDesignEvent(Join("IChallengeEvent:OnChallengeCollected:", challengeId, achievementId));
}
void ChallengeEventTracker::OnWatchAdsToGetOver(std::string_view challengeId, std::string_view achievementId) {
  SendDesignEvent(Join("IChallengeEvent:OnWatchAdsToGetOver:", challengeId, achievementId));
}
void ChallengeEventTracker::OnBrokeChallenge(std::string_view challengeId, std::string_view achievementId,
                                             std::string_view when) {
  // The moment becomes one more segment after the joined ids, as in "c1:a2:when".
  SendDesignEvent(Join("IChallengeEvent:OnBrokeChallenge:", challengeId, achievementId) + ":" + std::string(when));
}
void ChallengeEventTracker::OnWatchAdsToPlay(std::string_view challengeId, std::string_view achievementId) {
  SendDesignEvent(Join("IChallengeEvent:OnWatchAdsToPlay:", challengeId, achievementId));
}

void ScreenViewTracker::OnNavigationClick(std::string_view screenName) {
  SendDesignEvent(std::string("INavigationMenu:click:").append(screenName));
}

const AnalyticsTrackers& AnalyticsTrackers::Instance() { return Record(); }

// Passing null restores the default tracker, so gameplayTracker is never empty after this call.
void AnalyticsTrackers::SetGameplay(std::shared_ptr<IGameplayTracker> tracker) {
  Record().gameplayTracker = tracker ? std::move(tracker) : std::make_shared<GameplayTracker>();
}

void SendDesignEvent(std::string_view id) { platform::Analytics().DesignEvent(id); }

}  // namespace game
