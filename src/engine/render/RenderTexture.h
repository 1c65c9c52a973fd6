// RenderTexture: an off-screen texture to draw into (effects, a camera's targetTexture) and
// then draw like any other texture, e.g. as a sprite. Bind() makes it the renderer's target
// until the returned binding goes out of scope. Main thread only.
#pragma once

#include <SDL.h>

#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {

class RenderDevice;

class RenderTexture {
 public:
  /// ok() is false (logged) when the device cannot render to textures.
  RenderTexture(RenderDevice& device, int width, int height, std::string name = "render-texture");

  bool ok() const { return texture_ != nullptr; }
  const TexturePtr& texture() const { return texture_; }
  int width() const { return texture_ ? texture_->width() : 0; }
  int height() const { return texture_ ? texture_->height() : 0; }

  class Binding {
   public:
    Binding(SDL_Renderer* renderer, SDL_Texture* target);
    ~Binding();
    Binding(const Binding&) = delete;
    Binding& operator=(const Binding&) = delete;

   private:
    SDL_Renderer* renderer_;
    SDL_Texture* previous_;
  };
  /// Draws go to this texture while the binding lives.
  [[nodiscard]] Binding Bind();
  /// Fills the texture with `c` (transparent by default).
  void Clear(Color c = Color::clear());
  /// Its pixels.
  Image Read();
  /// The whole texture as a sprite.
  SpritePtr AsSprite(Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100) const;

 private:
  RenderDevice& device_;
  TexturePtr texture_;
};

}  // namespace engine
