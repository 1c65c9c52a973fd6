/*
 * Eases an object towards a target while keeping the gap between them. Start measures that gap
 * once, so target and both positions must be set before it runs; LateUpdate then smooths each axis
 * alone, carrying its speed in `velocity`.
 */
#include "modes/action/ball/world/CameraFollow.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ScrollRect.h"

namespace game {

void CameraFollow::Start() {
  if (engine::GameObject* t = target.get()) offset = transform().position() - t->transform().position();
}

void CameraFollow::LateUpdate() {
  engine::GameObject* t = target.get();
  if (!t) return;
  const float dt = engine::GameTime().deltaTime;
  const engine::Vec3 goal = t->transform().position() + offset;
  engine::Vec3 p = transform().position();
  p.x = engine::ui::SmoothDamp(p.x, goal.x, velocity.x, smoothDamp, dt);
  p.y = engine::ui::SmoothDamp(p.y, goal.y, velocity.y, smoothDamp, dt);
  p.z = engine::ui::SmoothDamp(p.z, goal.z, velocity.z, smoothDamp, dt);
  transform().SetPosition(p);
}

}  // namespace game
