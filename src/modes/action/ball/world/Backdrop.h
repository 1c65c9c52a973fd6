// Backdrop: the sky behind the road, a picture standing `distance` ahead of the camera that
// moves with it, from just under the horizon (the camera's height) to the top of the view.
// Drawn before everything else of the world.
#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace game {

class Backdrop : public engine::Renderer {
 public:
  engine::SpritePtr picture;
  engine::Color color = engine::Color::white();
  float distance = 200;
  /// How far under the horizon it reaches (world units at its distance).
  float below = 12;

  void Draw(engine::RenderContext& ctx) override;
};

}  // namespace game
