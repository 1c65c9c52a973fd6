/*
 * Opens and closes the achievement panel by switching its object on and off; opening activates the
 * panel first, then rebuilds the list and reports the screen.
 */
#include "progression/screens/achievements/AchievementCenterController.h"

#include "engine/core/GameObject.h"
#include "frame/screens/ModeSelectController.h"
#include "progression/screens/achievements/AchievementListController.h"

namespace game {

void AchievementCenterController::ShowAchievementList() {
  gameObject().SetActive(true);
  if (AchievementListController* list = achievementListController.get()) list->Show();
  Navigation(kScreenName);
}

void AchievementCenterController::Hide() { gameObject().SetActive(false); }

}  // namespace game
