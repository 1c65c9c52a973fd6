// WeekFilter: the play was in one week - by its number `week`, or by its id `weekId`
// (`useWeekId`), whose number is then that of the week's first song (-1, logged once, for a
// week id without songs). The week's songs come from the level state (GetWeekSong).
//
// Texts: "Play at 2nd week" (the number as an ordinal; below 1 the bare number) or
// "Play at week2 week" by id; keywords "~singer~" (the first song's singer, empty without
// songs) and "~week~". Its face is the first song's.
//
// The unlock-week makers build the week filters of the mode unlocks: the tuning table's unlock
// week of each mode, but no later than the last week there is (GetMaxWeek; with no songs
// listed yet, the tuning value alone). Main thread only.
#pragma once

#include <memory>
#include <string>

#include "frame/views/Song.h"
#include "progression/achievements/filters/BaseAchievementFilter.h"

namespace game {

class WeekFilter final : public BaseAchievementFilter, public IIconProvider, public IKeywordFilter {
 public:
  int week = 0;
  std::string weekId;
  bool useWeekId = false;

  /// The week's number (see above).
  int Week() const;
  bool UseWeekId() const { return useWeekId; }
  /// The first song of the week, or null.
  SongPtr FirstSong() const;

  bool Match(const IAchievementContext* context) override;
  std::string Description() const override;
  IIconProvider* AsIconProvider() override { return this; }
  IKeywordFilter* AsKeywordFilter() override { return this; }
  engine::SpritePtr Icon() const override;
  std::string ReplaceKeywords(std::string text) const override;

  static std::shared_ptr<WeekFilter> TwoJamberWeekFilter();
  static std::shared_ptr<WeekFilter> NoteUpWeekFilter();
  static std::shared_ptr<WeekFilter> GlimberWeekFilter();
  static std::shared_ptr<WeekFilter> ShootingWeekFilter();
  static std::shared_ptr<WeekFilter> ChallengeWeekFilter();

 private:
  mutable bool loggedNoWeek_ = false;
};

}  // namespace game
