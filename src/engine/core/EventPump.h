// Drains SDL's event queue once a frame (Phase::Input) and hands every event to the
// listeners; turns window close, focus changes and the back key into AppEvents.
#pragma once

#include <SDL.h>

#include "engine/core/Event.h"

namespace engine {

class Engine;

class EventPump {
 public:
  explicit EventPump(Engine& engine);

  /// Every SDL event, in arrival order (input, UI text entry, window changes).
  Event<const SDL_Event&> onEvent;

  /// Drains the queue now (the Input hook calls this).
  void Pump();

 private:
  void Dispatch(const SDL_Event& e);

  Engine& engine_;
  Connection hook_;
};

}  // namespace engine
