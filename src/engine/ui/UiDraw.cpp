#include "engine/ui/UiDraw.h"

#include <cmath>

namespace engine::ui {

SDL_Color ToSdlColor(Color c) {
  auto ch = [](float v) { return static_cast<Uint8>(Clamp01(v) * 255.0f + 0.5f); };
  return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

void DrawQuad(UiDrawContext& ctx, SDL_Texture* texture, const Rect& dst, const Rect& uv, Color color) {
  if (dst.width <= 0 || dst.height <= 0 || color.a <= 0) return;
  // Whole pixels: quads side by side meet without a seam.
  const float x0 = std::round(dst.x), y0 = std::round(dst.y);
  const float x1 = std::round(dst.x + dst.width), y1 = std::round(dst.y + dst.height);
  const float u0 = uv.x, v0 = uv.y, u1 = uv.x + uv.width, v1 = uv.y + uv.height;
  const UiVertex tris[6] = {{{x0, y0}, {u0, v0}}, {{x1, y0}, {u1, v0}}, {{x1, y1}, {u1, v1}},
                            {{x0, y0}, {u0, v0}}, {{x1, y1}, {u1, v1}}, {{x0, y1}, {u0, v1}}};
  DrawTriangles(ctx, texture, tris, color);
}

void DrawTriangles(UiDrawContext& ctx, SDL_Texture* texture, std::span<const UiVertex> triangles, Color color) {
  if (!ctx.renderer || triangles.empty()) return;
  const Color c = color.withAlpha(color.a * ctx.alpha);
  if (c.a <= 0) return;
  const SDL_Color sc = ToSdlColor(c);
  std::vector<SDL_Vertex> v;
  v.reserve(triangles.size());
  for (const UiVertex& t : triangles) v.push_back({{t.position.x, t.position.y}, sc, {t.uv.x, t.uv.y}});
  SDL_RenderGeometry(ctx.renderer, texture, v.data(), static_cast<int>(v.size()), nullptr, 0);
  ++ctx.drawCalls;
}

Rect Intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
  if (x1 <= x0 || y1 <= y0) return {x0, y0, 0, 0};
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine::ui
