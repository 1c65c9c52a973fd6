#include "battle/result/ResultLayout.h"

#include "engine/ui/RectTransform.h"

namespace game::result {

void ResultLayout::LateUpdate() {
  auto* rect = gameObject().GetComponent<engine::ui::RectTransform>();
  if (!rect) return;
  const engine::Vec2 area = rect->size();
  if (area.x <= 0 || area.y <= 0) return;
  const bool wide = area.x >= kWideFrom;
  if (arranged_ && wide == wide_) return;
  Arrange(wide);
}

void ResultLayout::Arrange(bool wide) {
  arranged_ = true;
  wide_ = wide;
  for (const Piece& piece : pieces) {
    engine::GameObject* object = piece.object.get();
    if (!object) continue;
    const Place& place = wide ? piece.wide : piece.tall;
    if (auto* rect = object->GetComponent<engine::ui::RectTransform>())
      rect->Place({0.5f, 0.5f}, place.size, place.position);
    object->SetActive(place.shown);
  }
}

}  // namespace game::result
