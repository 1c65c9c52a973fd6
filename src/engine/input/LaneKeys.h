// Lane keys: keyboard keys that stand for a finger on one lane of the battle's hit line.
// A bound key goes down -> a touch begins at its lane's screen point; it is held -> the touch
// is Stationary; it goes up -> the touch ends. Each key down is its own finger, so two keys at
// once are two fingers, exactly like two thumbs on a phone.
#pragma once

#include <SDL.h>

#include <functional>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct LaneKeyBinding {
  SDL_Keycode key = SDLK_UNKNOWN;
  int lane = 0;
  constexpr bool operator==(const LaneKeyBinding&) const = default;
};

/// D F J K and Left Down Up Right, on lanes 0 1 2 3.
std::vector<LaneKeyBinding> DefaultLaneKeyBindings();

/// Lane index -> point on the screen (pixels, origin top-left, y down) for a screen of
/// `screenPixels`. The battle installs one that follows its hit line.
using LanePositionProvider = std::function<Vec2(int lane, Vec2 screenPixels)>;

/// `laneCount` equal columns; the point is the column's centre at 80 % of the height from the
/// top (the lower part of the screen, where the hit line sits). Lanes outside 0..count-1 are
/// clamped onto the nearest column.
Vec2 DefaultLanePosition(int lane, int laneCount, Vec2 screenPixels);

}  // namespace engine
