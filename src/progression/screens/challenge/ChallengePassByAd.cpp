/*
 * Decides whether a node may be passed by a rewarded ad, and runs that ad with its three outcomes.
 * A watched ad marks the goal before the map is rebuilt, so the new map can already show the node
 * as got over.
 */
#include "progression/screens/challenge/ChallengePassByAd.h"

#include "engine/core/Log.h"
#include "frame/screens/ModeSelectController.h"
#include "frame/ui/popups/ToastManager.h"
#include "frame/views/AdsManager.h"
#include "frame/views/AnalyticsTrackers.h"
#include "progression/screens/challenge/ChallengeMapView.h"

namespace game {

bool CanPassByAd(const BaseChallenge& challenge) {
  // Null goals are skipped, so a node without goals depends on HasNextChallenge alone.
  for (const auto& goal : challenge.ChallengeAchievements())
    if (goal && goal->IsClearedInChallenge(challenge.Id())) return false;
  return challenge.HasNextChallenge();
}

void AskToPassByAd(std::shared_ptr<BaseChallenge> challenge, std::shared_ptr<ChallengeAchievement> goal,
                   engine::Handle<ChallengeMapView> map) {
  if (!challenge || !goal) return;
  // The callbacks share ownership of node and goal until the ad ends; the map is a handle, looked
  // up only then.
  AdsManager::ShowRewardedAd(
      [challenge, goal, map] {
        goal->MarkPassedByAdInChallenge(challenge->Id());
        engine::Log().info("Challenge: {} / {} passed by ad", challenge->Id(), goal->Id());
        if (ChallengeMapView* view = map.get()) view->Show();
        AnalyticsTrackers::Instance().challengeEventTracker->OnWatchAdsToGetOver(challenge->Id(), goal->Id());
      },
      [] {
        if (ToastManager* toasts = ToastManager::Instance()) toasts->showToast(ModeSelectController::kNoAds);
      },
      [] {}, true);
}

}  // namespace game
