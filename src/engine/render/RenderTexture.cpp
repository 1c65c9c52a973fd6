/*
 * Wraps an SDL target texture: a scoped binding redirects the renderer's draws to it and then puts
 * the earlier target back, and both clearing and reading the pixels run inside such a binding.
 */
#include "engine/render/RenderTexture.h"

#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"

namespace engine {

RenderTexture::RenderTexture(RenderDevice& device, int width, int height, std::string name)
    : device_(device), texture_(Texture::CreateTarget(device, width, height, std::move(name))) {}

RenderTexture::Binding::Binding(SDL_Renderer* renderer, SDL_Texture* target)
    : renderer_(renderer), previous_(renderer ? SDL_GetRenderTarget(renderer) : nullptr) {
  // previous_ was read in the initialiser list, before this switch, so nested bindings that end in
  // reverse order each restore the right target.
  if (renderer_) SDL_SetRenderTarget(renderer_, target);
}

RenderTexture::Binding::~Binding() {
  if (renderer_) SDL_SetRenderTarget(renderer_, previous_);
}

RenderTexture::Binding RenderTexture::Bind() { return Binding(device_.sdl(), texture_ ? texture_->sdl() : nullptr); }

void RenderTexture::Clear(Color c) {
  // A null target means SDL's default output, so going on without a texture would wipe that
  // instead.
  if (!texture_) return;
  auto bound = Bind();
  const SDL_Color s = ToSdl(c);
  SDL_SetRenderDrawColor(device_.sdl(), s.r, s.g, s.b, s.a);
  SDL_RenderClear(device_.sdl());
}

Image RenderTexture::Read() {
  if (!texture_) return {};
  auto bound = Bind();
  return device_.ReadPixels();
}

SpritePtr RenderTexture::AsSprite(Vec2 pivot, float pixelsPerUnit) const {
  return texture_ ? Sprite::WholeTexture(texture_, pivot, pixelsPerUnit) : nullptr;
}

}  // namespace engine
