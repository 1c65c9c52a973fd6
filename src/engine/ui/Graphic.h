// Graphic: the base of everything a canvas draws (Image, RawImage, Text). It has a colour
// (tweenable through color() / SetColor), a tint set by the selectable that drives it (the
// colour-tint transition; multiplied in, not stored in the colour) and raycastTarget, which
// makes it take touches. Main thread only.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDraw.h"

namespace engine::ui {

class Graphic : public Component {
 public:
  bool raycastTarget = true;

  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  Color tint() const { return tint_; }
  void SetTint(Color c) { tint_ = c; }
  /// The colour drawn: colour times tint.
  Color drawColor() const {
    return {color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b, color_.a * tint_.a};
  }

  RectTransform& rectTransform() const { return RectOf(gameObject()); }

  /// Draws into the element's screen rectangle (the last layout pass).
  virtual void Draw(UiDrawContext& ctx) = 0;
  /// The size the element would like (canvas units); {-1, -1} when it has no opinion.
  virtual Vec2 preferredSize() const { return {-1, -1}; }
  /// True when `screen` (pixels) should count as a hit; the rectangle test is done already.
  virtual bool HitTest(Vec2 /*screen*/) const { return true; }

 private:
  Color color_ = Color::white();
  Color tint_ = Color::white();
};

}  // namespace engine::ui
