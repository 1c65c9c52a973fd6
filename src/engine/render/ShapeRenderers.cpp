/*
 * Turns quads and polylines into world-space quads for the render context. Local points go through
 * the object's transform, and AddQuad receives corners going round from bottom-left, together with
 * the renderer's sorting key and mask setting. The bounds methods use the same transform and take
 * the x/y box around the result, ignoring z.
 */
#include "engine/render/ShapeRenderers.h"

#include "engine/core/GameObject.h"

namespace engine {
namespace {

Rect BoundsOf(const Vec3* points, std::size_t n) {
  if (n == 0) return {};
  float x0 = points[0].x, x1 = x0, y0 = points[0].y, y1 = y0;
  for (std::size_t i = 1; i < n; ++i) {
    x0 = std::min(x0, points[i].x), x1 = std::max(x1, points[i].x);
    y0 = std::min(y0, points[i].y), y1 = std::max(y1, points[i].y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

void QuadRenderer::SetRect(float w, float h, Vec2 pivot) {
  // The pivot is a fraction of the size: w = 2, h = 1 with pivot (0.5, 0) gives x from -1 to 1 and
  // y from 0 to 1.
  const float x0 = -pivot.x * w, y0 = -pivot.y * h;
  corners = {Vec3{x0, y0, 0}, Vec3{x0 + w, y0, 0}, Vec3{x0 + w, y0 + h, 0}, Vec3{x0, y0 + h, 0}};
}

void QuadRenderer::Draw(RenderContext& ctx) {
  if (color.a <= 0) return;
  const Affine m = transform().localToWorld();
  const Vec3 world[4] = {m.apply(corners[0]), m.apply(corners[1]), m.apply(corners[2]), m.apply(corners[3])};
  const Texture* tex = sprite ? sprite->texture.get() : nullptr;
  // Without a sprite the 1x1 source is only a filler, as AddQuad zeroes the texture coordinates of
  // an untextured quad.
  const SDL_FRect src = sprite ? sprite->sourceRect() : SDL_FRect{0, 0, 1, 1};
  ctx.AddQuad(key(), tex, world, src, color, maskInteraction);
}

Rect QuadRenderer::bounds() const {
  const Affine m = transform().localToWorld();
  const Vec3 world[4] = {m.apply(corners[0]), m.apply(corners[1]), m.apply(corners[2]), m.apply(corners[3])};
  return BoundsOf(world, 4);
}

void LineRenderer::Draw(RenderContext& ctx) {
  if (points.size() < 2 || color.a <= 0 || width <= 0) return;
  const Affine m = transform().localToWorld();
  const std::size_t n = points.size();
  // A loop has one more segment, from the last point back to the first; the modulo below wraps its
  // end index to 0.
  const std::size_t segments = loop ? n : n - 1;
  for (std::size_t i = 0; i < segments; ++i) {
    const Vec3 a = useWorldSpace ? points[i] : m.apply(points[i]);
    const Vec3 b = useWorldSpace ? points[(i + 1) % n] : m.apply(points[(i + 1) % n]);
    const Vec2 d = (b - a).xy();
    const float len = d.length();
    // Repeated points have no direction, and the division by len below would fail.
    if (len <= 0) continue;
    // Half the width, at right angles to the segment in x/y: d = (3, 4) with width 2 has len 5 and
    // gives off = (-0.8, 0.6).
    const Vec3 off{-d.y / len * width / 2, d.x / len * width / 2, 0};
    const Vec3 corners[4] = {a - off, b - off, b + off, a + off};
    ctx.AddQuad(key(), nullptr, corners, {0, 0, 1, 1}, color, maskInteraction);
  }
}

Rect LineRenderer::bounds() const {
  if (points.empty()) return {};
  if (useWorldSpace) return BoundsOf(points.data(), points.size());
  const Affine m = transform().localToWorld();
  std::vector<Vec3> w;
  for (const Vec3& p : points) w.push_back(m.apply(p));
  return BoundsOf(w.data(), w.size());
}

}  // namespace engine
