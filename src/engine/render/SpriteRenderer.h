// SpriteRenderer: draws a sprite at its object's transform, tinted by `color`.
//
// Draw modes: Simple draws the sprite at its natural size (times the transform's scale).
// Sliced stretches it to `size` (world units, before the transform's scale) keeping its
// 9-slice borders unscaled; a sprite without borders is simply stretched, which is how long
// note bodies are drawn (give the sprite a pivot at one end with Sprite::WithPivot, and set
// size.y to the length). Tiled repeats the part inside the borders to fill `size`, cutting
// the last tile. The pivot applies to the `size` box in Sliced and Tiled modes.
//
// Flipping: flipX/flipY mirror the sprite about its pivot; a negative transform scale does
// the same. A null sprite draws nothing.
#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteGeometry.h"

namespace engine {

class SpriteRenderer : public Renderer {
 public:
  SpritePtr sprite;
  Color color = Color::white();
  bool flipX = false;
  bool flipY = false;
  SpriteDrawMode drawMode = SpriteDrawMode::Simple;
  /// Size in units for Sliced and Tiled.
  Vec2 size{1, 1};

  SpriteRenderer() = default;
  explicit SpriteRenderer(SpritePtr s) : sprite(std::move(s)) {}

  float alpha() const { return color.a; }
  void SetAlpha(float a) { color.a = a; }
  /// Sets red, green and blue, keeping the current alpha.
  void SetColorKeepAlpha(Color c) { color = c.withAlpha(color.a); }

  void Draw(RenderContext& ctx) override;
  Rect bounds() const override;
  /// Bounds in the object's local space (units, flips applied).
  Rect localBounds() const;

 private:
  std::vector<SliceSegment> xs_, ys_;
};

}  // namespace engine
