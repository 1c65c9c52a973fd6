// BallArt: the pictures of the bouncing-ball world, from the generated sheet "modes/ball"
// (ball, ball_squash, shadow, platform_<theme> and _lit, platform_top and _lit, arrow0..3,
// back_plane, road, sky, spark, star, star_spark). Loaded once, on first use, while a render
// system runs; without one (tests) every picture is null and quads draw solid.
#pragma once

#include <string_view>

#include "engine/render/Sprite.h"

namespace game::ball {

class BallArt {
 public:
  /// The picture of that name, or null (logged once per missing name) when the sheet or the
  /// name is missing.
  static engine::SpritePtr Find(std::string_view name);
};

}  // namespace game::ball
