// How a sprite is cut into quads for its draw modes, shared by world sprites and by
// screen-space drawing (the UI's images draw through DrawSpriteOnScreen).
#pragma once

#include <SDL.h>

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

namespace engine {

class RenderDevice;

/// Simple: natural size; Sliced: 9-sliced (stretched without borders); Tiled: the middle
/// repeats. See SpriteRenderer.
enum class SpriteDrawMode { Simple, Sliced, Tiled };

/// One piece along an axis: from p0 to p1 (target units), showing pixels t0..t1 of the
/// sprite rect (from its left or bottom edge).
struct SliceSegment {
  float p0, p1;
  float t0, t1;
};

/// Cuts one axis of `length` target units (the box starts at -pivot * length) into its
/// border, middle and border pieces; borders are `borderLo`/`borderHi` sprite pixels at
/// `ppu` pixels a unit, shrunk together when they do not fit. Tiled repeats the middle
/// (at most 256 tiles an axis, the last one cut).
void SliceAxis(std::vector<SliceSegment>& out, float length, float pivot, float borderLo, float borderHi,
               float sourcePx, float ppu, bool tiled);

/// Adds `sprite` drawn into the screen rectangle `dst` (pixels, top-left origin) to `list`.
/// In Sliced and Tiled modes the borders keep their pixel size times `borderScale` (a
/// canvas's scale factor). A sprite without texture draws the device's placeholder.
void DrawSpriteOnScreen(DrawList& list, RenderDevice& device, const DrawKey& key, const Sprite& sprite,
                        SDL_FRect dst, Color color, SpriteDrawMode mode = SpriteDrawMode::Simple,
                        float borderScale = 1, MaskInteraction mask = MaskInteraction::None);

}  // namespace engine
