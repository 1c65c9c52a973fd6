// Simple shapes drawn like sprites (same sorting, masks and cameras):
//  - QuadRenderer: a quad from four local corners (with z, so a perspective camera shows it
//    tilted), solid or textured by a sprite. Default: a unit square around the origin.
//  - LineRenderer: a polyline of a given width in world or local space, one quad a segment.
#pragma once

#include <array>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class QuadRenderer : public Renderer {
 public:
  /// Local corners: bottom-left, bottom-right, top-right, top-left.
  std::array<Vec3, 4> corners{Vec3{-0.5f, -0.5f, 0}, Vec3{0.5f, -0.5f, 0}, Vec3{0.5f, 0.5f, 0}, Vec3{-0.5f, 0.5f, 0}};
  Color color = Color::white();
  /// Null: a solid quad.
  SpritePtr sprite;

  /// Makes the corners a w x h rectangle with its pivot (fractions) at the origin.
  void SetRect(float width, float height, Vec2 pivot = {0.5f, 0.5f});

  void Draw(RenderContext& ctx) override;
  Rect bounds() const override;
};

class LineRenderer : public Renderer {
 public:
  std::vector<Vec3> points;
  float width = 0.05f;
  Color color = Color::white();
  /// true: points are world positions; false: local to the object.
  bool useWorldSpace = true;
  bool loop = false;

  void Draw(RenderContext& ctx) override;
  Rect bounds() const override;
};

}  // namespace engine
