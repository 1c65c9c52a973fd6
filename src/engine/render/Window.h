// The game window and its SDL renderer. Portrait by default; resizable. The renderer is
// hardware-accelerated with vsync where the driver offers it, SDL's software renderer
// otherwise. With SDL_VIDEODRIVER=offscreen (or `headless`) it renders through the software
// renderer, so every frame can be saved as PNG without a display. F11 toggles fullscreen
// (HandleEvent). Main thread only.
#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Image.h"
#include "engine/render/RenderDevice.h"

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

  bool ok() const { return device_ && device_->ok(); }
  SDL_Window* sdl() const { return window_; }
  SDL_Renderer* renderer() const { return device_ ? device_->sdl() : nullptr; }
  /// The renderer as a device (textures, read-back); only when ok(), while the window lives.
  RenderDevice& device() { return *device_; }
  /// Output size in pixels (may differ from the window size on high-DPI screens).
  int width() const;
  int height() const;

  void Clear(Color c);
  void Present();
  void SetFullscreen(bool on);
  void ToggleFullscreen() { SetFullscreen(!fullscreen_); }
  bool fullscreen() const { return fullscreen_; }
  /// Handles the window's own keys (F11: fullscreen); true when the event was used.
  bool HandleEvent(const SDL_Event& e);

  /// Saves what was last drawn (before Present) as PNG; false and a log line on failure.
  bool SavePng(const std::filesystem::path& path) const;
  /// What was last drawn (before Present); empty on failure.
  Image Capture() const;

 private:
  SDL_Window* window_ = nullptr;
  std::unique_ptr<RenderDevice> device_;
  bool fullscreen_ = false;
};

}  // namespace engine
