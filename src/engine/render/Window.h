// The game window and its SDL renderer. Portrait by default; resizable. The renderer is an
// accelerated one (OpenGL or OpenGL ES 2, with vsync when asked) wherever one opens on a GPU;
// SDL's software renderer when none opens, when the only one is a CPU rasteriser (Mesa's
// llvmpipe, softpipe or swrast: it draws a battle frame for two to three times the CPU of
// SDL's own blitters, so a player without a GPU driver and every headless run draw with the
// software renderer), on the offscreen video driver of headless runs (no one sees its frames,
// and an OpenGL context there would load Mesa's rasteriser only to refuse it), or when forced
// (WindowDef::software, the environment variable TEMPO_CLASH_SOFTWARE_RENDER=1, or
// SDL_RENDER_DRIVER=software). Naming a driver in SDL_RENDER_DRIVER (e.g. "opengl") or
// WindowDef::cpuRasteriser keeps an accelerated renderer in both cases.
// Either way every frame can be read back and saved as PNG. Which renderer runs is logged
// once. F11 toggles fullscreen (HandleEvent). Main thread only.
//
// Present flushes an OpenGL renderer's commands after the swap: on the offscreen driver the
// window is an EGL pixel buffer, whose swap does nothing (not even a flush), and Mesa then
// queues every frame's drawing and uploads unrun, hundreds of megabytes a minute.
//
// An OpenGL window is asked for without depth and stencil buffers (the 2D renderers use
// neither, and Mesa's CPU rasteriser draws into a window without them for less); on that
// rasteriser the game also picks its thread count (RasteriserThreads) unless the player did.
#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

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
  /// Force SDL's software renderer instead of an accelerated one.
  bool software = false;
  /// Keep an accelerated renderer even when it rasterises on the CPU or draws offscreen
  /// (benches measuring it).
  bool cpuRasteriser = false;
};

/// True for the renderer string of an OpenGL driver that rasterises on the CPU
/// ("llvmpipe (LLVM 15.0.6, 256 bits)", "softpipe", "Software Rasterizer", "swrast").
bool IsCpuRasteriser(std::string_view glRenderer);

/// How the window picks its renderer, decided before anything opens: whether to try an
/// accelerated one at all, whether to refuse it when it turns out to rasterise on the CPU, and
/// the note the log line gets. Reads the environment (SDL_RENDER_DRIVER,
/// TEMPO_CLASH_SOFTWARE_RENDER) and the video driver's name.
struct RendererChoice {
  bool tryAccelerated = false;
  bool refuseCpuRasteriser = true;
  bool offscreen = false;
  const char* why = "";
};
RendererChoice ChooseRenderer(const WindowDef& def, std::string_view videoDriver);

/// True when the environment forces the software renderer (TEMPO_CLASH_SOFTWARE_RENDER set
/// to anything but "" or "0", or SDL_RENDER_DRIVER=software).
bool SoftwareRenderForced();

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
  /// The name SDL gives the renderer in use ("opengl", "opengles2", "software"...).
  const std::string& rendererName() const { return rendererName_; }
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

  /// Leaves the renderer, the window and the video subsystem to the end of the process, which
  /// takes them back at once (engine/core/ProcessEnd.h): the destructor then takes nothing down.
  /// Nothing may draw after it.
  void LeaveToProcessEnd() { leftToProcessEnd_ = true; }

 private:
  SDL_Window* window_ = nullptr;
  std::unique_ptr<RenderDevice> device_;
  std::string rendererName_;
  void (*glFlush_)() = nullptr;  // an OpenGL renderer's, for Present
  bool fullscreen_ = false;
  bool leftToProcessEnd_ = false;
};

}  // namespace engine
