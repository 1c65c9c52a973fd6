/*
 * Runs the shared life of a lucky item: Init sets it waiting, OnActivate stamps the start time,
 * and Update notices the expiry and calls OnFinishActivating.
 */
#include "progression/boosts/LuckyItem.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {

double LuckyItem::Now() { return engine::GameTime().realtimeSinceStartup; }

// The end is exclusive: activated at 10 s with timeActivating 5, this holds until just before 15
// s, and turns false even before Update clears the flag.
bool LuckyItem::IsActivating() const { return activating && Now() < activationTime + info.timeActivating; }

void LuckyItem::End() {
  started = false;
  gameObject().SetActive(false);
}

void LuckyItem::OnActivate() {
  if (activating) return;
  activating = true;
  activationTime = Now();
}

void LuckyItem::Init(const LuckyItemInfo& itemInfo) {
  info = itemInfo;
  started = true;
  activating = false;
}

bool LuckyItem::IsTouched(engine::Vec2 point) const {
  const engine::Vec3 at = transform().position();
  return std::abs(point.x - at.x) <= offsetTouchX && std::abs(point.y - at.y) <= offsetTouchY;
}

void LuckyItem::Update() {
  if (activating && !IsActivating()) {
    // Cleared before the hook runs, so one activation reports its end once.
    activating = false;
    OnFinishActivating();
  }
}

}  // namespace game
