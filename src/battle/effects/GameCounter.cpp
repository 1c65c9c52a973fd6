/*
 * Keeps a number on a label and fires the trigger of the range an added count lands in; setting
 * the count directly fires nothing.
 */
#include "battle/effects/GameCounter.h"

#include <fmt/format.h>

#include "engine/ui/Text.h"
#include "frame/views/characters/Triggers.h"

namespace game {

std::string GameCounter::DisplayText() const {
  // Plain decimal: whole numbers without a fraction, others with what they need.
  return prefixCounterText + fmt::format("{}", currentCount + offsetCountDisplay) + afterFixCounterText;
}

void GameCounter::SetCount(float value) {
  currentCount = value;
  if (engine::ui::Text* label = counterText.get()) label->SetText(DisplayText());
}

void GameCounter::Count(float delta) {
  SetCount(currentCount + delta);
  for (const GameCounterEvent& e : listEvents) {
    // With ranges 0 to 10 and 10 to 20, a count of 10 fires the first.
    if (currentCount < e.countMin || currentCount > e.countMax) continue;
    if (DoTrigger* t = e.trigger.get()) t->Trigger();
    return;
  }
}

}  // namespace game
