// StoryModeWeekFilter: a story week cleared with every one of its songs played in the story
// (not a try) within the miss limit. Each song played so keeps its place in the achievement's
// own no-miss list of the week (the achievement progress storage); a play over the limit takes
// the song out again. The week completes when its last song is cleared (`clearWeek`) and every
// song of the week is in the list.
//
// `weekFilter` picks the week, `missFilter` is the limit; texts, keywords and face are the
// week filter's (description + " and unlock it in the Story Mode"). The unlock makers build
// the filters of the built-in mode-unlock achievements: the mode's unlock week, any number of
// misses. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "progression/achievements/filters/CountingLimitFilters.h"
#include "progression/achievements/filters/WeekFilter.h"

namespace game {

class StoryModeWeekFilter final : public BaseAchievementFilter, public IIconProvider, public IKeywordFilter {
 public:
  std::shared_ptr<game::WeekFilter> weekFilter = std::make_shared<game::WeekFilter>();
  std::shared_ptr<MissFilter> missFilter = MissFilter::UnlimitMissFilter();

  const std::shared_ptr<game::WeekFilter>& WeekFilter() const { return weekFilter; }

  bool Match(const IAchievementContext* context) override;
  std::string Description() const override { return weekFilter->Description() + " and unlock it in the Story Mode"; }
  IIconProvider* AsIconProvider() override { return this; }
  IKeywordFilter* AsKeywordFilter() override { return this; }
  engine::SpritePtr Icon() const override { return weekFilter->Icon(); }
  std::string ReplaceKeywords(std::string text) const override { return weekFilter->ReplaceKeywords(std::move(text)); }

  static std::shared_ptr<StoryModeWeekFilter> UnlockTwoJamberFilter();
  static std::shared_ptr<StoryModeWeekFilter> UnlockNoteUpModeFilter();
  static std::shared_ptr<StoryModeWeekFilter> UnlockGlimberModeFilter();
  static std::shared_ptr<StoryModeWeekFilter> UnlockShottingModeFilter();
  static std::shared_ptr<StoryModeWeekFilter> UnlockChallengeModeFilter();
};

}  // namespace game
