// BallLook: draws the ball as a picture facing the camera at the jumping part, stretched
// along its movement as the screen shows it: the outline of the squash ellipsoid (a, a, b)
// seen from the camera, a across the projected movement and up to b along it (the ball's
// picture is round, so the stretch reads as the 3D squash). For a moment after a landing the
// squashed picture shows instead. A shadow lies on the road under it. Drawn above the road
// (kBallOrder).
#pragma once

#include "engine/core/Handle.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace game {

class Player;

class BallLook : public engine::Renderer {
 public:
  engine::Handle<Player> player;
  engine::SpritePtr picture;   // "ball"
  engine::SpritePtr squashed;  // "ball_squash": the landing frames
  engine::SpritePtr shadow;
  engine::Color color = engine::Color::white();
  float radius = 0.55f;
  /// How long the landing picture shows after a landing (seconds).
  float landingSeconds = 0.08f;

  void Update() override;
  void Draw(engine::RenderContext& ctx) override;

 private:
  float landingLeft_ = 0;
  float lastProgress_ = 0;
};

}  // namespace game
