#include "modes/action/ball/world/RoadStrip.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace game {

void RoadStrip::Draw(engine::RenderContext& ctx) {
  if (tileLength <= 0) return;
  const engine::Camera& camera = ctx.camera();
  const float from = camera.transform().position().z + camera.nearClipPlane + 0.05f;
  const float y = transform().position().y;
  const float x = transform().position().x;
  const engine::Texture* texture = tile ? tile->texture.get() : nullptr;
  const SDL_FRect source = tile ? tile->sourceRect() : SDL_FRect{0, 0, 1, 1};
  for (float z = std::ceil(from / tileLength) * tileLength; z < from + length; z += tileLength) {
    const engine::Vec3 corners[4] = {{x - halfWidth, y, z}, {x + halfWidth, y, z}, {x + halfWidth, y, z + tileLength},
                                     {x - halfWidth, y, z + tileLength}};
    ctx.AddQuad(key(), texture, corners, source, color, maskInteraction);
  }
}

}  // namespace game
