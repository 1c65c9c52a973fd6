/*
 * Keeps a bottom strip and the rectangles above it in step with the banner. Enabling, a shape
 * change and a canvas resize all lead to Refresh, which compares the static shape and the root
 * canvas's width with the last applied pair and calls Apply only on a difference. Enabling adds
 * the area to live_ and disabling removes it, so a disabled area catches up when it is next
 * enabled.
 */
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
  // A newer area may have taken `ins` over, and destroying an older one must not clear it.
  if (ins.get() == this) ins = nullptr;
}

void BannerArea::SetBannerShape(float heightOverWidth) {
  shape_ = heightOverWidth;
  for (BannerArea* area : std::vector<BannerArea*>(live_)) area->Refresh();  // a copy: safe if one goes
}

void BannerArea::OnEnable() {
  live_.push_back(this);
  engine::ui::Canvas* root = RootCanvas();
  canvas_ = engine::Handle<engine::ui::Canvas>(root);
  if (root) {
    const engine::Handle<BannerArea> self(this);
    resized_ = root->resized.Subscribe([self] {
      if (BannerArea* area = self.get()) area->Refresh();
    });
  }
  Refresh();
}

void BannerArea::OnDisable() {
  std::erase(live_, this);
  resized_.disconnect();
  canvas_ = nullptr;
}

void BannerArea::Show() { gameObject().SetActive(true); }
void BannerArea::Hide() { gameObject().SetActive(false); }

engine::ui::Canvas* BannerArea::RootCanvas() const {
  engine::ui::Canvas* root = nullptr;
  // The walk goes on past the first canvas found, so with nested canvases the topmost one wins.
  for (engine::GameObject* o = &gameObject(); o; o = o->parent())
    if (auto* c = o->GetComponent<engine::ui::Canvas>()) root = c;
  return root;
}

void BannerArea::Refresh() {
  const engine::ui::Canvas* root = canvas_.get();
  const float width = root ? root->size().x : 0;
  // A new canvas width (the window was resized) changes the lift as much as a new banner.
  if (appliedRatio == shape_ && appliedWidth_ == width) return;
  appliedRatio = shape_;
  appliedWidth_ = width;
  Apply(appliedRatio, width);
}

void BannerArea::Apply(float ratio, float canvasWidth) {
  const float h = LiftFor(canvasWidth, ratio);
  lift_ = h;
  if (auto* own = gameObject().GetComponent<engine::ui::RectTransform>()) {
    const engine::Vec2 size = own->sizeDelta();
    // Subtracting the anchored y keeps the top edge at h: width 1080 and ratio 0.15 give h = 172,
    // and at y = -34 the height becomes 206.
    own->SetSizeDelta({size.x, h - own->anchoredPosition().y});
  }
  for (const auto& handle : listReposition)
    if (engine::ui::RectTransform* r = handle.get()) r->SetOffsetMin({r->offsetMin().x, h});
}

}  // namespace game
