// AchievementCollection: the catalogue of achievements - the five built-ins, made anew on
// every call of AllAchievements, then the content's entries in their order. The content's
// entries are built once with the collection and kept, so what their filters hold in memory
// (a count within one sitting) lasts as long as the collection does; Shared() is the one the
// game's handlers use, built from the installed content on first use and kept for the run.
//
// Check asks only the uncollected achievements (a collected one is never asked again) and
// returns those the activity completed, in catalogue order. Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "progression/achievements/BaseAchievement.h"
#include "progression/content/ProgressionContent.h"

namespace game {

class AchievementCollection {
 public:
  AchievementCollection() = default;
  /// The content's achievements (entries of other kinds are left out).
  explicit AchievementCollection(const ProgressionContent& content);

  /// The content's part, in display order.
  std::vector<std::shared_ptr<BaseAchievement>> allAchievements;

  std::vector<std::shared_ptr<BaseAchievement>> AllAchievements() const;
  AchievementList UncollectedAchievements() const;
  AchievementList Check(const GameActivity* activity) const;

  static AchievementCollection& Shared();
};

}  // namespace game
