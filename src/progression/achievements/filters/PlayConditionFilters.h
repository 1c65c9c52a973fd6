// The small condition filters on one fact of a play, or of an animation event:
//   DifficultyModeFilter   played at `difficultMode`          "Play in hard mode"
//   PlayAtDayOfWeekFilter  played on `dayOfWeek` (Sunday 0) between the whole hours
//                          `fromHour` and `toHour` of local time, both included
//                                                              "Playing from 20 to 23 on Saturday"
//   LimitLaneFilter        pressed exactly `limitLane` lanes  "Only press on 2 lanes"
//   ActionEventFilter      an animation event `eventId` fired "Hit spotlight"
// The first three read play records only; ActionEventFilter reads action-event contexts only.
#pragma once

#include <memory>
#include <string>

#include "frame/views/GameModes.h"
#include "progression/achievements/filters/BaseAchievementFilter.h"

namespace game {

class DifficultyModeFilter final : public BaseAchievementFilter {
 public:
  DifficultMode difficultMode = DifficultMode::easy;

  DifficultyModeFilter() = default;
  explicit DifficultyModeFilter(DifficultMode difficulty) : difficultMode(difficulty) {}
  /// New filters for each difficulty.
  static std::shared_ptr<DifficultyModeFilter> Easy();
  static std::shared_ptr<DifficultyModeFilter> Normal();
  static std::shared_ptr<DifficultyModeFilter> Hard();

  bool Match(const IAchievementContext* context) override;
  std::string Description() const override;
};

class PlayAtDayOfWeekFilter final : public BaseAchievementFilter {
 public:
  int dayOfWeek = 0;  // Sunday 0 ... Saturday 6
  float fromHour = 0;
  float toHour = 0;

  bool Match(const IAchievementContext* context) override;
  std::string Description() const override;
  /// "Sunday" ... "Saturday"; empty outside 0..6.
  static std::string DayName(int day);
};

class LimitLaneFilter final : public BaseAchievementFilter {
 public:
  int limitLane = 0;

  bool Match(const IAchievementContext* context) override;
  std::string Description() const override { return "Only press on " + NumberText(limitLane) + " lanes"; }
};

class ActionEventFilter final : public BaseAchievementFilter {
 public:
  std::string eventId;

  bool Match(const IAchievementContext* context) override;
  std::string Description() const override { return "Hit " + eventId; }
};

}  // namespace game
