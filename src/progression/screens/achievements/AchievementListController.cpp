/*
 * Rebuilds the achievement list from its catalogue each time it is shown. Show resets the scroll
 * position and starts ListRoutine, which loads the catalogue, clears the old rows and calls
 * BindToUI for every achievement to be listed.
 */
#include "progression/screens/achievements/AchievementListController.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "frame/util/CommonExtensions.h"
#include "progression/screens/achievements/RemoveRows.h"
#include "progression/screens/achievements/AchievementCatalogues.h"
#include "progression/screens/achievements/AchievementItemController.h"

namespace game {

void AchievementListController::Show() {
  if (engine::ui::ScrollRect* s = scroll.get()) {
    // Stops any leftover scrolling first, so it cannot carry the content away from the top again.
    s->StopMovement();
    if (engine::ui::RectTransform* content = s->content.get())
      content->SetAnchoredPosition({content->anchoredPosition().x, 0});
  }
  StartRoutine(ListRoutine());
}

AchievementItemController* AchievementListController::BindToUI(const AchievementPtr& achievement) {
  engine::GameObject* container = achievementContainer.get();
  if (!rowTemplate || !container) {
    engine::Log().error("Achievements: the list has no row template or container");
    return nullptr;
  }
  AchievementItemController& row = rowTemplate(*container);
  row.Show(achievement);
  CommonExtensions::SetParentUnitScale(row.gameObject(), *container);
  return &row;
}

engine::Routine AchievementListController::ListRoutine() {
  achievementCollection = AchievementCatalogues::Load(collectionResourcePath);
  RemoveRows<AchievementItemController>(achievementContainer.get());
  int collected = 0;
  for (const std::shared_ptr<BaseAchievement>& a : achievementCollection->AllAchievements()) {
    if (!a || !a->Show()) continue;
    AchievementItemController* row = BindToUI(a);
    // Each collected row moves to the next free place at the front, and the others stay behind in
    // the order they were made. For A, B, C, D with B and D collected, B goes to 0 and D to 1,
    // which gives B, D, A, C in a container that holds only rows.
    if (row && a->Collected()) row->gameObject().SetSiblingIndex(collected++);
  }
  // The co_await makes this function a coroutine; all rows are already built when it is reached.
  co_await engine::NextFrame{};
}

}  // namespace game
