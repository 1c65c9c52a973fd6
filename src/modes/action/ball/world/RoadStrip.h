// RoadStrip: the road under the platforms, drawn as tiles lying on the ground (y = 0) from
// just in front of the camera to `length` ahead. Tiles sit at multiples of `tileLength` in
// world z, so the road's markings travel with the world, not with the camera. Drawn first
// of the world (kRoadOrder).
#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace game {

class RoadStrip : public engine::Renderer {
 public:
  engine::SpritePtr tile;
  engine::Color color = engine::Color::white();
  float halfWidth = 5.4f;
  float tileLength = 4;
  float length = 120;
  /// Each tile is drawn as this many pieces across and along.
  int columnsPerTile = 5;
  int rowsPerTile = 2;

  void Draw(engine::RenderContext& ctx) override;
};

}  // namespace game
