// The lists of conditions a goal is written with:
//   CombinedFilter  all of `filters` (asked in order while they match; an empty list matches).
//                   Broken when any member that follows a play is; its texts are the members'
//                   (descriptions joined with " & ", live and end lines one per line).
//   OrFilter        any of the alternatives in `orCollection` (asked in order until one
//                   matches; an empty list never matches). Broken when every alternative is
//                   (so an empty one is broken from the start); texts one alternative a line.
// Both pass their achievement's id on to what they hold when they ask it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "progression/achievements/filters/BaseAchievementFilter.h"

namespace game {

class CombinedFilter final : public BaseAchievementFilter, public IPlaySessionFilter {
 public:
  FilterList filters;

  bool Match(const IAchievementContext* context) override;
  std::string Description() const override;
  IPlaySessionFilter* AsPlaySessionFilter() override { return this; }
  bool IsBroke(const PlaySession& session) const override;
  std::string LiveUpdate(const PlaySession& session) const override;
  std::string EndUpdate(const PlaySessionContext& context) const override;

 private:
  std::vector<IPlaySessionFilter*> Followers() const;
};

class OrFilter final : public BaseAchievementFilter, public IPlaySessionFilter {
 public:
  std::vector<std::shared_ptr<CombinedFilter>> orCollection;

  bool Match(const IAchievementContext* context) override;
  std::string Description() const override;
  IPlaySessionFilter* AsPlaySessionFilter() override { return this; }
  bool IsBroke(const PlaySession& session) const override;
  std::string LiveUpdate(const PlaySession& session) const override;
  std::string EndUpdate(const PlaySessionContext& context) const override;

 private:
  /// One line per alternative.
  template <typename Text>
  std::string Lines(Text text) const;
};

}  // namespace game
