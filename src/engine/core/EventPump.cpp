/*
 * Feeds SDL events into the engine during its Input phase. Polled and delivered events both go
 * through Dispatch, which updates the AppEvents state and raises its signals before the raw
 * listeners run, so those listeners see the new focus and pause state.
 */
#include "engine/core/EventPump.h"

#include <string>

#include "engine/core/Engine.h"

namespace engine {

EventPump::EventPump(Engine& engine) : engine_(engine) {
  hook_ = engine.AddHook(Phase::Input, [this] { Pump(); });
}

void EventPump::Pump() {
  if (SDL_WasInit(SDL_INIT_EVENTS) == 0) return;
  SDL_Event e;
  while (SDL_PollEvent(&e)) Dispatch(e);
}

void EventPump::Dispatch(const SDL_Event& e) {
  AppEvents& app = engine_.app();
  switch (e.type) {
    case SDL_QUIT: app.quitRequested.Invoke(); break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && app.focused) {
        app.focused = false;
        app.focusChanged.Invoke(false);
      } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED && !app.focused) {
        app.focused = true;
        app.focusChanged.Invoke(true);
      } else if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
        app.minimized = true;
      } else if (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_MAXIMIZED) {
        app.minimized = false;
      }
      // Pause is derived from both flags and raised only when the result changes: losing focus and
      // then being minimized pauses once, and a restore without focus stays paused.
      if (const bool paused = !app.focused || app.minimized; paused != app.paused) {
        app.paused = paused;
        app.applicationPause.Invoke(paused);
      }
      break;
    case SDL_KEYDOWN:
      if (e.key.keysym.sym == SDLK_ESCAPE && e.key.repeat == 0 && !backKeyHeld_) app.backPressed.Invoke();
      break;
    default: break;
  }
  onEvent.Invoke(e);
  if (e.type == SDL_DROPFILE && e.drop.file) {
    // Copied before the free, so the path outlives SDL's buffer.
    const std::string path(e.drop.file);
    SDL_free(e.drop.file);  // SDL hands the text over to whoever receives the event
    app.fileDropped.Invoke(path);
  }
}

}  // namespace engine
