/*
 * Passes battle requests on to the controller of the right kind and folds the state of all active
 * items into single answers: one protecting item is enough, and score bonuses add up. A touch
 * activates at most one waiting item.
 */
#include "progression/boosts/LuckyItemManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {

void LuckyItemManager::Awake() { ins = engine::Handle<LuckyItemManagerView>(this); }

void LuckyItemManager::OnDestroy() {
  // Clears only its own registration, so a manager that has since taken over the handle stays
  // reachable.
  if (ins.get() == this) ins = nullptr;
}

LuckyItemController* LuckyItemManager::GetListLuckyItemsByType(LuckyItemType type) const {
  for (const auto& h : luckyItemsController)
    if (LuckyItemController* c = h.get(); c && c->ItemType() == type) return c;
  return nullptr;
}

bool LuckyItemManager::GenerateLuckyItem(LuckyItemType type) {
  LuckyItemController* c = GetListLuckyItemsByType(type);
  // The order matters: the limit and the draw come first, and only a pass starts an item. A
  // missing template also gives false.
  return c && c->CanGenerateItem() && c->GenerateItem();
}

std::vector<LuckyItem*> LuckyItemManager::Active() const {
  std::vector<LuckyItem*> out;
  for (const auto& h : luckyItemsController)
    if (const LuckyItemController* c = h.get())
      for (LuckyItem* item : c->GetLuckyItemActivating()) out.push_back(item);
  return out;
}

bool LuckyItemManager::IsNotLoseHpWhenMissNote() const {
  for (const LuckyItem* item : Active())
    if (item->IsNoteLoseHpWhenMissNote()) return true;
  return false;
}

bool LuckyItemManager::IsNotLoseHpWhenTouchWrong() const {
  for (const LuckyItem* item : Active())
    if (item->IsNotLoseHpWhenTouchWrong()) return true;
  return false;
}

float LuckyItemManager::GetScoreBoost() const {
  float boost = 1.0f;
  // Bonuses add rather than multiply: two active items at 0.5 give 1 + 0.5 + 0.5 = 2.
  for (const LuckyItem* item : Active()) boost += item->ScoreBoostRate();
  return boost;
}

bool LuckyItemManager::HandleTouch(engine::Vec2 point, bool isNoteDownToUp) {
  LuckyItem* pick = nullptr;
  for (const auto& h : luckyItemsController) {
    const LuckyItemController* c = h.get();
    if (!c) continue;
    for (LuckyItem* item : c->AllLuckyItems()) {
      if (!item->IsStarted() || item->IsActivating() || !item->CanActivate() || !item->IsTouched(point)) continue;
      const float y = item->transform().position().y;
      // Where touch areas overlap, the item furthest along the notes' direction wins: the highest
      // when they rise, the lowest when they fall, so y -2 then beats y 1. At equal heights the
      // first one found stays.
      if (!pick || (isNoteDownToUp ? y > pick->transform().position().y : y < pick->transform().position().y))
        pick = item;
    }
  }
  if (!pick) return false;
  pick->OnActivate();
  return true;
}

}  // namespace game
