// AchievementProgress: how far the counting of an achievement has come - `Current` matches of
// the `Target` needed. Filters that do not count report 0 of 0.
#pragma once

namespace game {

struct AchievementProgress {
  int Target = 0;
  int Current = 0;

  AchievementProgress() = default;
  /// Current first, then target.
  AchievementProgress(int current, int target) : Target(target), Current(current) {}
  static AchievementProgress Empty() { return {}; }
  bool operator==(const AchievementProgress&) const = default;
};

}  // namespace game
