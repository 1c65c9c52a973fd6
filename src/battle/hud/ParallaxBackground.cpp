#include "battle/hud/ParallaxBackground.h"

#include "battle/controller/GameController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {

bool ParallaxBackground::FindTarget() {
  if (target) return true;
  GameController* battle = controller.get() ? controller.get() : GameController::THIS.get();
  engine::GameObject* stage = battle ? battle->background.get() : nullptr;
  if (!stage) return false;
  target = stage;
  lastTargetPosition = stage->transform().position();
  return true;
}

void ParallaxBackground::LateUpdate() {
  if (!FindTarget()) return;
  const engine::Vec3 now = target->transform().position();
  const engine::Vec3 d = now - lastTargetPosition;
  // Moved at once rather than eased over the frame: an ease still running when the next move
  // comes would lose part of the distance.
  if (d.x != 0 || d.y != 0) {
    engine::Transform& layer = transform();
    engine::Vec3 p = layer.position();
    p.x += d.x * parallaxEffectMultiplier;
    p.y += d.y * parallaxEffectMultiplier;
    layer.SetPosition(p);
  }
  lastTargetPosition = now;
}

}  // namespace game
