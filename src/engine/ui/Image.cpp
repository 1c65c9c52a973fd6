/*
 * Turns a sprite, a texture or a plain colour into quads and triangles inside the element's screen
 * rectangle. Image::Draw first takes the rounded-corner path for sprite-less images, then picks a
 * routine by type; sliced and rounded drawing meet in DrawNineSlice, while radial fills go through
 * RadialFillTriangles. Screen rectangles and texture coordinates are cut by the same fractions, so
 * a partial fill crops the picture instead of squeezing it. Screen y grows downward, but the
 * radial geometry is built with y up and flipped at the end.
 */
#include "engine/ui/Image.h"

#include <cmath>

#include "engine/render/Texture.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {
namespace {

SDL_Texture* TextureOf(const SpritePtr& s) { return s && s->texture ? s->texture->sdl() : nullptr; }

// Shrinks one side and centres the result: a 200x100 rectangle at aspect 1 becomes 100x100, moved
// right by 50. A zero or negative aspect or height returns the rectangle unchanged, which avoids
// dividing by zero.
Rect FitAspect(const Rect& dst, float aspect) {
  if (aspect <= 0 || dst.height <= 0) return dst;
  Rect r = dst;
  if (dst.width / dst.height > aspect) {
    r.width = dst.height * aspect;
    r.x += (dst.width - r.width) / 2;
  } else {
    r.height = dst.width / aspect;
    r.y += (dst.height - r.height) / 2;
  }
  return r;
}

// A point on the unit square's border in direction `deg` from its centre.
Vec2 SquarePoint(float deg) {
  const float a = deg * kDeg2Rad;
  const float dx = std::cos(a), dy = std::sin(a);
  // Dividing by the larger component pushes the circle point out to the square: 0 degrees gives
  // (1, 0.5) and 45 degrees gives the corner (1, 1). Sine and cosine are never both zero, so m is
  // positive.
  const float m = std::max(std::fabs(dx), std::fabs(dy));
  return {0.5f + 0.5f * dx / m, 0.5f + 0.5f * dy / m};
}

}  // namespace

Rect SpriteUv(const Sprite& s) {
  if (!s.texture || s.texture->width() <= 0 || s.texture->height() <= 0) return {0, 0, 1, 1};
  const SDL_FRect r = s.sourceRect();
  const float tw = static_cast<float>(s.texture->width()), th = static_cast<float>(s.texture->height());
  return {r.x / tw, r.y / th, r.w / tw, r.h / th};
}

// Angles run counter-clockwise from the right, so a clockwise sweep is negative. A clockwise
// quarter from the bottom goes from -90 to -180 and is split at the corner -135, giving two
// triangles (six points).
std::vector<Vec2> RadialFillTriangles(float amount, int origin, bool clockwise) {
  std::vector<Vec2> out;
  amount = Clamp01(amount);
  if (amount <= 0) return out;
  static constexpr float kStart[4] = {-90, 0, 90, 180};
  // The double modulo wraps any origin into 0..3, negative ones too: -1 becomes 3 and 5 becomes 1.
  const float start = kStart[((origin % 4) + 4) % 4];
  const float sweep = 360 * amount * (clockwise ? -1 : 1);
  // Break the sweep at every corner so each fan triangle lies on one edge.
  std::vector<float> angles{start};
  const float step = clockwise ? -90.f : 90.f;
  // The next corner (45 plus a multiple of 90) from the start in the direction of the sweep.
  // Without the splits a triangle would cut straight across a corner of the square.
  float corner = clockwise ? std::floor((start - 45) / 90) * 90 + 45 : std::ceil((start - 45) / 90) * 90 + 45;
  if (corner == start) corner += step;
  while ((clockwise && corner > start + sweep) || (!clockwise && corner < start + sweep)) {
    angles.push_back(corner);
    corner += step;
  }
  angles.push_back(start + sweep);
  const Vec2 c{0.5f, 0.5f};
  for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
    out.push_back(c);
    out.push_back(SquarePoint(angles[i]));
    out.push_back(SquarePoint(angles[i + 1]));
  }
  return out;
}

void Image::Draw(UiDrawContext& ctx) {
  const Rect dst = rectTransform().screenRect();
  const Color c = drawColor();
  // Filled images skip this path because their fill has to cut the shape. A radius under one pixel
  // on screen, or no current UI system or device, falls through to the plain drawing below.
  if (!sprite && cornerRadius > 0 && type != ImageType::Filled) {
    const float px = cornerRadius * rectTransform().mapping().scale.x;
    UiSystem* ui = UiSystem::Current();
    if (ui && ctx.device && px >= 1) {
      const TexturePtr& tex = ui->RoundedTexture(*ctx.device, px);
      // Borders of one half leave no texture width for the middle, so each corner slice shows a
      // quarter of the rounded texture and the centre is drawn solid.
      const SpriteBorder half{0.5f, 0.5f, 0.5f, 0.5f};
      return DrawNineSlice(ctx, tex ? tex->sdl() : nullptr, {0, 0, 1, 1}, half, dst, {px, px, px, px}, c, true, true);
    }
  }
  switch (type) {
    case ImageType::Simple: DrawSimple(ctx, dst, c); break;
    case ImageType::Sliced: DrawSliced(ctx, dst, c); break;
    case ImageType::Filled: DrawFilled(ctx, dst, c); break;
  }
}

void Image::DrawSimple(UiDrawContext& ctx, const Rect& dst, Color c) {
  Rect r = dst;
  if (preserveAspect && sprite && sprite->rect.height > 0) r = FitAspect(dst, sprite->rect.width / sprite->rect.height);
  DrawQuad(ctx, TextureOf(sprite), r, sprite ? SpriteUv(*sprite) : Rect{0, 0, 1, 1}, c);
}

void DrawNineSlice(UiDrawContext& ctx, SDL_Texture* texture, const Rect& uv, SpriteBorder border, const Rect& dst,
                   SpriteBorder edges, Color c, bool fillCenter, bool solidCenter) {
  float l = edges.left, r = edges.right, t = edges.top, b = edges.bottom;
  // Both borders shrink by one factor, keeping their ratio: 20 + 20 in a width of 30 become 15 +
  // 15. The middle column is then empty and gets skipped below.
  if (l + r > dst.width && l + r > 0) { const float k = dst.width / (l + r); l *= k; r *= k; }
  if (t + b > dst.height && t + b > 0) { const float k = dst.height / (t + b); t *= k; b *= k; }
  // Slice edges on whole pixels, so neighbouring slices meet without a seam.
  auto px = [](float v) { return std::round(v); };
  const float xs[4] = {px(dst.x), px(dst.x + l), px(dst.x + dst.width - r), px(dst.x + dst.width)};
  const float ys[4] = {px(dst.y), px(dst.y + t), px(dst.y + dst.height - b), px(dst.y + dst.height)};
  const float us[4] = {uv.x, uv.x + uv.width * border.left, uv.x + uv.width * (1 - border.right), uv.x + uv.width};
  const float vs[4] = {uv.y, uv.y + uv.height * border.top, uv.y + uv.height * (1 - border.bottom), uv.y + uv.height};
  // Every slice is an upright rectangle: drawn as copies (cheap, and crisp on the software
  // renderer); a slice with no texture width (the middle of a disc) takes one texel.
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      if (i == 1 && j == 1 && !fillCenter) continue;
      // Drops slices that shrinking or rounding left without area; an empty destination draws
      // nothing.
      if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
      const bool solid = solidCenter && i == 1 && j == 1;
      DrawQuad(ctx, solid ? nullptr : texture, {xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]},
               {us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]}, c);
    }
}

void Image::DrawSliced(UiDrawContext& ctx, const Rect& dst, Color c) {
  // Without borders there is nothing to slice, and the simple path also honours preserveAspect.
  if (!sprite || sprite->border.none()) return DrawSimple(ctx, dst, c);
  const Sprite& s = *sprite;
  const float tw = s.rect.width, th = s.rect.height;
  // Border sizes on screen: sprite pixels -> canvas units -> pixels.
  const float unitsPerPixel = 100.0f / (s.pixelsPerUnit > 0 ? s.pixelsPerUnit : 100) /
                              (pixelsPerUnitMultiplier > 0 ? pixelsPerUnitMultiplier : 1);
  const Vec2 scale = rectTransform().mapping().scale;
  // A 20 pixel border at 200 pixels per unit is 10 canvas units with a multiplier of 1, and 20
  // screen pixels at scale 2. The order is left, bottom, right, top.
  const SpriteBorder edges{s.border.left * unitsPerPixel * scale.x, s.border.bottom * unitsPerPixel * scale.y,
                           s.border.right * unitsPerPixel * scale.x, s.border.top * unitsPerPixel * scale.y};
  // Fractions of the sprite's own rectangle, not of the whole texture; DrawNineSlice applies them
  // within the sprite's uv part, so sprites sharing a texture slice correctly.
  const SpriteBorder fractions{s.border.left / tw, s.border.bottom / th, s.border.right / tw, s.border.top / th};
  DrawNineSlice(ctx, TextureOf(sprite), SpriteUv(s), fractions, dst, edges, c, fillCenter);
}

void Image::DrawFilled(UiDrawContext& ctx, const Rect& dst0, Color c) {
  const Rect uv = sprite ? SpriteUv(*sprite) : Rect{0, 0, 1, 1};
  Rect dst = dst0;
  if (preserveAspect && sprite && sprite->rect.height > 0) dst = FitAspect(dst0, sprite->rect.width / sprite->rect.height);
  const float f = fillAmount_;
  if (f <= 0) return;
  if (fillMethod == FillMethod::Horizontal) {
    Rect d = dst, u = uv;
    d.width *= f;
    u.width *= f;
    // From the right, the rectangle and its uv both move to the far end: a quarter of a 200 wide
    // image at x 100 is drawn 50 wide at x 250.
    if (fillOrigin == 1) { d.x = dst.x + dst.width - d.width; u.x = uv.x + uv.width - u.width; }
    return DrawQuad(ctx, TextureOf(sprite), d, u, c);
  }
  if (fillMethod == FillMethod::Vertical) {
    Rect d = dst, u = uv;
    d.height *= f;
    u.height *= f;
    // Here origin 0 is the one that moves, since y grows downward and an unmoved rectangle fills
    // from the top.
    if (fillOrigin == 0) { d.y = dst.y + dst.height - d.height; u.y = uv.y + uv.height - u.height; }  // from the bottom
    return DrawQuad(ctx, TextureOf(sprite), d, u, c);
  }
  SDL_Texture* texture = TextureOf(sprite);
  // Here cornerRadius only switches the disc on; its radius is half the shorter side. If no disc
  // is available, the fill is a solid rectangle sweep.
  if (!sprite && cornerRadius > 0 && ctx.device)
    if (UiSystem* ui = UiSystem::Current())
      if (const TexturePtr& disc = ui->RoundedTexture(*ctx.device, std::min(dst.width, dst.height) / 2))
        texture = disc->sdl();  // a round gauge
  std::vector<UiVertex> tris;
  // Position and uv are both flipped, so (0.5, 0) lands on the middle of the bottom edge and
  // samples the bottom of the sprite.
  for (Vec2 p : RadialFillTriangles(f, fillOrigin, fillClockwise))
    tris.push_back({{dst.x + p.x * dst.width, dst.y + (1 - p.y) * dst.height},
                    {uv.x + p.x * uv.width, uv.y + (1 - p.y) * uv.height}});
  DrawTriangles(ctx, texture, tris, c);
}

Vec2 Image::preferredSize() const {
  if (!sprite) return {-1, -1};
  // A 256 pixel wide sprite at 200 pixels per unit asks for 128 canvas units.
  const float k = 100.0f / (sprite->pixelsPerUnit > 0 ? sprite->pixelsPerUnit : 100);
  return {sprite->rect.width * k, sprite->rect.height * k};
}

void RawImage::Draw(UiDrawContext& ctx) {
  DrawQuad(ctx, texture ? texture->sdl() : nullptr, rectTransform().screenRect(), uvRect, drawColor());
}

Vec2 RawImage::preferredSize() const {
  if (!texture) return {-1, -1};
  // Texture pixels count directly as canvas units, scaled by the part shown: half of a 400 wide
  // texture asks for 200.
  return {texture->width() * uvRect.width, texture->height() * uvRect.height};
}

}  // namespace engine::ui
