/*
 * Sends the UI's quads and triangle meshes to the SDL renderer. Both draw functions multiply the
 * colour's alpha by the context's, drop what would be invisible, and count one draw call per
 * submission. Upright quads take the fill or copy path on whole pixels, while turned quads and
 * meshes have their vertices turned and go out as geometry.
 */
#include "engine/ui/UiDraw.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

SDL_Color ToSdlColor(Color c) {
  auto ch = [](float v) { return static_cast<Uint8>(Clamp01(v) * 255.0f + 0.5f); };
  return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

namespace {

Vec2 Turn(const UiDrawContext& ctx, Vec2 p) {
  if (!ctx.turned) return p;
  const Vec3 q = ctx.turn.apply({p.x, p.y, 0});
  return {q.x, q.y};
}

void DrawTurnedQuad(UiDrawContext& ctx, SDL_Texture* texture, const Rect& dst, const Rect& uv, SDL_Color sc) {
  const Vec2 corners[4] = {{dst.x, dst.y}, {dst.x + dst.width, dst.y}, {dst.x + dst.width, dst.y + dst.height},
                           {dst.x, dst.y + dst.height}};
  const Vec2 uvs[4] = {{uv.x, uv.y}, {uv.x + uv.width, uv.y}, {uv.x + uv.width, uv.y + uv.height},
                       {uv.x, uv.y + uv.height}};
  SDL_Vertex v[4];
  for (int i = 0; i < 4; ++i) {
    const Vec2 p = Turn(ctx, corners[i]);
    v[i] = {{p.x, p.y}, sc, {uvs[i].x, uvs[i].y}};
  }
  // Corners run clockwise from the top left; the two triangles share the diagonal from corner 0 to
  // corner 2.
  static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(ctx.renderer, texture, v, 4, kIndices, 6);
  ++ctx.drawCalls;
}

}  // namespace

void DrawQuad(UiDrawContext& ctx, SDL_Texture* texture, const Rect& dst, const Rect& uv, Color color) {
  if (!ctx.renderer || dst.width <= 0 || dst.height <= 0) return;
  const Color c = color.withAlpha(color.a * ctx.alpha);
  if (c.a <= 0) return;
  if (ctx.turned) return DrawTurnedQuad(ctx, texture, dst, uv, ToSdlColor(c));
  // Whole pixels: quads side by side meet without a seam. Upright quads are copies or fills
  // (much cheaper than triangles on the software renderer).
  const float x0 = std::round(dst.x), y0 = std::round(dst.y);
  // Rounds both edges and derives the size from them. A quad at 10.4 with width 9.6 covers 10 to
  // 20, and a neighbour ending at 10.4 ends at 10 too. One whose edges round to the same pixel is
  // not drawn.
  const SDL_FRect d{x0, y0, std::round(dst.x + dst.width) - x0, std::round(dst.y + dst.height) - y0};
  if (d.w <= 0 || d.h <= 0) return;
  const SDL_Color sc = ToSdlColor(c);
  if (!texture) {
    SDL_SetRenderDrawBlendMode(ctx.renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(ctx.renderer, sc.r, sc.g, sc.b, sc.a);
    SDL_RenderFillRectF(ctx.renderer, &d);
  } else {
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    SDL_Rect src{static_cast<int>(std::lround(uv.x * tw)), static_cast<int>(std::lround(uv.y * th)),
                 static_cast<int>(std::lround(uv.width * tw)), static_cast<int>(std::lround(uv.height * th))};
    // A part with no width or height (a stretched middle line) takes one texel.
    if (src.w <= 0) { src.w = 1; src.x = std::clamp(src.x, 0, std::max(0, tw - 1)); }
    if (src.h <= 0) { src.h = 1; src.y = std::clamp(src.y, 0, std::max(0, th - 1)); }
    SDL_SetTextureColorMod(texture, sc.r, sc.g, sc.b);
    SDL_SetTextureAlphaMod(texture, sc.a);
    SDL_RenderCopyF(ctx.renderer, texture, &src, &d);
    // Modulation is stored on the texture itself, so it goes back to neutral for the next user of
    // the same texture.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
  }
  ++ctx.drawCalls;
}

void DrawTriangles(UiDrawContext& ctx, SDL_Texture* texture, std::span<const UiVertex> triangles, Color color) {
  if (!ctx.renderer || triangles.empty()) return;
  const Color c = color.withAlpha(color.a * ctx.alpha);
  if (c.a <= 0) return;
  const SDL_Color sc = ToSdlColor(c);
  std::vector<SDL_Vertex> v;
  v.reserve(triangles.size());
  for (const UiVertex& t : triangles) {
    const Vec2 p = Turn(ctx, t.position);
    v.push_back({{p.x, p.y}, sc, {t.uv.x, t.uv.y}});
  }
  // Without indices, each three vertices in a row form a triangle, so the span's length should be
  // a multiple of three. Positions are not rounded here, unlike upright quads.
  SDL_RenderGeometry(ctx.renderer, texture, v.data(), static_cast<int>(v.size()), nullptr, 0);
  ++ctx.drawCalls;
}

Rect Intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
  // Rectangles that merely touch count as not overlapping. The zero size makes UiSystem::Draw skip
  // everything under such a mask.
  if (x1 <= x0 || y1 <= y0) return {x0, y0, 0, 0};
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine::ui
