// The group filters: conditions made of other filters.
//   TargetGroupFilter            what the counting and AND/OR groups share: their `targets`,
//                                the targets' keywords (in order) and the face of the first
//                                target that has one. These groups belong directly to an
//                                achievement: asked without its id they log once and answer
//                                false.
//   BaseCountableFilter          counts the matches of all its targets (asked in order; the
//                                first that fails ends the asking and nothing is counted) and
//                                matches once the count has reached `count` - with EQUALS,
//                                at a count of at least `count`, so a count carried past it
//                                (a sibling filter failed on the deciding play) still
//                                completes at the next match.
//     VolatineCountableFilter      the count in memory, from 0 whenever the filter is built
//     NoneVolatineCountableFilter  the count in the achievement progress storage
//   BaseMultipleFilter           AND: every target matches (asking stops at the first false);
//     MultipleFilter             OR: any does (stops at the first true)
// Description of a counting group: its targets' joined with " & " + " (3 times)"; of an AND/OR
// group: its targets' joined with " & " or " or ".
#pragma once

#include <string>

#include "frame/util/CompareOperator.h"
#include "progression/achievements/filters/BaseAchievementFilter.h"
#include "progression/achievements/filters/ConditionMode.h"

namespace game {

class TargetGroupFilter : public BaseAchievementFilter, public IKeywordFilter, public IIconProvider {
 public:
  FilterList targets;

  IKeywordFilter* AsKeywordFilter() override { return this; }
  IIconProvider* AsIconProvider() override { return this; }
  /// Any target gives a face.
  bool IsAvatarAchievementFilter() override;
  /// The face of the first target that gives one; null when none does.
  engine::SpritePtr Icon() const override;
  /// The targets that replace keywords, in order.
  std::vector<IKeywordFilter*> KeyworkFilters() const;
  std::string ReplaceKeywords(std::string text) const override;

 protected:
  /// False (logged once) without an achievement id; otherwise passes the id to the targets.
  bool ReadyToAsk();

 private:
  bool loggedNoId_ = false;
};

class BaseCountableFilter : public TargetGroupFilter {
 public:
  int count = 0;
  CompareOperator compareModes = CompareOperator::EQUALS;

  bool Match(const IAchievementContext* context) override;
  std::string Description() const override;
  virtual void CountUp() = 0;
  virtual int CurrentCount() const = 0;
};

class VolatineCountableFilter final : public BaseCountableFilter {
 public:
  int currentCount = 0;

  void CountUp() override { ++currentCount; }
  int CurrentCount() const override { return currentCount; }
  AchievementProgress Progress() const override { return {currentCount, count}; }
};

class NoneVolatineCountableFilter final : public BaseCountableFilter {
 public:
  void CountUp() override;
  /// The stored counter; 0 without an achievement id.
  int CurrentCount() const override;
  AchievementProgress Progress() const override { return {CurrentCount(), count}; }
};

class BaseMultipleFilter : public TargetGroupFilter {
 public:
  ConditionMode conditionMode = ConditionMode::AND;

  bool Match(const IAchievementContext* context) override;
};

class MultipleFilter final : public BaseMultipleFilter {
 public:
  /// Its targets' descriptions joined with " & " (AND) or " or " (OR); empty without targets.
  std::string Description() const override;
};

}  // namespace game
