// PlayerHealth2: the whole-number hit points some maps count with animations (20 by default).
// Change and SetHP act only while the battle is PLAYING; they clamp to 0..maxHealth, fire
// every trigger whose range holds the new value (in list order, several may fire), and start
// the pre-game-over flow below 1. RecoverFull refills without the state check. The optional
// text shows currentHealth - 1 ("19" at 20 of 20). `ins` is the live instance, set at Start.
// Main thread only.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "frame/views/characters/Triggers.h"

namespace engine::ui {
class Text;
}

namespace game {

struct PlayerHealthChange {
  int minHealth = 0;
  int maxHealth = 0;
  engine::Handle<DoTrigger> animationTrigger{};
};

class PlayerHealth2 : public engine::Component {
 public:
  static inline engine::Handle<PlayerHealth2> ins{};

  int maxHealth = 20;
  int currentHealth = 20;
  std::vector<PlayerHealthChange> listHealthChangeTrigger;
  engine::Handle<engine::ui::Text> txtCurrentHealth{};

  /// Registers as `ins` and applies the triggers once.
  void Start() override;
  void OnDestroy() override;
  void Change(int delta);
  void SetHP(int value);
  void RecoverFull();

 private:
  void Apply(int value);
  void ApplyTriggers();
};

}  // namespace game
