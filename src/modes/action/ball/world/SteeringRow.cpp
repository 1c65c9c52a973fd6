/*
 * Inverts the drag-to-aim mapping: two probe rays on the same row measure how much ground x 100
 * pixels cover, and the wanted offset is scaled by that.
 */
#include "modes/action/ball/world/SteeringRow.h"

#include "engine/physics/CameraRays.h"
#include "engine/physics/Physics3DWorld.h"
#include "engine/render/Camera.h"
#include "frame/settings/SettingOptions.h"
#include "modes/action/ball/world/BallGeometry.h"
#include "modes/action/ball/world/Player.h"

namespace game {

float SteeringScreenX(const Player& player, float x, float rowY) {
  const engine::Camera* camera = player.mainCamera.get();
  if (!camera || !engine::HasPhysics3D()) return 0;
  const engine::Vec2 middle{camera->outputWidth() / 2.f, rowY};
  const auto a = engine::Physics3D().Raycast(engine::ScreenPointToRay(*camera, middle), ball::kSteerRayLength,
                                             player.groundLayer);
  const auto b = engine::Physics3D().Raycast(engine::ScreenPointToRay(*camera, middle + engine::Vec2{100, 0}),
                                             ball::kSteerRayLength, player.groundLayer);
  // Equal ground x would make the division below one by zero.
  if (!a || !b || a->point.x == b->point.x) return middle.x;
  const float sensitivity = player.sensitivity > 0 ? player.sensitivity : SettingOptions::PlayerSensitivity();
  // With sensitivity 2, probes 4 units apart and x = 3, the result is 3 / 2 * 100 / 4 = 37.5
  // pixels right of the middle.
  return middle.x + (x / sensitivity) * 100 / (b->point.x - a->point.x);
}

}  // namespace game
