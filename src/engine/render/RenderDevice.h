// RenderDevice: one SDL renderer (a window's, or a software renderer over a memory surface)
// and what lives with it: the textures made on it know when it is gone, and the missing-
// texture placeholder. SurfaceCanvas is a device drawing into memory, for tests and tools:
// render a frame to it, then Read() the pixels. Main thread only.
#pragma once

#include <SDL.h>

#include <memory>
#include <optional>

#include "engine/render/Image.h"

namespace engine {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

class RenderDevice {
 public:
  /// Adopts `renderer` (null gives a device whose ok() is false).
  explicit RenderDevice(SDL_Renderer* renderer);
  ~RenderDevice();
  RenderDevice(const RenderDevice&) = delete;
  RenderDevice& operator=(const RenderDevice&) = delete;

  bool ok() const { return renderer_ != nullptr; }
  SDL_Renderer* sdl() const { return renderer_; }
  /// Size in pixels of what is drawn to now (the bound render target, else the output).
  int width() const;
  int height() const;
  /// True when the renderer is SDL's software renderer.
  bool software() const;

  /// What was drawn to the current target so far (before Present); empty on failure.
  Image ReadPixels() const;

  /// A magenta and black checker drawn where a texture is missing (made on first use).
  const TexturePtr& placeholder();
  /// A white round dot with soft edges (particles without a sprite), made on first use.
  const TexturePtr& softDot();

  /// Expires when the device is destroyed; textures check it before freeing themselves.
  std::weak_ptr<const void> lifeToken() const { return life_; }

 private:
  SDL_Renderer* renderer_ = nullptr;
  std::shared_ptr<const void> life_;
  TexturePtr placeholder_;
  TexturePtr softDot_;
};

/// A software renderer drawing into a width x height memory surface.
class SurfaceCanvas {
 public:
  SurfaceCanvas(int width, int height);
  ~SurfaceCanvas();
  SurfaceCanvas(const SurfaceCanvas&) = delete;
  SurfaceCanvas& operator=(const SurfaceCanvas&) = delete;

  bool ok() const { return device_ && device_->ok(); }
  RenderDevice& device() { return *device_; }
  /// The pixels drawn so far.
  Image Read() const { return device_->ReadPixels(); }

 private:
  SDL_Surface* surface_ = nullptr;
  std::unique_ptr<RenderDevice> device_;
};

}  // namespace engine
