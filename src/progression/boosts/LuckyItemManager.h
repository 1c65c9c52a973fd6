// LuckyItemManager: the lucky items of one battle scene - one controller per kind - as the
// battle reaches them through LuckyItemManagerView::ins, which it sets when created and clears
// when destroyed (so the view never outlives its scene).
#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "frame/views/Boosts.h"
#include "progression/boosts/LuckyItemController.h"

namespace game {

class LuckyItemManager final : public LuckyItemManagerView {
 public:
  std::vector<engine::Handle<LuckyItemController>> luckyItemsController;

  /// The first controller of that kind; null when none.
  LuckyItemController* GetListLuckyItemsByType(LuckyItemType type) const;

  bool GenerateLuckyItem(LuckyItemType type) override;
  bool IsNotLoseHpWhenMissNote() const override;
  bool IsNotLoseHpWhenTouchWrong() const override;
  float GetScoreBoost() const override;
  bool HandleTouch(engine::Vec2 point, bool isNoteDownToUp) override;

  void Awake() override;
  void OnDestroy() override;

 private:
  std::vector<LuckyItem*> Active() const;
};

}  // namespace game
