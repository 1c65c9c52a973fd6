// Application-level happenings the game reacts to, and what the platform is.
#pragma once

#include <string>

#include "engine/core/Event.h"

namespace engine {

struct AppEvents {
  /// The window was closed or the process asked to stop; the engine quits after the frame.
  Event<> quitRequested;
  /// Raised once, before the scenes are torn down at quit (save progress here).
  Event<> applicationQuit;
  /// false when the window loses focus (the game pauses), true when it regains it.
  Event<bool> focusChanged;
  /// The back key (Escape on the desktop).
  Event<> backPressed;
  /// Set when quitting has begun; singletons refuse to be created after this.
  bool quitting = false;
  bool focused = true;
};

struct PlatformInfo {
  bool isMobile = false;
  /// Developer runs (`--dev`) stand for the editor build: debug keys and console.
  bool isEditor = false;
  bool headless = false;
  std::string name = "Linux";
};

}  // namespace engine
