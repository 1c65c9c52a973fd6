/*
 * Draws a sprite as a grid of quads: Draw cuts each axis into segments, one in Simple mode or the
 * pieces from SliceAxis otherwise, and emits a quad for each pairing of an x and a y segment. The
 * bounds methods work out the same box separately from pivot, size and flips, so a change to the
 * geometry has to be made in both places.
 */
#include "engine/render/SpriteRenderer.h"


#include "engine/core/GameObject.h"
#include "engine/render/RenderDevice.h"

namespace engine {
Rect SpriteRenderer::localBounds() const {
  if (!sprite) return {};
  Rect r = sprite->localBounds();
  if (drawMode != SpriteDrawMode::Simple) r = {-sprite->pivot.x * size.x, -sprite->pivot.y * size.y, size.x, size.y};
  // Mirrors about the pivot, which sits at local 0: a box from -1 to 3 becomes -3 to 1.
  if (flipX) r.x = -(r.x + r.width);
  if (flipY) r.y = -(r.y + r.height);
  return r;
}

Rect SpriteRenderer::bounds() const {
  const Rect l = localBounds();
  if (l.width == 0 && l.height == 0) return {};
  const Affine m = transform().localToWorld();
  const Vec3 c[4] = {m.apply({l.x, l.y, 0}), m.apply({l.x + l.width, l.y, 0}),
                     m.apply({l.x + l.width, l.y + l.height, 0}), m.apply({l.x, l.y + l.height, 0})};
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (const Vec3& p : c) {
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

void SpriteRenderer::Draw(RenderContext& ctx) {
  if (!sprite || color.a <= 0) return;
  const Sprite& s = *sprite;
  const float ppu = s.pixelsPerUnit;
  if (drawMode == SpriteDrawMode::Simple) {
    // One segment showing the full width: 200 pixels at 100 a unit with pivot 0.5 runs from -1 to
    // 1.
    xs_.assign(1, SliceSegment{-s.pivot.x * s.rect.width / ppu, (1 - s.pivot.x) * s.rect.width / ppu, 0, s.rect.width});
    ys_.assign(1, SliceSegment{-s.pivot.y * s.rect.height / ppu, (1 - s.pivot.y) * s.rect.height / ppu, 0, s.rect.height});
  } else {
    const bool tiled = drawMode == SpriteDrawMode::Tiled;
    SliceAxis(xs_, size.x, s.pivot.x, s.border.left, s.border.right, s.rect.width, ppu, tiled);
    SliceAxis(ys_, size.y, s.pivot.y, s.border.bottom, s.border.top, s.rect.height, ppu, tiled);
  }
  const Affine m = transform().localToWorld();
  const SDL_FRect src = s.sourceRect();
  const float fx = flipX ? -1.0f : 1.0f, fy = flipY ? -1.0f : 1.0f;
  const DrawKey k = key();
  const Texture* texture = s.texture ? s.texture.get() : ctx.device().placeholder().get();
  if (!texture) return;
  for (const SliceSegment& y : ys_) {
    for (const SliceSegment& x : xs_) {
      // A flip negates only the positions; the texture part stays the same, which is what mirrors
      // the picture.
      const Vec3 corners[4] = {m.apply({fx * x.p0, fy * y.p0, 0}), m.apply({fx * x.p1, fy * y.p0, 0}),
                               m.apply({fx * x.p1, fy * y.p1, 0}), m.apply({fx * x.p0, fy * y.p1, 0})};
      // Sprite pixels from the bottom -> the texture's top-down rows.
      const SDL_FRect part{src.x + x.t0, src.y + (s.rect.height - y.t1), x.t1 - x.t0, y.t1 - y.t0};
      ctx.AddQuad(k, texture, corners, part, color, maskInteraction);
    }
  }
}

}  // namespace engine
