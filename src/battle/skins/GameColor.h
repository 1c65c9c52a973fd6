// GameColor: a small colour record (red, green, blue, alpha as floats) shared by the note
// skins and the bouncing-ball mode. Value type; any thread.
#pragma once

#include "engine/core/Math.h"

namespace game {

struct GameColor {
  float r = 1, g = 1, b = 1, a = 1;

  constexpr GameColor() = default;
  constexpr GameColor(float red, float green, float blue, float alpha) : r(red), g(green), b(blue), a(alpha) {}

  /// Red, green and blue times `factor`; the same alpha.
  constexpr GameColor Scale(float factor) const { return {r * factor, g * factor, b * factor, a}; }
  constexpr engine::Color ToColor() const { return {r, g, b, a}; }
  constexpr bool operator==(const GameColor&) const = default;
};

}  // namespace game
