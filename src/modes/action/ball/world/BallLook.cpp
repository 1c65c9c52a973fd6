#include "modes/action/ball/world/BallLook.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "modes/action/ball/world/BallGeometry.h"
#include "modes/action/ball/world/Player.h"

namespace game {

void BallLook::Update() {
  const Player* p = player.get();
  if (!p) return;
  // A hop that starts again from 0 has just landed.
  if (p->isMoving && p->hopProgress < lastProgress_) landingLeft_ = landingSeconds;
  else landingLeft_ = std::max(0.f, landingLeft_ - engine::GameTime().deltaTime);
  lastProgress_ = p->hopProgress;
}

void BallLook::Draw(engine::RenderContext& ctx) {
  const Player* p = player.get();
  if (!p) return;
  const engine::Vec3 at = transform().position();
  // The shadow, flat on the road under the ball, smaller as the ball rises.
  if (shadow) {
    const float lift = std::max(0.f, at.y - ball::kBallRootY);
    const float r = radius * std::max(0.35f, 1 - lift * 0.15f);
    const float y = 0.02f;
    const engine::Vec3 corners[4] = {{at.x - r, y, at.z - r * 0.6f}, {at.x + r, y, at.z - r * 0.6f},
                                     {at.x + r, y, at.z + r * 0.6f}, {at.x - r, y, at.z + r * 0.6f}};
    ctx.AddQuad(key(), shadow->texture.get(), corners, shadow->sourceRect(), engine::Color{1, 1, 1, 0.55f},
                maskInteraction);
  }
  // The stretch direction: the movement as the camera sees it (screen y goes down).
  engine::Vec2 along{0, 1};
  const engine::Vec3 s0 = ctx.camera().WorldToScreenPoint(at - p->frameMovement);
  const engine::Vec3 s1 = ctx.camera().WorldToScreenPoint(at);
  const engine::Vec2 d{s1.x - s0.x, s0.y - s1.y};
  const bool moved = d.length() > 0.01f;
  if (moved) along = d * (1 / d.length());
  const engine::Vec2 across{-along.y, along.x};
  // The squashed ball is an ellipsoid (a, a, b) with b along the movement; seen from the
  // camera its outline is a across and, along the movement's picture, between a (moving
  // straight away from the camera) and b (moving across the view).
  float stretch = p->squash.x;
  const float m = p->frameMovement.length();
  if (m > 0) {
    const engine::Vec3 view = (at - ctx.camera().transform().position()).normalized();
    const engine::Vec3 across3 = p->frameMovement - view * p->frameMovement.dot(view);
    stretch = p->squash.x + (p->squash.z - p->squash.x) * (across3.length() / m);
  }
  const bool landing = landingLeft_ > 0 && squashed;
  const engine::SpritePtr& shown = landing ? squashed : picture;
  const float b = radius * (landing ? 1.15f : (moved ? stretch : p->baseSize));
  const float a = radius * (landing ? 1.15f : (moved ? p->squash.x : p->baseSize));
  // Upright when landing (the squashed picture is wide), along the movement otherwise.
  const engine::Vec2 u = landing ? engine::Vec2{1, 0} : across, v = landing ? engine::Vec2{0, 1} : along;
  const float ua = landing ? b : a, vb = landing ? a : b;
  auto corner = [&](float su, float sv) {
    return engine::Vec3{at.x + u.x * ua * su + v.x * vb * sv, at.y + u.y * ua * su + v.y * vb * sv, at.z};
  };
  const engine::Vec3 corners[4] = {corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1)};
  ctx.AddQuad(key(), shown ? shown->texture.get() : nullptr, corners,
              shown ? shown->sourceRect() : SDL_FRect{0, 0, 1, 1}, color, maskInteraction);
}

}  // namespace game
