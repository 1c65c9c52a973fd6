// Where lucky items sit and how they move once tapped: the point beside the battle's health
// bar (the right edge of the screen at the bar's height), the endless pulse of an active item,
// and its sound.
#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {
class Transform;
}

namespace game {

struct LuckyItemPlacement {
  /// The world point at the screen's right edge, a little below the bar's height (under the
  /// pause button), `down` lower still, at depth `z`. Without a battle camera: the top right
  /// of the playfield.
  static engine::Vec3 BesideHealthBar(float down, float z);
  /// Scale 0.7 over 0.2 s, back to 0.5 over 0.2 s, without end (game time).
  static void Pulse(engine::Transform& t);
  static void PlaySound(const std::string& name);
};

}  // namespace game
