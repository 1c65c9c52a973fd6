/*
 * Decides by limit and percent draw whether a lucky item may appear, and hands out a reused or
 * newly instantiated one. CanGenerateItem has to be asked first, since GenerateItem checks neither
 * the limit nor the chance. Items stay in the list after use and become available again once both
 * their flags are clear.
 */
#include "progression/boosts/LuckyItemController.h"

#include "battle/controller/GameController.h"
#include "battle/health/HealthBar.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"

namespace game {

bool LuckyItemController::CanGenerateItem() {
  // The limit counts starts, reused items included, not objects. Reaching it returns before the
  // draw, so no random number is consumed.
  if (itemInfo.numberItemMax != -1 && generatedCount >= itemInfo.numberItemMax) return false;
  return engine::Rng().Range(0, 100) < ActivationProbability();
}

LuckyItem* LuckyItemController::GetItemAvaiable() const {
  for (const auto& h : items)
    if (LuckyItem* item = h.get(); item && !item->started && !item->activating) return item;
  return nullptr;
}

LuckyItem* LuckyItemController::GenerateItem() {
  LuckyItem* item = GetItemAvaiable();
  if (!item) {
    engine::GameObject* o = engine::Engine::Get().templates().Instantiate(itemInfo.itemPrefab, &gameObject());
    item = o ? o->GetComponent<LuckyItem>() : nullptr;
    if (!item) {
      if (!loggedMissingTemplate_)
        engine::Log().error("Lucky items: template '{}' is missing or has no lucky item; no items of this kind",
                            itemInfo.itemPrefab);
      loggedMissingTemplate_ = true;
      // The template produced an object without a lucky item, so it is destroyed rather than left
      // under this controller.
      if (o) engine::Destroy(o);
      return nullptr;
    }
    items.emplace_back(item);
  }
  // A reused item was deactivated when it ended, so it has to be woken here.
  item->gameObject().SetActive(true);
  item->Init(itemInfo);
  ++generatedCount;
  return item;
}

std::vector<LuckyItem*> LuckyItemController::GetLuckyItemActivating() const {
  std::vector<LuckyItem*> out;
  for (const auto& h : items)
    if (LuckyItem* item = h.get(); item && item->IsActivating()) out.push_back(item);
  return out;
}

std::vector<LuckyItem*> LuckyItemController::AllLuckyItems() const {
  std::vector<LuckyItem*> out;
  for (const auto& h : items)
    if (LuckyItem* item = h.get()) out.push_back(item);
  return out;
}

int LuckyStarItemController::ChanceAt(float health, float maxHealth) const {
  // The negated comparison also catches a NaN maximum, which would pass a plain test for zero or
  // less.
  if (!(maxHealth > 0)) return 0;
  // With the default thresholds, 30 of 60 is 50 percent, which is not above 50, so the chance is
  // probability_hp2; exactly 20 percent already falls to probability_hp3.
  const float h = health * 100.0f / maxHealth;
  if (h > static_cast<float>(percentHp1)) return probability_hp1;
  if (h > static_cast<float>(percentHp2)) return probability_hp2;
  return probability_hp3;
}

int LuckyStarItemController::ActivationProbability() const {
  const GameController* battle = GameController::THIS.get();
  const HealthBar* bar = battle ? battle->healthBar.get() : nullptr;
  return bar ? ChanceAt(bar->currentHealth, bar->MAX_HEALTH) : 0;
}

}  // namespace game
