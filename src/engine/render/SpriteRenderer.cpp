#include "engine/render/SpriteRenderer.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/RenderDevice.h"

namespace engine {
namespace {
constexpr int kMaxTiles = 256;  // per axis; a runaway size never floods the draw list
}

void SpriteRenderer::Axis(std::vector<Segment>& out, float length, float pivot, float borderLo, float borderHi,
                          float sourcePx, float ppu, bool tiled) {
  out.clear();
  const float start = -pivot * length;
  float lo = borderLo / ppu, hi = borderHi / ppu;
  if (lo + hi > length && lo + hi > 0) {
    const float k = length / (lo + hi);
    lo *= k;
    hi *= k;
  }
  if (lo > 0) out.push_back({start, start + lo, 0, borderLo});
  const float centre = length - lo - hi;
  const float c0 = borderLo, c1 = sourcePx - borderHi;
  const float tile = (c1 - c0) / ppu;
  if (centre > 0 && c1 > c0) {
    if (!tiled || tile <= 0) {
      out.push_back({start + lo, start + lo + centre, c0, c1});
    } else {
      const int n = std::min(kMaxTiles, static_cast<int>(std::ceil(centre / tile - 1e-4f)));
      const float step = std::max(tile, centre / kMaxTiles);
      for (int i = 0; i < n; ++i) {
        const float p0 = start + lo + i * step;
        const float p1 = std::min(p0 + step, start + lo + centre);
        out.push_back({p0, p1, c0, c0 + (c1 - c0) * ((p1 - p0) / step)});
      }
    }
  }
  if (hi > 0) out.push_back({start + length - hi, start + length, sourcePx - borderHi, sourcePx});
}

Rect SpriteRenderer::localBounds() const {
  if (!sprite) return {};
  Rect r = sprite->localBounds();
  if (drawMode != SpriteDrawMode::Simple) r = {-sprite->pivot.x * size.x, -sprite->pivot.y * size.y, size.x, size.y};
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
    xs_.assign(1, {-s.pivot.x * s.rect.width / ppu, (1 - s.pivot.x) * s.rect.width / ppu, 0, s.rect.width});
    ys_.assign(1, {-s.pivot.y * s.rect.height / ppu, (1 - s.pivot.y) * s.rect.height / ppu, 0, s.rect.height});
  } else {
    const bool tiled = drawMode == SpriteDrawMode::Tiled;
    Axis(xs_, size.x, s.pivot.x, s.border.left, s.border.right, s.rect.width, ppu, tiled);
    Axis(ys_, size.y, s.pivot.y, s.border.bottom, s.border.top, s.rect.height, ppu, tiled);
  }
  const Affine m = transform().localToWorld();
  const SDL_FRect src = s.sourceRect();
  const float fx = flipX ? -1.0f : 1.0f, fy = flipY ? -1.0f : 1.0f;
  const DrawKey k = key();
  const Texture* texture = s.texture ? s.texture.get() : ctx.device().placeholder().get();
  if (!texture) return;
  for (const Segment& y : ys_) {
    for (const Segment& x : xs_) {
      const Vec3 corners[4] = {m.apply({fx * x.p0, fy * y.p0, 0}), m.apply({fx * x.p1, fy * y.p0, 0}),
                               m.apply({fx * x.p1, fy * y.p1, 0}), m.apply({fx * x.p0, fy * y.p1, 0})};
      // Sprite pixels from the bottom -> the texture's top-down rows.
      const SDL_FRect part{src.x + x.t0, src.y + (s.rect.height - y.t1), x.t1 - x.t0, y.t1 - y.t0};
      ctx.AddQuad(k, texture, corners, part, color, maskInteraction);
    }
  }
}

}  // namespace engine
