/*
 * Fits one upright quad to the perspective camera's view at every draw, so it needs no movement of
 * its own.
 */
#include "modes/action/ball/world/Backdrop.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace game {

void Backdrop::Draw(engine::RenderContext& ctx) {
  const engine::Camera& camera = ctx.camera();
  if (camera.orthographic) return;
  const engine::Vec3 eye = camera.transform().position();
  // Half the view's height at that distance: at 58 degrees and 200 units it is about 111, and the
  // 5 percent margin puts the top about 116 above the eye.
  const float halfHeight = distance * std::tan(camera.fieldOfView * 0.5f * engine::kDeg2Rad);
  const float halfWidth = halfHeight * camera.aspect() * 1.05f;
  const float z = eye.z + distance, top = eye.y + halfHeight * 1.05f, bottom = eye.y - below;
  const engine::Vec3 corners[4] = {{eye.x - halfWidth, bottom, z}, {eye.x + halfWidth, bottom, z},
                                   {eye.x + halfWidth, top, z}, {eye.x - halfWidth, top, z}};
  ctx.AddQuad(key(), picture ? picture->texture.get() : nullptr, corners,
              picture ? picture->sourceRect() : SDL_FRect{0, 0, 1, 1}, color, maskInteraction);
}

}  // namespace game
