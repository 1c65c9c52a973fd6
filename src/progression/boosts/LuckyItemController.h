// LuckyItemController: one kind of lucky item in a battle scene. It makes items from its
// info's template when asked (reusing those that are neither waiting nor active), at most
// numberItemMax while the scene lives, each request passing a percent draw of the engine's
// seeded random source. LuckyStarItemController (the falling stars) draws by the player's
// health instead: the lower it is, the likelier a star.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "progression/boosts/LuckyItem.h"

namespace game {

class LuckyItemController : public engine::Component {
 public:
  LuckyItemInfo itemInfo;
  std::vector<engine::Handle<LuckyItem>> items;
  int generatedCount = 0;

  /// False when the limit is reached; else a draw of 0..99 below ActivationProbability.
  bool CanGenerateItem();
  virtual int ActivationProbability() const { return itemInfo.probabilityActive; }
  /// Starts a reused or new item (null when the template is missing: logged once).
  LuckyItem* GenerateItem();
  /// The first item neither waiting nor active; null when none.
  LuckyItem* GetItemAvaiable() const;
  std::vector<LuckyItem*> GetLuckyItemActivating() const;
  std::vector<LuckyItem*> AllLuckyItems() const;
  LuckyItemType ItemType() const { return itemInfo.type; }

 private:
  bool loggedMissingTemplate_ = false;
};

class LuckyStarItemController final : public LuckyItemController {
 public:
  int percentHp1 = 50;
  int percentHp2 = 20;
  int probability_hp1 = 2;
  int probability_hp2 = 5;
  int probability_hp3 = 10;

  /// By the battle's health h (percent of its maximum): hp1 above percentHp1, hp2 above
  /// percentHp2, else hp3; 0 without a battle, a bar or a positive maximum.
  int ActivationProbability() const override;
  /// The same for a given health and maximum (no bar: pass a maximum of 0).
  int ChanceAt(float health, float maxHealth) const;
};

}  // namespace game
