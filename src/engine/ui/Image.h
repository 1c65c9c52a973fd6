// Image: draws a sprite (or a plain colour without one) in its rectangle.
//  - Simple: the sprite stretched over the rectangle (or fitted inside it, keeping its
//    aspect ratio, with preserveAspect).
//  - Sliced: the sprite's 9-slice borders keep their size (in canvas units: border pixels at
//    100 pixels a unit, divided by pixelsPerUnitMultiplier), the centre and edges stretch;
//    borders shrink together when the rectangle is smaller than both of them.
//  - Filled: only fillAmount (0..1) of the sprite shows: horizontally from fillOrigin 0 left /
//    1 right, vertically from 0 bottom / 1 top, or as a radial 360 sweep from 0 bottom,
//    1 right, 2 top, 3 left, clockwise or not.
// RawImage draws a texture (or a uvRect part of it) with no sprite. Main thread only.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public Graphic {
 public:
  SpritePtr sprite;
  ImageType type = ImageType::Simple;
  bool preserveAspect = false;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;
  bool fillClockwise = true;
  bool fillCenter = true;
  float pixelsPerUnitMultiplier = 1;
  /// Without a sprite: rounded corners of this radius (canvas units), drawn procedurally; a
  /// radial fill without a sprite with a radius fills a disc (a round gauge).
  float cornerRadius = 0;

  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float f) { fillAmount_ = Clamp01(f); }

  void Draw(UiDrawContext& ctx) override;
  /// The sprite's size in canvas units (pixels at 100 a unit); none without a sprite.
  Vec2 preferredSize() const override;

 private:
  void DrawSimple(UiDrawContext& ctx, const Rect& dst, Color c);
  void DrawSliced(UiDrawContext& ctx, const Rect& dst, Color c);
  void DrawFilled(UiDrawContext& ctx, const Rect& dst, Color c);
  float fillAmount_ = 1;
};

class RawImage : public Graphic {
 public:
  TexturePtr texture;
  /// The part of the texture shown (0..1, top-left origin).
  Rect uvRect{0, 0, 1, 1};

  void Draw(UiDrawContext& ctx) override;
  Vec2 preferredSize() const override;
};

/// A 9-slice draw of `texture` (null: solid): `uv` the texture part, `border` the texture
/// borders as fractions of it (left, bottom, right, top), `edges` their sizes on screen;
/// `solidCenter` fills the middle with the plain colour (a texture whose middle is opaque white).
void DrawNineSlice(UiDrawContext& ctx, SDL_Texture* texture, const Rect& uv, SpriteBorder border, const Rect& dst,
                   SpriteBorder edges, Color c, bool fillCenter = true, bool solidCenter = false);

/// The sprite's texture rectangle as 0..1 coordinates (top-left origin).
Rect SpriteUv(const Sprite& s);
/// Triangles of a radial 360 fill of `amount` over the unit square (u right, v UP),
/// starting at `origin` (0 bottom, 1 right, 2 top, 3 left); a fan around the centre.
std::vector<Vec2> RadialFillTriangles(float amount, int origin, bool clockwise);

}  // namespace engine::ui
