/*
 * Wraps an SDL renderer with size queries, pixel read-back and two small textures painted in
 * memory on first request. SurfaceCanvas puts such a device over a memory surface. Lifetimes are
 * what matters here: textures watch the device's life token, the device destroys the renderer it
 * was given, and the canvas keeps its surface until that renderer is gone.
 */
#include "engine/render/RenderDevice.h"

#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/SoftwareCopy.h"
#include "engine/render/Texture.h"

namespace engine {

RenderDevice::RenderDevice(SDL_Renderer* renderer) : renderer_(renderer), life_(std::make_shared<int>(0)) {
  if (renderer_) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

RenderDevice::~RenderDevice() {
  // The device's own textures go first, while the token is still valid and the renderer exists, so
  // they can free their SDL textures themselves.
  placeholder_.reset();
  softDot_.reset();
  life_.reset();  // textures still alive from here on leave their SDL texture to SDL
  if (renderer_) SDL_DestroyRenderer(renderer_);
}

int RenderDevice::width() const {
  int w = 0, h = 0;
  if (!renderer_) return 0;
  if (SDL_Texture* t = SDL_GetRenderTarget(renderer_)) SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
  else SDL_GetRendererOutputSize(renderer_, &w, &h);
  return w;
}

int RenderDevice::height() const {
  int w = 0, h = 0;
  if (!renderer_) return 0;
  if (SDL_Texture* t = SDL_GetRenderTarget(renderer_)) SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
  else SDL_GetRendererOutputSize(renderer_, &w, &h);
  return h;
}

bool RenderDevice::software() const {
  SDL_RendererInfo info{};
  return renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

Image RenderDevice::ReadPixels() const {
  const int w = width(), h = height();
  if (!renderer_ || w <= 0 || h <= 0) return {};
  // The whole target: reset the viewport so SDL reads from the top-left corner.
  SDL_Rect oldViewport;
  SDL_RenderGetViewport(renderer_, &oldViewport);
  SDL_RenderSetViewport(renderer_, nullptr);
  Image img(w, h);
  const bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, img.data(), w * 4) == 0;
  // Restored before the result is checked, so a failed read also leaves the viewport as it was.
  SDL_RenderSetViewport(renderer_, &oldViewport);
  if (!ok) {
    Log().error("cannot read the rendered pixels: {}", SDL_GetError());
    return {};
  }
  return img;
}

const TexturePtr& RenderDevice::placeholder() {
  // A failed creation leaves the pointer null, so the next call tries again; without a renderer
  // the result stays null.
  if (!placeholder_ && renderer_) {
    constexpr int kSize = 16, kCell = 4;
    Image img(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x)
        img.set(x, y, ((x / kCell + y / kCell) % 2) ? Rgba8{0, 0, 0, 255} : Rgba8{255, 0, 255, 255});
    placeholder_ = Texture::FromImage(*this, img, "<missing>");
    if (placeholder_) {
      placeholder_->SetSmooth(false);
      placeholder_->MarkPlaceholder();
    }
  }
  return placeholder_;
}

const TexturePtr& RenderDevice::softDot() {
  if (!softDot_ && renderer_) {
    constexpr int kSize = 32;
    Image img(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) {
        // Pixel centres are mapped to the range -1 to 1, so column 0 lies at -0.96875 and column
        // 31 at 0.96875, which keeps the dot symmetric.
        const float dx = (x + 0.5f) / kSize * 2 - 1, dy = (y + 0.5f) / kSize * 2 - 1;
        const float a = Clamp01(1.0f - std::sqrt(dx * dx + dy * dy));
        // The factor 1.6 gives a solid core: alpha is full up to 0.375 of the radius, about 204 at
        // half the radius and 0 from the rim outwards. Colour stays white throughout; only alpha
        // varies.
        img.set(x, y, {255, 255, 255, static_cast<uint8_t>(std::min(1.0f, a * 1.6f) * 255)});
      }
    softDot_ = Texture::FromImage(*this, img, "<soft-dot>");
  }
  return softDot_;
}

SurfaceCanvas::SurfaceCanvas(int width, int height) {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* r = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
  if (!r) Log().error("cannot make a {}x{} drawing surface: {}", width, height, SDL_GetError());
  SetSoftwareTarget(r, surface_);  // copies drawn straight into it (SoftwareCopy.h)
  // Made even when the renderer is null, so device() can be used and ok() reports the failure.
  device_ = std::make_unique<RenderDevice>(r);
}

SurfaceCanvas::~SurfaceCanvas() {
  // The renderer's link to the surface is cut while the renderer still exists, and the surface is
  // freed last because the renderer draws into it.
  if (device_) SetSoftwareTarget(device_->sdl(), nullptr);
  device_.reset();
  if (surface_) SDL_FreeSurface(surface_);
}

}  // namespace engine
