// FilterFactory: builds the run-time filters of an achievement or goal from the content's
// definitions (progression/content). Each filter is new - nothing is shared between two
// builds, so an in-memory count starts again with every build - and is named after where the
// content wrote it. Groups are built with their members.
#pragma once

#include <vector>

#include "progression/achievements/filters/BaseAchievementFilter.h"
#include "progression/content/FilterDefinition.h"

namespace game {

struct FilterFactory {
  static FilterPtr Create(const FilterDefinition& definition);
  /// One filter per definition, in order.
  static FilterList CreateAll(const std::vector<FilterDefinition>& definitions);
};

}  // namespace game
