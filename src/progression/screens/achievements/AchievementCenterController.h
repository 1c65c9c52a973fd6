// AchievementCenterController: the achievement screen - a panel over mode select holding the
// list. ShowAchievementList (the header's trophy button) opens it with the list rebuilt and
// reports the screen "Achievement" ("INavigationMenu:click:Achievement"); Hide (its close
// button) closes it. Mode select hides it too when a sub-screen opens. Main thread only.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

class AchievementListController;

class AchievementCenterController : public engine::Component {
 public:
  static constexpr const char* kScreenName = "Achievement";

  engine::Handle<AchievementListController> achievementListController;

  void ShowAchievementList();
  void Hide();
};

}  // namespace game
