#include "frame/views/BannerArea.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/RectTransform.h"

namespace game {

BannerArea& BannerArea::Create(engine::GameObject& parent, std::vector<engine::ui::RectTransform*> lifted) {
  engine::ui::RectTransform& rect = engine::ui::CreateRect(parent, "BannerArea");
  rect.SetAnchors({0, 0}, {1, 0});
  rect.SetPivot({0.5f, 0});
  rect.SetAnchoredPosition({0, 0});
  rect.SetSizeDelta({0, kMargin});
  auto& area = rect.gameObject().AddComponent<BannerArea>();
  for (engine::ui::RectTransform* r : lifted)
    if (r) area.listReposition.emplace_back(r);
  return area;
}

void BannerArea::Awake() {
  ins = engine::Handle<BannerArea>(this);
  gameObject().SetAsLastSibling();
}

void BannerArea::OnDestroy() {
  if (ins.get() == this) ins = nullptr;
}

void BannerArea::Show() { gameObject().SetActive(true); }
void BannerArea::Hide() { gameObject().SetActive(false); }

float BannerArea::CanvasWidth() const {
  const engine::ui::Canvas* root = nullptr;
  for (engine::GameObject* o = &gameObject(); o; o = o->parent())
    if (auto* c = o->GetComponent<engine::ui::Canvas>()) root = c;
  return root ? root->size().x : 0;
}

void BannerArea::Update() {
  const float width = CanvasWidth();
  // A new canvas width (the window was resized) changes the lift as much as a new banner.
  if (appliedRatio == heightDevideWidth && appliedWidth_ == width) return;
  appliedRatio = heightDevideWidth;
  appliedWidth_ = width;
  Apply(appliedRatio, width);
}

void BannerArea::Apply(float ratio, float canvasWidth) {
  const float h = LiftFor(canvasWidth, ratio);
  lift_ = h;
  if (auto* own = gameObject().GetComponent<engine::ui::RectTransform>()) {
    const engine::Vec2 size = own->sizeDelta();
    own->SetSizeDelta({size.x, h - own->anchoredPosition().y});
  }
  for (const auto& handle : listReposition)
    if (engine::ui::RectTransform* r = handle.get()) r->SetOffsetMin({r->offsetMin().x, h});
}

}  // namespace game
