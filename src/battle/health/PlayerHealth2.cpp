/*
 * Keeps a clamped hit point count; Change and SetHP meet in Apply, while Start and RecoverFull go
 * straight to the triggers.
 */
#include "battle/health/PlayerHealth2.h"

#include <algorithm>
#include <string>

#include "battle/health/HealthBattle.h"
#include "engine/ui/Text.h"

namespace game {

void PlayerHealth2::Start() {
  ins = this;
  ApplyTriggers();
}

void PlayerHealth2::OnDestroy() {
  // A newer instance may have taken `ins` already, and it must not be cleared.
  if (ins.get() == this) ins = nullptr;
}

void PlayerHealth2::Change(int delta) { Apply(currentHealth + delta); }

void PlayerHealth2::SetHP(int value) { Apply(value); }

void PlayerHealth2::Apply(int value) {
  HealthBattle* battle = CurrentHealthBattle();
  if (!battle || !battle->isPlaying()) return;
  // The inner max keeps the bounds in order, since std::clamp is undefined when the upper one is
  // below the lower.
  currentHealth = std::clamp(value, 0, std::max(0, maxHealth));
  ApplyTriggers();
  if (currentHealth < 1) battle->PreGameOver();
}

void PlayerHealth2::RecoverFull() {
  currentHealth = maxHealth;
  ApplyTriggers();
}

void PlayerHealth2::ApplyTriggers() {
  for (const PlayerHealthChange& entry : listHealthChangeTrigger) {
    // Both ends count as inside: a range of 5 to 10 fires at 5 and at 10.
    if (currentHealth < entry.minHealth || currentHealth > entry.maxHealth) continue;
    if (DoTrigger* trigger = entry.animationTrigger.get()) trigger->Trigger();
  }
  if (auto* text = txtCurrentHealth.get()) text->SetText(std::to_string(currentHealth - 1));
}

}  // namespace game
