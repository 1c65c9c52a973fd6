// IAchievement: what the screens, the notification panel and the handler know of an
// achievement or a challenge goal - its texts and pictures, whether it is collected, whether an
// activity completes it, how far its counting has come and what it rewards.
//
// Title and Content replace keywords on every read; Check is an event, not a query (the filters
// count and record as they are asked). Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "frame/views/Activities.h"
#include "progression/achievements/filters/AchievementProgress.h"
#include "progression/rewards/RewardData.h"

namespace game {

class IAchievement {
 public:
  virtual ~IAchievement() = default;
  virtual const std::string& Id() const = 0;
  virtual engine::SpritePtr Icon() const = 0;
  /// The face of the song or week a filter names; null when there is none (logged when the
  /// achievement has no avatar filter at all: callers ask after UseAvatarAchievementFilter).
  virtual engine::SpritePtr SecondaryIcon() const = 0;
  virtual std::string Title() const = 0;
  virtual std::string Content() const = 0;
  virtual bool Collected() const = 0;
  /// True when `activity` (may be null) completes the achievement.
  virtual bool Check(const GameActivity* activity) = 0;
  virtual AchievementProgress Progress() = 0;
  virtual bool UseAvatarAchievementFilter() const = 0;
  virtual const std::vector<RewardData>& Rewards() const = 0;
};

using AchievementPtr = std::shared_ptr<IAchievement>;
using AchievementList = std::vector<AchievementPtr>;

}  // namespace game
