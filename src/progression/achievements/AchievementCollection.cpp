/*
 * Builds the content's achievements once and narrows them in steps: the full catalogue, then the
 * uncollected ones, then those an activity completes. The lists hold shared pointers, so the
 * content's entries keep their in-memory state between checks.
 */
#include "progression/achievements/AchievementCollection.h"

#include "progression/achievements/AchievementFactory.h"
#include "progression/achievements/AchievementKinds.h"

namespace game {

AchievementCollection::AchievementCollection(const ProgressionContent& content) {
  for (const AchievementDefinition& d : content.allAchievements) {
    if (d.type == AchievementKind::ChallengeAchievement) continue;  // goals belong to challenges
    // A definition for which the factory returns null is left out, so the kept list holds no null
    // entries.
    if (auto a = AchievementFactory::Create(d, content.rewards)) allAchievements.push_back(std::move(a));
  }
}

std::vector<std::shared_ptr<BaseAchievement>> AchievementCollection::AllAchievements() const {
  std::vector<std::shared_ptr<BaseAchievement>> all = {
      GeneralAchievement::TwoJamberModeAchievement(), GeneralAchievement::ShottingModeAchievement(),
      GeneralAchievement::GlimberModeAchievement(), GeneralAchievement::ChallengeModeAchievement(),
      GeneralAchievement::NodeUpModeAchievement()};
  all.insert(all.end(), allAchievements.begin(), allAchievements.end());
  return all;
}

AchievementList AchievementCollection::UncollectedAchievements() const {
  AchievementList out;
  for (const std::shared_ptr<BaseAchievement>& a : AllAchievements())
    if (a && !a->Collected()) out.push_back(a);
  return out;
}

AchievementList AchievementCollection::Check(const GameActivity* activity) const {
  AchievementList out;
  // The uncollected list is complete before the first Check runs, so a result stored by one
  // achievement does not change which others are asked.
  for (const AchievementPtr& a : UncollectedAchievements())
    if (a->Check(activity)) out.push_back(a);
  return out;
}

AchievementCollection& AchievementCollection::Shared() {
  // The content is read on the first call only, so it must be installed before that; a later
  // install does not reach this collection.
  static AchievementCollection shared(ProgressionContent::Shared());
  return shared;
}

}  // namespace game
