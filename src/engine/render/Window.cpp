#include "engine/render/Window.h"

#include <cctype>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/RasteriserThreads.h"

namespace engine {

namespace {

// GL_RENDERER of the renderer's context ("" for a renderer that is not OpenGL).
std::string GlRendererString(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name || std::string_view(info.name).rfind("opengl", 0) != 0)
    return {};
  using GetString = const unsigned char* (*)(unsigned);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  constexpr unsigned kGlRenderer = 0x1F01;
  const unsigned char* text = getString ? getString(kGlRenderer) : nullptr;
  return text ? reinterpret_cast<const char*>(text) : "";
}

}  // namespace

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
  const RendererChoice choice = ChooseRenderer(def, driver ? driver : "");
  SDL_Renderer* renderer = nullptr;
  if (choice.tryAccelerated) {
    // SDL's 2D renderers never test depth or stencil; without those buffers behind the window
    // Mesa's CPU rasteriser copies and fills the window for less than half the CPU (with one
    // attached it takes its slower general path even for an unblended copy), and a GPU driver
    // keeps the memory.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    RasteriserThreads threads(SDL_GetCPUCount());
    Uint32 rflags = SDL_RENDERER_ACCELERATED | (def.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    renderer = SDL_CreateRenderer(window_, -1, rflags);
    if (!renderer) Log().warn("no accelerated renderer ({}); drawing with the software renderer", SDL_GetError());
    const std::string gl = renderer ? GlRendererString(renderer) : std::string();
    if (renderer && choice.refuseCpuRasteriser && IsCpuRasteriser(gl)) {
      Log().info("the OpenGL driver is '{}', which draws on the CPU; the software renderer draws the same frames "
                 "for less",
                 gl);
      SDL_DestroyRenderer(renderer);
      renderer = nullptr;
    }
    if (const int n = threads.Settle(renderer ? gl : std::string()); n > 0)
      Log().info("'{}' rasterises with {} threads (LP_NUM_THREADS sets another count)", gl, n);
  }
  if (!renderer) {
    // Offscreen, SDL would show the software renderer's frames through an OpenGL texture (it
    // takes Mesa's CPU rasteriser for a GPU), uploading and drawing every frame once more for
    // nobody to see; the plain memory framebuffer costs nothing. $SDL_FRAMEBUFFER_ACCELERATION
    // still decides when set.
    if (choice.offscreen) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!renderer) {
    Log().error("cannot create a renderer: {}", SDL_GetError());
    return;
  }
  device_ = std::make_unique<RenderDevice>(renderer);
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  rendererName_ = info.name ? info.name : "?";
  if (rendererName_.rfind("opengl", 0) == 0)  // "opengl", "opengles2", "opengles"
    glFlush_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFlush"));
  Log().info("window {}x{} on '{}' with the {} renderer{}", def.width, def.height, driver ? driver : "?",
             rendererName_, choice.why);
}

RendererChoice ChooseRenderer(const WindowDef& def, std::string_view videoDriver) {
  RendererChoice choice;
  choice.offscreen = videoDriver.size() == 9 && SDL_strncasecmp(videoDriver.data(), "offscreen", 9) == 0;
  const char* named = SDL_getenv("SDL_RENDER_DRIVER");
  const bool keepCpuRasteriser = def.cpuRasteriser || (named && *named);
  choice.refuseCpuRasteriser = !keepCpuRasteriser;
  if (def.software || SoftwareRenderForced()) {
    choice.why = " (software forced)";
  } else if (choice.offscreen && !keepCpuRasteriser) {
    // Nobody sees these frames and there is hardly ever a GPU behind them: an OpenGL context
    // would only load Mesa's CPU rasteriser (tens of megabytes) to be refused.
    choice.why = " (offscreen: no one sees the frames)";
  } else {
    choice.tryAccelerated = true;
  }
  return choice;
}

bool IsCpuRasteriser(std::string_view glRenderer) {
  std::string lower(glRenderer);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const char* name : {"llvmpipe", "softpipe", "software rasterizer", "swrast"})
    if (lower.find(name) != std::string::npos) return true;
  return false;
}

bool SoftwareRenderForced() {
  const char* own = SDL_getenv("TEMPO_CLASH_SOFTWARE_RENDER");
  if (own && *own && std::string(own) != "0") return true;
  const char* sdl = SDL_getenv("SDL_RENDER_DRIVER");
  return sdl && SDL_strcasecmp(sdl, "software") == 0;
}

Window::~Window() {
  if (leftToProcessEnd_) {
    (void)device_.release();  // the renderer's context, threads and textures go with the process
    return;
  }
  device_.reset();
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

int Window::width() const {
  int w = 0, h = 0;
  if (ok()) SDL_GetRendererOutputSize(renderer(), &w, &h);
  return w;
}

int Window::height() const {
  int w = 0, h = 0;
  if (ok()) SDL_GetRendererOutputSize(renderer(), &w, &h);
  return h;
}

void Window::Clear(Color c) {
  if (!ok()) return;
  auto ch = [](float v) { return static_cast<Uint8>(Clamp01(v) * 255.0f + 0.5f); };
  SDL_RenderSetClipRect(renderer(), nullptr);
  SDL_SetRenderDrawColor(renderer(), ch(c.r), ch(c.g), ch(c.b), ch(c.a));
  SDL_RenderClear(renderer());
}

void Window::Present() {
  if (!ok()) return;
  SDL_RenderPresent(renderer());
  if (glFlush_) glFlush_();  // the renderer's context is current after its present
}

bool Window::HandleEvent(const SDL_Event& e) {
  if (e.type == SDL_KEYDOWN && e.key.repeat == 0 && e.key.keysym.sym == SDLK_F11) {
    ToggleFullscreen();
    return true;
  }
  return false;
}

Image Window::Capture() const { return ok() ? device_->ReadPixels() : Image{}; }

void Window::SetFullscreen(bool on) {
  if (!window_) return;
  if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) fullscreen_ = on;
}

bool Window::SavePng(const std::filesystem::path& path) const {
  const Image shot = Capture();
  if (shot.empty()) {
    Log().error("cannot save screenshot {}: nothing was read back", path.string());
    return false;
  }
  return shot.SavePng(path);
}

}  // namespace engine
