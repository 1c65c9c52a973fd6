// Sprite: a rectangle of a texture with a pivot, measured in world units at pixelsPerUnit
// pixels a unit (100 by default: a 100-pixel sprite is one unit wide). Sprites are shared
// immutable values (SpritePtr); many renderers and animation frames point at one sprite,
// and every sprite keeps its texture alive.
//
// Conventions (as the sprite-sheet description is converted): `rect` is in texture pixels
// with x from the left and y from the BOTTOM of the texture; `pivot` is a fraction of the
// rect with (0, 0) the bottom-left corner, (0.5, 0) the bottom centre. A pivot outside 0..1
// is allowed (trimmed sheet frames keep their untrimmed pivot).
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

struct Sprite;
using SpritePtr = std::shared_ptr<const Sprite>;

/// Border widths in pixels that a 9-sliced sprite keeps unscaled.
struct SpriteBorder {
  float left = 0, bottom = 0, right = 0, top = 0;
  constexpr bool operator==(const SpriteBorder&) const = default;
  constexpr bool none() const { return left <= 0 && bottom <= 0 && right <= 0 && top <= 0; }
};

struct Sprite {
  TexturePtr texture;
  Rect rect;
  Vec2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 100;
  SpriteBorder border;
  std::string name;

  /// Size in world units.
  Vec2 size() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }
  /// Bounds in units relative to the pivot (x, y is the bottom-left corner).
  Rect localBounds() const {
    const Vec2 s = size();
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
  }
  /// The rect in SDL's top-down texture pixels.
  SDL_FRect sourceRect() const {
    const float th = texture ? static_cast<float>(texture->height()) : rect.y + rect.height;
    return {rect.x, th - rect.y - rect.height, rect.width, rect.height};
  }

  /// A sprite over `rect` (bottom-up pixels) of `texture`.
  static SpritePtr Create(TexturePtr texture, Rect rect, Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100,
                          std::string name = {}, SpriteBorder border = {});
  /// The whole texture as one sprite.
  static SpritePtr WholeTexture(TexturePtr texture, Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100);
  /// A copy of `sprite` with another pivot (long-note bodies hang from an end).
  static SpritePtr WithPivot(const Sprite& sprite, Vec2 pivot);
  /// A copy of `sprite` with 9-slice borders.
  static SpritePtr WithBorder(const Sprite& sprite, SpriteBorder border);
};

}  // namespace engine
