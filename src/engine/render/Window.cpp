#include "engine/render/Window.h"

#include <SDL_image.h>

#include "engine/core/Log.h"

namespace engine {

Window::Window(const WindowDef& def) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Log().error("video init failed: {}", SDL_GetError());
    return;
  }
  Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
  if (def.resizable) flags |= SDL_WINDOW_RESIZABLE;
  window_ = SDL_CreateWindow(def.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, def.width,
                             def.height, flags);
  if (!window_) {
    Log().error("cannot open the window: {}", SDL_GetError());
    return;
  }
  const char* driver = SDL_GetCurrentVideoDriver();
  const bool offscreen = driver && std::string(driver) == "offscreen";
  if (!def.software && !offscreen) {
    Uint32 rflags = SDL_RENDERER_ACCELERATED | (def.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    renderer_ = SDL_CreateRenderer(window_, -1, rflags);
  }
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    Log().error("cannot create a renderer: {}", SDL_GetError());
    return;
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_, &info);
  Log().info("window {}x{} on '{}' with the {} renderer", def.width, def.height, driver ? driver : "?",
             info.name ? info.name : "?");
}

Window::~Window() {
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

int Window::width() const {
  int w = 0, h = 0;
  if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
  return w;
}

int Window::height() const {
  int w = 0, h = 0;
  if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
  return h;
}

void Window::Clear(Color c) {
  if (!renderer_) return;
  auto ch = [](float v) { return static_cast<Uint8>(Clamp01(v) * 255.0f + 0.5f); };
  SDL_SetRenderDrawColor(renderer_, ch(c.r), ch(c.g), ch(c.b), ch(c.a));
  SDL_RenderClear(renderer_);
}

void Window::Present() {
  if (renderer_) SDL_RenderPresent(renderer_);
}

void Window::SetFullscreen(bool on) {
  if (!window_) return;
  if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) fullscreen_ = on;
}

bool Window::SavePng(const std::filesystem::path& path) const {
  if (!renderer_) return false;
  const int w = width(), h = height();
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
  if (!surface) return false;
  bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ABGR8888, surface->pixels, surface->pitch) == 0;
  if (ok) {
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    ok = IMG_SavePNG(surface, path.string().c_str()) == 0;
  }
  if (!ok) Log().error("cannot save screenshot {}: {}", path.string(), SDL_GetError());
  SDL_FreeSurface(surface);
  return ok;
}

}  // namespace engine
