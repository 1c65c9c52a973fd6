/*
 * Turns a sprite into textured quads on a draw list. Each axis is first cut separately into
 * segments that pair a target span with a span of sprite pixels, and the quads are the product of
 * the two lists. Simple mode has one segment per axis, while the other modes get theirs from the
 * slicing function, which keeps borders apart from a stretched or repeated centre.
 */
#include "engine/render/SpriteGeometry.h"

#include <algorithm>
#include <cmath>

#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {
constexpr int kMaxTiles = 256;  // per axis; a runaway size never floods the draw list
}

void SliceAxis(std::vector<SliceSegment>& out, float length, float pivot, float borderLo, float borderHi,
               float sourcePx, float ppu, bool tiled) {
  out.clear();
  const float start = -pivot * length;
  float lo = borderLo / ppu, hi = borderHi / ppu;
  // Borders too long for the target shrink in proportion: 10 and 30 units over a length of 20 give
  // k = 0.5, so 5 and 15, leaving no centre.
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
      // The small tolerance stops rounding noise from adding a sliver: a ratio of 3.00005 still
      // gives 3 tiles.
      const int n = std::min(kMaxTiles, static_cast<int>(std::ceil(centre / tile - 1e-4f)));
      // Past the cap tiles widen so that they still span the centre: 1000 units of 1-unit tiles
      // become 256 steps of about 3.9.
      const float step = std::max(tile, centre / kMaxTiles);
      for (int i = 0; i < n; ++i) {
        const float p0 = start + lo + i * step;
        const float p1 = std::min(p0 + step, start + lo + centre);
        // A cut last tile shows only its share of the source: with step 10 and centre 25, the
        // third spans 5 and takes half.
        out.push_back({p0, p1, c0, c0 + (c1 - c0) * ((p1 - p0) / step)});
      }
    }
  }
  if (hi > 0) out.push_back({start + length - hi, start + length, sourcePx - borderHi, sourcePx});
}

void DrawSpriteOnScreen(DrawList& list, RenderDevice& device, const DrawKey& key, const Sprite& sprite,
                        SDL_FRect dst, Color color, SpriteDrawMode mode, float borderScale, MaskInteraction mask) {
  if (dst.w <= 0 || dst.h <= 0 || color.a <= 0) return;
  const Texture* tex = sprite.texture ? sprite.texture.get() : device.placeholder().get();
  if (!tex || !tex->sdl()) return;
  std::vector<SliceSegment> xs, ys;
  if (mode == SpriteDrawMode::Simple) {
    xs.push_back({0, dst.w, 0, sprite.rect.width});
    ys.push_back({0, dst.h, 0, sprite.rect.height});
  } else {
    // Target pixels are the units here: a border of b sprite pixels spans b * borderScale.
    const float ppu = 1.0f / std::max(1e-4f, borderScale);
    const bool tiled = mode == SpriteDrawMode::Tiled;
    // Pivot 0 makes segments start at 0, as in Simple mode; dst's origin is added per quad.
    SliceAxis(xs, dst.w, 0, sprite.border.left, sprite.border.right, sprite.rect.width, ppu, tiled);
    SliceAxis(ys, dst.h, 0, sprite.border.bottom, sprite.border.top, sprite.rect.height, ppu, tiled);
  }
  SDL_FRect src = sprite.sourceRect();
  const float tw = static_cast<float>(tex->width()), th = static_cast<float>(tex->height());
  if (tex->placeholder()) src = {0, 0, tw, th};
  const SDL_Color c = ToSdl(color);
  for (const SliceSegment& y : ys) {
    for (const SliceSegment& x : xs) {
      // Sprite pixels from the bottom; the screen's y grows downwards.
      const float sx0 = dst.x + x.p0, sx1 = dst.x + x.p1;
      // Segments count up from the bottom: with dst.y 10 and height 20, segment 0..5 lands on
      // 25..30.
      const float sy0 = dst.y + dst.h - y.p1, sy1 = dst.y + dst.h - y.p0;
      const float u0 = Clamp01((src.x + x.t0) / tw), u1 = Clamp01((src.x + x.t1) / tw);
      const float v0 = Clamp01((src.y + sprite.rect.height - y.t1) / th), v1 = Clamp01((src.y + sprite.rect.height - y.t0) / th);
      // Corners run bottom-left, bottom-right, top-right, top-left, with v1, the lower texture
      // edge, paired with sy1.
      const SDL_Vertex v[4] = {{{sx0, sy1}, c, {u0, v1}}, {{sx1, sy1}, c, {u1, v1}}, {{sx1, sy0}, c, {u1, v0}},
                               {{sx0, sy0}, c, {u0, v0}}};
      list.AddQuad(key, tex->sdl(), v, mask, tex->coverage().opaque(), &tex->coverage());
    }
  }
}

}  // namespace engine
