/*
 * Turns a mask's sprite bounds, or a centred box of its size when it has no sprite, into whole
 * screen pixels by boxing the four projected corners.
 */
#include "engine/render/SpriteMask.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace engine {

Rect SpriteMask::localBounds() const {
  if (sprite) return sprite->localBounds();
  return {-size.x / 2, -size.y / 2, size.x, size.y};
}

SDL_Rect SpriteMask::ScreenRect(const Camera& camera) const {
  const Rect l = localBounds();
  const Affine m = transform().localToWorld();
  const Vec3 corners[4] = {{l.x, l.y, 0}, {l.x + l.width, l.y, 0}, {l.x + l.width, l.y + l.height, 0},
                           {l.x, l.y + l.height, 0}};
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (const Vec3& c : corners) {
    const Vec3 s = camera.WorldToScreenPoint(m.apply(c));
    x0 = std::min(x0, s.x), x1 = std::max(x1, s.x);
    y0 = std::min(y0, s.y), y1 = std::max(y1, s.y);
  }
  // Edges are rounded before subtracting, so masks sharing an edge still meet: 10.4 to 20.6 gives
  // x 10, width 11.
  const int ix = static_cast<int>(std::lround(x0)), iy = static_cast<int>(std::lround(y0));
  return {ix, iy, static_cast<int>(std::lround(x1)) - ix, static_cast<int>(std::lround(y1)) - iy};
}

}  // namespace engine
