#include "progression/screens/achievements/ResultRowsPlacement.h"

#include <algorithm>

#include "battle/result/ResultLayout.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace game {

using result::ResultLayout;

void ResultRowsPlacement::LateUpdate() {
  const auto* canvas = gameObject().GetComponent<engine::ui::RectTransform>();
  if (!canvas) return;
  const engine::Vec2 area = canvas->size();
  if (area.x <= 0 || area.y <= 0 || (area.x == area_.x && area.y == area_.y)) return;
  Place(area);
}

void ResultRowsPlacement::Place(engine::Vec2 area) {
  area_ = area;
  engine::ui::RectTransform* rows = stack.get();
  if (!rows) return;
  ResultLayout shape;
  const float edge = area.x / 2;
  const float room = edge - ResultLayout::kMiddleHalfWidth - 2 * ResultLayout::kFlankMargin;
  float scale = 1;
  engine::Vec2 at{0, -(area.y / 2 - ResultLayout::kHeaderBottomTall + top)};
  if (shape.IsWide(area)) {
    // The column is centred in the canvas: x from its centre is x from the canvas's.
    at = {(ResultLayout::kMiddleHalfWidth + edge) / 2, -top};
    if (rowWidth > 0) scale = std::min(1.0f, room / rowWidth);
  }
  rows->SetAnchoredPosition(at);
  rows->transform().SetLocalScale({scale, scale, 1});
}

}  // namespace game
