// FilterDefinition: one achievement or challenge-goal condition as the content describes it,
// with the fields of its kind (the others keep their defaults). Groups hold their members
// inline, so every filter has exactly one parent; the tree is plain data, shared read-only.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "frame/util/CompareOperator.h"
#include "frame/views/GameModes.h"
#include "progression/achievements/filters/ConditionMode.h"

namespace game {

enum class FilterKind {
  ScoreFilter,
  MissFilter,
  PerfectFilter,
  CoolFilter,
  GoodFilter,
  AccuracyFilter,
  TopPercentFilter,
  MaxTopPercentFilter,
  SongFilter,
  GameModeFilter,
  DifficultyModeFilter,
  PlayAtDayOfWeekFilter,
  LimitLaneFilter,
  WeekFilter,
  StoryModeWeekFilter,
  ActionEventFilter,
  VolatineCountableFilter,
  NoneVolatineCountableFilter,
  MultipleFilter,
  CombinedFilter,
  OrFilter,
};
inline constexpr int kFilterKindCount = 21;

/// The class name ("ScoreFilter"); "?" outside the enum.
std::string_view ToString(FilterKind kind);
/// Counting groups and AND/OR groups: they need their achievement's id, so they may only sit
/// directly under an achievement.
bool IsGroupNeedingAchievementId(FilterKind kind);

struct FilterDefinition {
  FilterKind type = FilterKind::CombinedFilter;
  /// Where the content wrote it ("achievements.json: allAchievements[2].filters[1]"); the
  /// filter built from it carries this as its name.
  std::string path;

  // Counting limits (ScoreFilter ... AccuracyFilter) and counting groups.
  int score = 0, totalMiss = 0, perfect = 0, cool = 0, good = 0;
  float accuracy = 0;
  CompareOperator compareModes = CompareOperator::LESS_THAN;  // EQUALS for counting groups
  // TopPercentFilter.
  float rating = 0;
  // SongFilter.
  bool targetSpecificSong = true;
  int songIndex = 0;
  std::string songId;
  // GameModeFilter.
  GameMode gameMode = GameMode::FreePlay;
  bool playedInMode = true;
  // DifficultyModeFilter.
  DifficultMode difficultMode = DifficultMode::normal;
  // PlayAtDayOfWeekFilter: day 0 (Sun) .. 6 (Sat); hours of the day.
  int dayOfWeek = 0;
  float fromHour = 0, toHour = 0;
  // LimitLaneFilter.
  int limitLane = 0;
  // WeekFilter.
  int week = 0;
  std::string weekId;
  bool useWeekId = false;
  // StoryModeWeekFilter: its week filter and miss filter.
  std::shared_ptr<const FilterDefinition> weekFilter, missFilter;
  // ActionEventFilter.
  std::string eventId;
  // Counting groups.
  int count = 0;
  // MultipleFilter.
  ConditionMode conditionMode = ConditionMode::AND;
  // Members: `targets` of the counting and AND/OR groups, `filters` of a CombinedFilter,
  // `orCollection` (each a CombinedFilter) of an OrFilter.
  std::vector<FilterDefinition> targets;
  std::vector<FilterDefinition> filters;
  std::vector<FilterDefinition> orCollection;
};

}  // namespace game
