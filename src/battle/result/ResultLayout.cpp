/*
 * Places the registered pieces for the canvas shape, polling the size each frame and rearranging
 * only when it has changed.
 */
#include "battle/result/ResultLayout.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace game::result {

void ResultLayout::LateUpdate() {
  auto* rect = gameObject().GetComponent<engine::ui::RectTransform>();
  if (!rect) return;
  const engine::Vec2 area = rect->size();
  // The stored area starts at zero, so the first real size passes this check.
  if (area.x <= 0 || area.y <= 0 || (area.x == area_.x && area.y == area_.y)) return;
  Arrange(area);
}

void ResultLayout::Arrange(engine::Vec2 area) {
  area_ = area;
  wide_ = IsWide(area);
  const float edge = area.x / 2;
  for (const Piece& piece : pieces) {
    engine::GameObject* object = piece.object.get();
    if (!object) continue;
    Place place = wide_ ? piece.wide : piece.tall;
    if (wide_ && piece.flank != 0 && place.size.x > 0) {
      // At width 1400 the edge is 700 and the room 700 - 350 - 48 = 302, so a piece 604 wide is
      // halved and centred at 525.
      const float room = edge - middleHalfWidth - 2 * kFlankMargin;
      const float scale = std::min(1.0f, room / place.size.x);
      place.size = {place.size.x * scale, place.size.y * scale};
      place.position.x = static_cast<float>(piece.flank) * (middleHalfWidth + edge) / 2;
    }
    if (auto* rect = object->GetComponent<engine::ui::RectTransform>())
      rect->Place(place.anchor, place.size, place.position);
    object->SetActive(place.shown);
  }
}

}  // namespace game::result
