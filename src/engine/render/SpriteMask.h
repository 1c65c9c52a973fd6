// SpriteMask: marks a region of the screen that renderers with a mask interaction are
// clipped by. Renderers set to VisibleInsideMask show only inside the union of the masks a
// camera sees; VisibleOutsideMask only outside it (the two halves of a split screen). The
// region is the screen rectangle around the mask's sprite bounds (or `size` when it has no
// sprite): masks are rectangles, the sprite's alpha is not used.
#pragma once

#include <SDL.h>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace engine {

class Camera;

class SpriteMask : public Component {
 public:
  SpritePtr sprite;
  /// Region in local units around the object's origin, when there is no sprite.
  Vec2 size{1, 1};

  /// Local bounds in units.
  Rect localBounds() const;
  /// The rectangle this mask covers on `camera`'s screen (pixels).
  SDL_Rect ScreenRect(const Camera& camera) const;
};

}  // namespace engine
