/*
 * Builds the card of one road map node: connectors, lock, the line to the next node and one item
 * per goal. A tap on an item comes back through its event to OnGoalPicked, which opens the shared
 * detail popup for this node.
 */
#include "progression/screens/challenge/ChallengeItemController.h"

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "frame/util/CommonExtensions.h"
#include "progression/screens/challenge/ChallengeAchievementDetail.h"
#include "progression/screens/challenge/ChallengeAchievementItemController.h"

namespace game {

namespace {

void SetAlpha(const engine::Handle<engine::ui::Image>& image, float alpha) {
  if (engine::ui::Image* i = image.get()) i->SetColor(i->color().withAlpha(alpha));
}

}  // namespace

// Can be called again on the same card, as the old items are replaced. A null node updates only
// the connectors and leaves the rest as it was.
void ChallengeItemController::Show(std::shared_ptr<BaseChallenge> node, NodeShape shape, ChallengeAchievementDetail* detail) {
  node_ = std::move(node);
  shape_ = std::move(shape);
  detail_ = engine::Handle<ChallengeAchievementDetail>(detail);
  SetAlpha(left, shape_.LeftConnectorAlpha());
  SetAlpha(right, shape_.RightConnectorAlpha());
  if (!node_) return;
  if (engine::GameObject* lock = lockObject.get()) lock->SetActive(node_->Locked());
  if (engine::GameObject* line = bottom.get()) line->SetActive(node_->HasNextChallenge());

  engine::GameObject* container = challengeAchievementContainer.get();
  if (!container) return;
  // Drops the connections to the old items before those items are destroyed.
  goalTaps_.clear();
  // Walks a copy of the child list, so removing children cannot disturb the loop. Children without
  // the item component are kept.
  for (engine::GameObject* child : std::vector<engine::GameObject*>(container->children()))
    if (child->GetComponent<ChallengeAchievementItemController>()) {
      child->SetActive(false);
      engine::Destroy(child);
    }
  if (!challengeAchievementPrefab) return;
  const auto& goals = node_->ChallengeAchievements();
  for (std::size_t i = 0; i < goals.size(); ++i) {
    ChallengeAchievementItemController& item = challengeAchievementPrefab(*container);
    item.Show(goals[i], node_->Id());
    CommonExtensions::SetParentUnitScale(item.gameObject(), *container);
    // The offset keeps index 0 for another child of the container: goals 0, 1 and 2 go to places
    // 1, 2 and 3.
    item.gameObject().SetSiblingIndex(static_cast<int>(i) + 1);
    engine::Handle<ChallengeItemController> self(this);
    goalTaps_.push_back(item.OnPlayingChallengeEvent.Subscribe([self](std::shared_ptr<ChallengeAchievement> goal) {
      if (ChallengeItemController* card = self.get()) card->OnGoalPicked(goal);
    }));
  }
}

void ChallengeItemController::OnChallengeItemClickedCallback() { OnChallengeItemClickedEvent.Invoke(); }

// Raises the same event as a tap on the card itself, before the popup opens. Without a popup the
// event is all that happens.
void ChallengeItemController::OnGoalPicked(const std::shared_ptr<ChallengeAchievement>& goal) {
  OnChallengeItemClickedEvent.Invoke();
  if (ChallengeAchievementDetail* popup = detail_.get()) popup->Show(node_, goal);
}

}  // namespace game
