/*
 * Decides for each collectable kind which activities count and passes those to the shared
 * AskFilters. A full match is stored under the achievement's id, and the result tells the caller
 * whether this activity completed it. Earlier collection is not looked at here.
 */
#include "progression/achievements/AchievementKinds.h"

#include "frame/storage/StorageHub.h"

namespace game {

namespace {

bool Is(const GameActivity* activity, std::string_view kind) { return activity && activity->TypeName() == kind; }

/// Stores the achievement as collected when its filters all matched.
bool CollectWhenMatched(const BaseAchievement& achievement, bool matched) {
  if (!matched) return false;
  StorageHub::Instance().GetAchievementProgressStorage().MarkCollected(achievement.id);
  return true;
}

}  // namespace

bool GeneralAchievement::Check(const GameActivity* activity) {
  const bool cleared = Is(activity, "SongClearedActivity");
  if (!cleared && !Is(activity, "ActionEventActivity")) return false;
  // Must come before AskFilters: filters may count as they are asked, so a refused clear must not
  // reach them.
  if (cleared && excludeTutorial && IsTutorialClear(*activity)) return false;
  return CollectWhenMatched(*this, AskFilters(*activity));
}

bool HiddenAchievement::Check(const GameActivity* activity) {
  if (!Is(activity, "SongClearedActivity") || IsTutorialClear(*activity)) return false;
  return CollectWhenMatched(*this, AskFilters(*activity));
}

bool LostGameAchievement::Check(const GameActivity* activity) {
  if (!Is(activity, "SongFailedActivity")) return false;
  return CollectWhenMatched(*this, AskFilters(*activity));
}

}  // namespace game
