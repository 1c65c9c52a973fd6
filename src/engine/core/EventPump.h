// Drains SDL's event queue once a frame (Phase::Input) and hands every event to the
// listeners; turns window close, focus changes, the back key and dropped files into AppEvents
// (a dropped file's path is freed here once every listener has seen the event). Scripted and
// injected keys come through Deliver, so they reach the same handling as the keyboard's.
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
  /// Handles `e` as if it had come from SDL's queue: app events, then the listeners.
  void Deliver(const SDL_Event& e) { Dispatch(e); }
  /// While held (the input system holds input behind a full-screen card) Escape raises no
  /// back key; the key event still reaches the listeners.
  void SetBackKeyHeld(bool held) { backKeyHeld_ = held; }
  bool backKeyHeld() const { return backKeyHeld_; }

 private:
  void Dispatch(const SDL_Event& e);

  Engine& engine_;
  Connection hook_;
  bool backKeyHeld_ = false;
};

}  // namespace engine
