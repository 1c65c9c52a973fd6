// HealthBattle: what the health components placed in a map (the animator gauge and the hit
// point counter) ask of the running battle. The game controller implements it; tests register
// a small fake component. Main thread only.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

class HealthBar;

class HealthBattle {
 public:
  virtual ~HealthBattle() = default;
  /// The battle's state is PLAYING.
  virtual bool isPlaying() const = 0;
  /// The bar in use (the map's own once swapped in), or null.
  virtual HealthBar* GetHealthBar() const = 0;
  /// Starts the pre-game-over flow.
  virtual void PreGameOver() = 0;
};

/// The battle component registered last (the game controller registers itself when it is
/// created; tests register a fake). A weak handle: empty once that component is gone.
inline engine::Handle<engine::Component> registeredHealthBattle{};

/// The battle of the current scene: the global state's game controller when it implements
/// HealthBattle, else the registered component when it does; else null.
HealthBattle* CurrentHealthBattle();

}  // namespace game
