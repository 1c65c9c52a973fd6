// Passing a challenge node by watching a rewarded ad, offered by both challenge result panels
// while no goal of the node is got over and a node follows it: a watched ad stores the goal
// as passed by ad for the node (got over, by-ad flag set), opens the road map (rebuilt, the
// next nodes open) and sends "OnWatchAdsToGetOver"; no ad shows kNoAds and records nothing; a
// skipped ad does nothing. Main thread only.
#pragma once

#include <memory>

#include "engine/core/Handle.h"
#include "progression/challenge/BaseChallenge.h"

namespace game {

class ChallengeMapView;

/// The offer stands: no goal of `challenge` is cleared for it and it has a next node.
bool CanPassByAd(const BaseChallenge& challenge);

void AskToPassByAd(std::shared_ptr<BaseChallenge> challenge, std::shared_ptr<ChallengeAchievement> goal,
                   engine::Handle<ChallengeMapView> map);

}  // namespace game
