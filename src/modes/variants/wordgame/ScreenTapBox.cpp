/*
 * Fits a UI element's 2D collider to its screen rectangle, by way of the main camera, once per
 * frame after the regular updates.
 */
#include "modes/variants/wordgame/ScreenTapBox.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace game {

void ScreenTapBox::LateUpdate() {
  engine::Camera* camera = engine::Camera::main();
  auto* box = gameObject().GetComponent<engine::BoxCollider2D>();
  auto* rect = gameObject().GetComponent<engine::ui::RectTransform>();
  if (!camera || !box || !rect) return;
  const engine::Rect& screen = rect->screenRect();
  if (screen.width <= 0 || screen.height <= 0) return;
  const engine::Vec3 a = camera->ScreenToWorldPoint({screen.x, screen.y, 10});
  const engine::Vec3 b = camera->ScreenToWorldPoint({screen.x + screen.width, screen.y + screen.height, 10});
  engine::Transform& t = gameObject().transform();
  // The rectangle's middle becomes the position, and z is kept.
  t.SetPosition({(a.x + b.x) / 2, (a.y + b.y) / 2, t.position().z});
  const engine::Vec3 scale = t.lossyScale();
  box->offset = {};
  // The box size is local, so the world size is divided by the object's total scale: 3 world units
  // at scale 0.01 give 300. A zero scale counts as 1 to avoid dividing by zero.
  box->size = {std::abs(b.x - a.x) / (scale.x != 0 ? std::abs(scale.x) : 1),
               std::abs(b.y - a.y) / (scale.y != 0 ? std::abs(scale.y) : 1)};
}

}  // namespace game
