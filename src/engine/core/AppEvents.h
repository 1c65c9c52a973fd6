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
  /// A file was dropped on the window, with its path (UTF-8).
  Event<const std::string&> fileDropped;
  /// true when the app goes to the background (the window lost its focus or was minimised),
  /// false when it is back (focused and not minimised). Raised once per change, after
  /// focusChanged; headless runs have neither.
  Event<bool> applicationPause;
  /// Set when quitting has begun; singletons refuse to be created after this.
  bool quitting = false;
  bool focused = true;
  bool minimized = false;
  /// The state applicationPause last reported.
  bool paused = false;
};

struct PlatformInfo {
  bool isMobile = false;
  /// Developer runs (`--dev`) stand for the editor build: debug keys and console.
  bool isEditor = false;
  bool headless = false;
  std::string name = "Linux";
};

}  // namespace engine
