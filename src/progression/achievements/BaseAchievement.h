// BaseAchievement: an achievement as the content (or a maker) describes it - texts, icon,
// rewards and the filter tree - and what every kind shares:
//   Title / Content    the text with the keywords of KeyworkFilters replaced, in filter order,
//                      on every read (nothing is cached);
//   KeyworkFilters     the filters that replace keywords (spelled so);
//   SecondaryIcon      the face of the first avatar filter (a group gives its first target's);
//   Progress           the summed counting of the filters (each gets `achievementId` first);
//   AskFilters         the shared part of Check: every filter is asked, in order, also after
//                      one has said no, because filters count and record as they are asked.
// The kinds (AchievementKinds.h, ChallengeAchievement.h) decide which activities they look at
// and what a success does. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "progression/achievements/IAchievement.h"
#include "progression/achievements/filters/BaseAchievementFilter.h"

namespace game {

class BaseAchievement : public IAchievement {
 public:
  std::string id;
  /// The picture given in code; when empty, `iconName` is loaded at each read (AchievementIcons
  /// shares it while a screen holds it; nothing is kept here, so an achievement kept for the
  /// whole run holds no texture).
  engine::SpritePtr icon;
  std::string iconName;
  std::vector<RewardData> rewards;
  bool usedSongOrWeekSprite = false;
  std::string title;
  std::string content;
  FilterList filters;

  const std::string& Id() const override { return id; }
  engine::SpritePtr Icon() const override;
  engine::SpritePtr SecondaryIcon() const override;
  std::string Title() const override { return ReplaceKeywords(title); }
  std::string Content() const override { return ReplaceKeywords(content); }
  bool Collected() const override;
  bool UseAvatarAchievementFilter() const override;
  const std::vector<RewardData>& Rewards() const override { return rewards; }
  AchievementProgress Progress() override;

  /// Listed on the achievement screen.
  virtual bool Show() const = 0;
  virtual std::vector<IKeywordFilter*> KeyworkFilters() const;
  const FilterList& Filters() const { return filters; }

 protected:
  /// Every filter asked with a new context of `activity`; true when all matched.
  bool AskFilters(const GameActivity& activity);

 private:
  std::string ReplaceKeywords(std::string text) const;
};

/// `activity` is a song-cleared activity of the tutorial song.
bool IsTutorialClear(const GameActivity& activity);

}  // namespace game
