// The panel that tells the player which achievements the last activity completed. The handler
// knows it through IAchievementNotificationPanel (Show with the collected achievements; an empty
// list shows nothing and leaves the panel as it was).
//
// AchievementNotificationLog is the panel every scene gets for now: it writes each title to
// the game log and shows it as a toast where the screen has a toast holder.
// CreateAchievementNotificationPanel makes the panel of the current scene.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "progression/achievements/IAchievement.h"

namespace game {

class IAchievementNotificationPanel {
 public:
  virtual ~IAchievementNotificationPanel() = default;
  virtual void Show(const AchievementList& achievements) = 0;
};

class AchievementNotificationLog final : public engine::Component, public IAchievementNotificationPanel {
 public:
  void Show(const AchievementList& achievements) override;
};

/// The notification panel of the active scene, on an object of its own.
engine::Handle<engine::Component> CreateAchievementNotificationPanel();

}  // namespace game
