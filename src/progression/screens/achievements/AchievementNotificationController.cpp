/*
 * Shows newly collected achievements as rows that shrink away after a while, and can keep them
 * back while another panel needs the view. Show either fills the rows at once or, while `holdRows`
 * answers true, stores them in `waiting_` for Update to fill later. Both ways go through Fill,
 * which replaces the earlier rows. RowsInView reports waiting and visible rows alike, and the
 * reward cards on song results wait on its answer.
 */
#include "progression/screens/achievements/AchievementNotificationController.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/util/CommonExtensions.h"
#include "progression/screens/achievements/RemoveRows.h"
#include "progression/screens/achievements/AchievementPictures.h"

namespace game {

void AchievementNotificationItemController::Show(AchievementPtr shown) {
  achievement_ = std::move(shown);
  if (!achievement_) return;
  const IAchievement& a = *achievement_;
  if (engine::ui::Text* t = txtTitle.get()) t->SetText(a.Title());
  if (engine::ui::Text* t = txtContent.get()) t->SetText(a.Content());
  AchievementPictures::ShowBadge(a, icon.get());
  AchievementPictures::ShowFace(a, secondaryIcon.get());
  // The row stays at full size for kShowSeconds and then shrinks to zero. It is not removed at the
  // end; RowsInView takes the zero scale as the sign that it has gone, and the next Fill clears it
  // away.
  engine::tween::Scale(transform(), 0.0f, kShrinkSeconds).SetDelay(kShowSeconds);
}

void AchievementNotificationController::Show(const AchievementList& achievements) {
  AchievementList shown;
  // Null entries are dropped here, so the logging and the rows below can use each pointer
  // unchecked.
  for (const AchievementPtr& a : achievements)
    if (a) shown.push_back(a);
  if (shown.empty()) return;
  for (const AchievementPtr& a : shown) engine::Log().info("Achievement collected: {} ({})", a->Title(), a->Id());
  if (holdRows && holdRows()) {
    waiting_ = std::move(shown);
    // Hides rows left from an earlier call during the hold; Fill switches the container on again.
    if (engine::GameObject* container = collectedAchievementContainer.get()) container->SetActive(false);
    gameObject().SetActive(true);  // so Update sees the hold lift
    return;
  }
  Fill(shown);
}

void AchievementNotificationController::Update() {
  // The hold is asked about only while something waits.
  if (waiting_.empty() || (holdRows && holdRows())) return;
  const AchievementList shown = std::move(waiting_);
  // A moved-from list is not guaranteed to be empty, and leftovers would make the next Update fill
  // the rows again.
  waiting_.clear();
  Fill(shown);
}

void AchievementNotificationController::Fill(const AchievementList& shown) {
  engine::GameObject* container = collectedAchievementContainer.get();
  RemoveRows<AchievementNotificationItemController>(container);
  if (container) container->SetActive(true);
  for (const AchievementPtr& a : shown) BindToUI(a);
  gameObject().SetActive(true);
}

AchievementNotificationItemController* AchievementNotificationController::BindToUI(const AchievementPtr& achievement) {
  engine::GameObject* container = collectedAchievementContainer.get();
  if (!rowTemplate || !container) {
    engine::Log().error("Achievements: the notification panel has no row template or container");
    return nullptr;
  }
  AchievementNotificationItemController& row = rowTemplate(*container);
  CommonExtensions::SetParentUnitScale(row.gameObject(), *container);
  row.Show(achievement);
  return &row;
}

bool AchievementNotificationController::RowsInView() const {
  // An inactive panel answers false even with rows waiting, since the Update that would show them
  // does not run there and the cards would be held with no end.
  if (!waiting_.empty()) return gameObject().activeInHierarchy();  // they come at the next Update
  const engine::GameObject* container = collectedAchievementContainer.get();
  if (!container || !container->activeInHierarchy()) return false;
  // The container is known to be active here, so each child's own flag is enough. Children without
  // the row component, such as decoration, do not count.
  for (const engine::GameObject* child : container->children())
    if (child->activeSelf() && child->GetComponent<AchievementNotificationItemController>() &&
        child->transform().localScale().x > 0)
      return true;
  return false;
}

void AchievementNotificationController::Hide() { gameObject().SetActive(false); }

}  // namespace game
