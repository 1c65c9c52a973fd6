// BaseAchievementFilter: the base of every filter. It carries the filter's `name` (where the
// content wrote it, or the maker that built it; named in log lines) and `achievementId`, the
// achievement using it, which the achievement writes in before it asks. Groups pass it on to
// their members when they ask them, so everything under an achievement knows it (the
// story-week filter keeps its song list per achievement).
//
// Filters are built from the content (FilterFactory) or by the makers of the built-in ones and
// are owned through FilterPtr. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "progression/achievements/filters/IAchievementFilter.h"

namespace game {

class BaseAchievementFilter : public IAchievementFilter {
 public:
  std::string name;
  std::string achievementId;

  /// 0 of 0: only the counting groups count.
  AchievementProgress Progress() const override { return AchievementProgress::Empty(); }
  /// How the condition reads to the player.
  virtual std::string Description() const = 0;
  /// The filter gives a face for the achievement's second icon.
  virtual bool IsAvatarAchievementFilter() { return AsIconProvider() != nullptr; }
};

using FilterPtr = std::shared_ptr<BaseAchievementFilter>;
using FilterList = std::vector<FilterPtr>;

/// The play record of a PlaySessionContext; null for a missing context or any other kind.
const PlaySession* RecordOf(const IAchievementContext* context);

/// Numbers in condition texts: ints in plain decimal, floats in their shortest form whatever
/// the locale (95.5, 9).
std::string NumberText(int value);
std::string NumberText(float value);

/// `text` with every `keyword` replaced by `value`.
std::string ReplaceAll(std::string text, std::string_view keyword, std::string_view value);

/// The texts of `parts` joined with `separator`.
std::string Join(const std::vector<std::string>& parts, std::string_view separator);

}  // namespace game
