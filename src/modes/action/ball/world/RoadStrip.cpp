#include "modes/action/ball/world/RoadStrip.h"

#include <algorithm>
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
  // A pixel in from the picture's edges: the sheet's padding would show as seams between tiles.
  SDL_FRect source = tile ? tile->sourceRect() : SDL_FRect{0, 0, 1, 1};
  if (tile && source.w > 2 && source.h > 2) source = {source.x + 1, source.y + 1, source.w - 2, source.h - 2};
  // The renderer maps a picture onto two triangles without perspective, which bends straight
  // marks at the triangles' seam; narrow pieces keep the bend out of sight.
  const int columns = std::max(1, columnsPerTile);
  const float width = 2 * halfWidth / static_cast<float>(columns);
  const float step = tileLength / static_cast<float>(std::max(1, rowsPerTile));
  for (float z = std::ceil(from / tileLength) * tileLength; z < from + length; z += tileLength) {
    for (int row = 0; row < std::max(1, rowsPerTile); ++row) {
      const float z0 = z + step * static_cast<float>(row), z1 = z0 + step;
      // Texture rows go top-down: the tile's far edge is its top.
      const float v1 = source.y + source.h * (1 - static_cast<float>(row) / static_cast<float>(rowsPerTile));
      const float v0 = v1 - source.h / static_cast<float>(rowsPerTile);
      for (int c = 0; c < columns; ++c) {
        const float x0 = x - halfWidth + width * static_cast<float>(c), x1 = x0 + width;
        const SDL_FRect piece{source.x + source.w * static_cast<float>(c) / static_cast<float>(columns), v0,
                              source.w / static_cast<float>(columns), v1 - v0};
        const engine::Vec3 corners[4] = {{x0, y, z0}, {x1, y, z0}, {x1, y, z1}, {x0, y, z1}};
        ctx.AddQuad(key(), texture, corners, piece, color, maskInteraction);
      }
    }
  }
}

}  // namespace game
