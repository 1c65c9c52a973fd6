/*
 * Builds shared sprites: one path fills a new object from a texture and rectangle, the other
 * copies an existing sprite and changes one field, leaving the original untouched for whoever else
 * holds it.
 */
#include "engine/render/Sprite.h"

namespace engine {

SpritePtr Sprite::Create(TexturePtr texture, Rect rect, Vec2 pivot, float pixelsPerUnit, std::string name,
                         SpriteBorder border) {
  auto s = std::make_shared<Sprite>();
  s->texture = std::move(texture);
  s->rect = rect;
  s->pivot = pivot;
  // Zero, negative and NaN values all fail this test and become 100, because size() divides by the
  // result.
  s->pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
  s->border = border;
  s->name = std::move(name);
  return s;
}

SpritePtr Sprite::WholeTexture(TexturePtr texture, Vec2 pivot, float pixelsPerUnit) {
  const Rect r{0, 0, texture ? static_cast<float>(texture->width()) : 0,
               texture ? static_cast<float>(texture->height()) : 0};
  // Name and size are read while `texture` still holds the pointer; the call below moves it away.
  std::string name = texture ? texture->name() : std::string{};
  return Create(std::move(texture), r, pivot, pixelsPerUnit, std::move(name));
}

SpritePtr Sprite::WithPivot(const Sprite& sprite, Vec2 pivot) {
  auto s = std::make_shared<Sprite>(sprite);
  s->pivot = pivot;
  return s;
}

SpritePtr Sprite::WithBorder(const Sprite& sprite, SpriteBorder border) {
  auto s = std::make_shared<Sprite>(sprite);
  s->border = border;
  return s;
}

}  // namespace engine
