// Mask: clips the children of its object to its rectangle (SDL clip rectangles; nested masks
// clip to the intersection). Touches outside the mask do not reach the clipped children.
// showMaskGraphic false hides the object's own graphic while still clipping.
// RectMask2D is the same clip without a graphic of its own.
#pragma once

#include "engine/core/Component.h"

namespace engine::ui {

class Mask : public Component {
 public:
  bool showMaskGraphic = true;
};

class RectMask2D : public Mask {
 public:
  RectMask2D() { showMaskGraphic = true; }
};

}  // namespace engine::ui
