/*
 * Sizes and places UI elements and other objects for screen code; CreateChild only instantiates
 * and leaves the placing to PlaceUnder, so made and existing objects follow the same rules.
 */
#include "frame/util/UiHelpers.h"

#include "engine/core/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {

void UiHelpers::FitHeightToSprite(engine::ui::Image* image) {
  if (!image || !image->sprite) return;
  const engine::Rect r = image->sprite->rect;
  // Keeps the division below from dividing by zero.
  if (r.width <= 0 || r.height <= 0) return;
  auto* rt = image->gameObject().GetComponent<engine::ui::RectTransform>();
  if (!rt) return;
  const float width = rt->size().x;
  // A 300 wide image with a 200 x 100 sprite becomes 300 * 100 / 200 = 150 high.
  rt->SetSizeWithCurrentAnchors(engine::ui::Axis::Vertical, width * r.height / r.width);
}

engine::GameObject* UiHelpers::CreateChild(const std::string& templateName, engine::Vec3 position, engine::Vec3 scale,
                                           engine::GameObject* parent, bool keepWorldPosition) {
  engine::GameObject* object = engine::Engine::Get().templates().Instantiate(templateName, engine::Vec3{}, 0);
  if (!object) return nullptr;
  return &PlaceUnder(*object, position, scale, parent, keepWorldPosition);
}

engine::GameObject& UiHelpers::PlaceUnder(engine::GameObject& object, engine::Vec3 position, engine::Vec3 scale,
                                          engine::GameObject* parent, bool keepWorldPosition) {
  // Parenting comes first because the scale and position set next are relative to the parent.
  object.SetParent(parent, keepWorldPosition);
  object.transform().SetLocalScale(scale);
  if (auto* rt = object.GetComponent<engine::ui::RectTransform>()) {
    rt->SetAnchoredPosition(position.xy());
    // Anchors at (0,0) and (1,1) tie the element to its parent's corners, so a zero delta makes it
    // exactly the parent's size.
    if (rt->anchorMin() == engine::Vec2{0, 0} && rt->anchorMax() == engine::Vec2{1, 1}) rt->SetSizeDelta({0, 0});
  } else {
    object.transform().SetLocalPosition(position);
  }
  return object;
}

void ButtonHelpers::ClearButtonListeners(engine::ui::Button* button) {
  if (button) button->onClick.RemoveAllListeners();
}

}  // namespace game
