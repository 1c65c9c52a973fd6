// IAchievementNotificationPanel: how the achievement handler tells the player what the last
// activity completed - Show with the collected achievements; an empty list shows nothing and
// leaves the panel as it was. The screens' notification stack
// (AchievementNotificationController) is the one every scene gets.
#pragma once

#include "progression/achievements/IAchievement.h"

namespace game {

class IAchievementNotificationPanel {
 public:
  virtual ~IAchievementNotificationPanel() = default;
  virtual void Show(const AchievementList& achievements) = 0;
};

}  // namespace game
