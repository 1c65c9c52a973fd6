// ResultRowsPlacement: where the achievement rows stand on a song result. A tall result fills
// the window from the outcome word down to the buttons, so the rows come right below the
// outcome word, over the portraits, which were in view while the lines were written, and
// keep above the panel's lines (shrunk when more rows come than the band holds): the word,
// the lines and the buttons stay readable and free. A wide result has room beside the panel:
// the rows stand at the top of the right-hand room, shrunk to fit its width, and reach down
// at most to the panel's bottom (over the portrait there when they are many). Sits on the
// notification canvas and follows its size and the stack's height. Main thread only.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine::ui {
class RectTransform;
}

namespace game {

class ResultRowsPlacement final : public engine::Component {
 public:
  /// The rows' stack (top-centre pivot) inside the canvas's art column.
  engine::Handle<engine::ui::RectTransform> stack;
  /// The rows' width and the gap kept above them.
  float rowWidth = 0;
  float top = 0;

  void LateUpdate() override;
  /// Places the stack, `height` tall unscaled, for a canvas of `area` (canvas units) now.
  void Place(engine::Vec2 area, float height);

 private:
  engine::Vec2 area_{};
  float height_ = -1;
};

}  // namespace game
