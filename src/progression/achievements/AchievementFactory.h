// AchievementFactory: the run-time achievements and challenge goals of the content's
// definitions. Every build is new (filters included, so an in-memory count starts again); the
// reward ids are looked up in the content's rewards (an id that is not there - the loader
// already reported it - is left out).
#pragma once

#include <memory>
#include <vector>

#include "progression/achievements/BaseAchievement.h"
#include "progression/achievements/ChallengeAchievement.h"
#include "progression/content/ProgressionContent.h"

namespace game {

struct AchievementFactory {
  static std::shared_ptr<BaseAchievement> Create(const AchievementDefinition& definition,
                                                 const std::vector<RewardData>& rewards);
  /// A goal of a challenge node (`definition` of kind ChallengeAchievement).
  static std::shared_ptr<ChallengeAchievement> CreateGoal(const AchievementDefinition& definition,
                                                          const std::vector<RewardData>& rewards);
};

}  // namespace game
