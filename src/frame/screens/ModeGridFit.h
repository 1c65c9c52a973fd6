// ModeGridFit: keeps the tiles of mode select's grid (a GridLayoutGroup on the same object)
// inside it. While the tiles shown fit at their full height nothing changes; when more rows
// show than fit (a tile added by a later layer, remote switches turning tiles on), every
// tile gets shorter, its badge and label with it (PlaceModeTileParts), never below
// `minHeight`. Checked each frame, as remote switches show and hide tiles. Main thread only.
#pragma once

#include "engine/core/Component.h"

namespace game {

class ModeGridFit final : public engine::Component {
 public:
  float fullHeight = 150;
  float minHeight = 96;

  void LateUpdate() override;
  /// The tile height for `rows` rows `gap` apart in `height`, within [low, full].
  static float TileHeight(float height, int rows, float gap, float full, float low);
};

}  // namespace game
