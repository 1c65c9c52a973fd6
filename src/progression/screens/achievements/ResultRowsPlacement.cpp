/*
 * Fits the stack of rows into the room a song result leaves. LateUpdate watches the canvas size
 * and the stack's height, and calls Place only when one of them changed.
 */
#include "progression/screens/achievements/ResultRowsPlacement.h"

#include <algorithm>

#include "battle/result/ResultLayout.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace game {

using result::ResultLayout;

void ResultRowsPlacement::LateUpdate() {
  const auto* canvas = gameObject().GetComponent<engine::ui::RectTransform>();
  const engine::ui::RectTransform* rows = stack.get();
  if (!canvas || !rows) return;
  const engine::Vec2 area = canvas->size();
  const float height = rows->size().y;
  // A canvas without a size yet is skipped. The remembered area starts at zero, so the first real
  // size always leads to a placement.
  if (area.x <= 0 || area.y <= 0 || (area.x == area_.x && area.y == area_.y && height == height_)) return;
  Place(area, height);
}

void ResultRowsPlacement::Place(engine::Vec2 area, float height) {
  // Remembered even when Place is called directly, so the next LateUpdate does not repeat the
  // work.
  area_ = area;
  height_ = height;
  engine::ui::RectTransform* rows = stack.get();
  if (!rows) return;
  ResultLayout shape;
  const float half = area.y / 2;
  float scale = 1;
  engine::Vec2 at;
  if (shape.IsWide(area)) {
    // The column is centred in the canvas: x from its centre is x from the canvas's.
    const float edge = area.x / 2;
    const float room = edge - ResultLayout::kMiddleHalfWidth - 2 * ResultLayout::kFlankMargin;
    // Halfway between the middle panel's edge and the canvas's edge.
    at = {(ResultLayout::kMiddleHalfWidth + edge) / 2, -top};
    // The scale starts at 1 and only goes down. Rows 590 wide in a room of 295 are halved.
    if (rowWidth > 0) scale = std::min(scale, room / rowWidth);
    const float band = half - top - ResultLayout::kPanelBottomWide;
    if (height > 0) scale = std::min(scale, band / height);
  } else {
    at = {0, -(half - ResultLayout::kHeaderBottomTall + top)};
    const float band = ResultLayout::kHeaderBottomTall - top - ResultLayout::kLinesTopTall;
    // Four rows are 488 tall, so a band of 366 gives 366 / 488 = 0.75.
    if (height > 0) scale = std::min(scale, band / height);
  }
  rows->SetAnchoredPosition(at);
  // One scale for both axes keeps the rows' proportions. The top-centre pivot holds the top edge
  // in place while they shrink.
  rows->transform().SetLocalScale({scale, scale, 1});
}

}  // namespace game
