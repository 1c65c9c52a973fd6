/*
 * Supplies the default key-to-lane table and evenly spaced touch points for the lanes.
 */
#include "engine/input/LaneKeys.h"

#include <algorithm>

namespace engine {

std::vector<LaneKeyBinding> DefaultLaneKeyBindings() {
  return {{SDLK_d, 0},    {SDLK_f, 1},    {SDLK_j, 2},  {SDLK_k, 3},
          {SDLK_LEFT, 0}, {SDLK_DOWN, 1}, {SDLK_UP, 2}, {SDLK_RIGHT, 3}};
}

Vec2 DefaultLanePosition(int lane, int laneCount, Vec2 screenPixels) {
  // At least one column, so the width is never divided by zero. Lane 1 of 4 on 540 x 960 gives
  // (202.5, 768).
  const int count = std::max(1, laneCount);
  const int column = std::clamp(lane, 0, count - 1);
  const float width = screenPixels.x / static_cast<float>(count);
  return {width * (static_cast<float>(column) + 0.5f), screenPixels.y * 0.8f};
}

}  // namespace engine
