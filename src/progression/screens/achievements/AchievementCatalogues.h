// AchievementCatalogues: the achievement catalogues the list screens load by resource path.
// kInstalled ("progression/achievements", the installed content's file) is the collection the
// game's handlers check against (AchievementCollection::Shared), so the list shows the same
// counts as they keep - a count held in memory for one sitting too. Other paths are catalogues
// put here (a screen of its own, tests). An unknown path logs and gives an empty catalogue.
// Main thread only.
#pragma once

#include <memory>
#include <string_view>

#include "progression/achievements/AchievementCollection.h"

namespace game {

struct AchievementCatalogues {
  static constexpr std::string_view kInstalled = "progression/achievements";

  static std::shared_ptr<const AchievementCollection> Load(std::string_view path);
  /// `collection` under `path` from now on (null takes it away).
  static void Put(std::string_view path, std::shared_ptr<const AchievementCollection> collection);
};

}  // namespace game
