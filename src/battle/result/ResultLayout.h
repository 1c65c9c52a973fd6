// ResultLayout: arranges the result screen for the window's shape. In a tall window the two
// portraits stand side by side above the result panel; in a wide one they flank the panel,
// larger, and the panel takes their room. Each arranged piece has a place (centre offset and
// size from the canvas centre) for both shapes and may hide in one of them. It decides on its
// first frame and again whenever the shape changes. Main thread only.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace game::result {

class ResultLayout final : public engine::Component {
 public:
  /// Canvases at least this wide (canvas units) take the wide arrangement.
  static constexpr float kWideFrom = 1000;

  struct Place {
    engine::Vec2 position;
    engine::Vec2 size;
    bool shown = true;
  };
  struct Piece {
    engine::Handle<engine::GameObject> object;
    Place tall;
    Place wide;
  };
  std::vector<Piece> pieces;

  void LateUpdate() override;
  /// Places every piece for the given shape now.
  void Arrange(bool wide);
  bool wide() const { return wide_; }

 private:
  bool arranged_ = false;
  bool wide_ = false;
};

}  // namespace game::result
