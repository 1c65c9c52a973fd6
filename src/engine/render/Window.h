// The game window and its SDL renderer. Portrait by default; resizable. With
// SDL_VIDEODRIVER=offscreen (or `headless`) it renders through the software renderer, so
// every frame can be saved as PNG without a display.
#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {

struct WindowDef {
  std::string title = "Tempo Clash";
  int width = 540;
  int height = 960;
  bool resizable = true;
  bool vsync = true;
  /// Force the software renderer (headless runs, screenshots in tests).
  bool software = false;
};

class Window {
 public:
  /// Opens the window; ok() is false (and the reason logged) when SDL video fails.
  explicit Window(const WindowDef& def);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  bool ok() const { return renderer_ != nullptr; }
  SDL_Window* sdl() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }
  /// Output size in pixels (may differ from the window size on high-DPI screens).
  int width() const;
  int height() const;

  void Clear(Color c);
  void Present();
  void SetFullscreen(bool on);
  bool fullscreen() const { return fullscreen_; }

  /// Saves what was last drawn (before Present) as PNG; false and a log line on failure.
  bool SavePng(const std::filesystem::path& path) const;

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool fullscreen_ = false;
};

}  // namespace engine
