// Drawing helpers of the UI: textured or plain quads and meshes through SDL_RenderGeometry,
// with the clip rectangle of the masks in force. Main thread only.
#pragma once

#include <SDL.h>

#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace engine {
class RenderDevice;
}

namespace engine::ui {

/// What a graphic draws with: the renderer, the alpha of the canvas groups above it and the
/// clip rectangle of the masks above it (pixels; empty width means nothing is visible).
struct UiDrawContext {
  SDL_Renderer* renderer = nullptr;
  RenderDevice* device = nullptr;
  float alpha = 1;
  Rect clip{};
  bool clipped = false;
  /// The turn of the element being drawn (RectTransform::screenTurn): quads and meshes are
  /// laid out upright and turned by it on the way to the renderer.
  Affine turn{};
  bool turned = false;
  /// Quads and meshes sent to the renderer (statistics).
  int drawCalls = 0;
};

/// A point of a UI mesh: screen position (pixels, y down), texture coordinates (0..1, v down).
struct UiVertex {
  Vec2 position;
  Vec2 uv;
};

SDL_Color ToSdlColor(Color c);

/// `dst` in pixels; `uv` the texture part (0..1, top-left origin); texture may be null (solid).
/// Upright quads are copies or fills; turned ones two triangles.
void DrawQuad(UiDrawContext& ctx, SDL_Texture* texture, const Rect& dst, const Rect& uv, Color color);
/// Triangles (three vertices each) of one colour.
void DrawTriangles(UiDrawContext& ctx, SDL_Texture* texture, std::span<const UiVertex> triangles, Color color);

/// Intersection of two rectangles (width and height 0 when they do not overlap).
Rect Intersect(const Rect& a, const Rect& b);

}  // namespace engine::ui
