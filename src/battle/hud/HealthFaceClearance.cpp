/*
 * Computes a sideways push for the health bar's slider handle and applies it every frame. Apply
 * follows the controller to its current bar, measures the visible faces in screen pixels and
 * collects the active buttons' rectangles. FaceClearanceShift turns these into one signed
 * distance, which Apply converts to layout units and writes to the handle. The handle's anchored x
 * holds nothing but this push, so each pass can take the old one out and start afresh.
 */
#include "battle/hud/HealthFaceClearance.h"

#include <algorithm>

#include "battle/controller/GameController.h"
#include "battle/health/HealthBar.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiSystem.h"

namespace game {
namespace {

namespace ui = engine::ui;

bool Shown(const ui::Image* icon) { return icon && icon->enabled() && icon->gameObject().activeInHierarchy(); }

engine::Rect Union(const engine::Rect& a, const engine::Rect& b) {
  const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const float x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

float FaceClearanceShift(const engine::Rect& faces, const std::vector<engine::Rect>& obstacles, float margin) {
  float left = 0, right = 0;  // the largest push each way
  const float centre = faces.x + faces.width / 2;
  for (const engine::Rect& o : obstacles) {
    // A rectangle without area blocks nothing.
    if (o.width <= 0 || o.height <= 0) continue;
    // Strict comparisons: rectangles whose edges merely touch do not share rows.
    const bool sameRows = o.y < faces.y + faces.height && faces.y < o.y + o.height;
    if (!sameRows) continue;
    // Faces from x 500 to 600, a button at 580 and margin 6 give 580 - 6 - 600 = -26. A button at
    // 620 gives +14, which min against 0 discards.
    if (o.x + o.width / 2 >= centre) left = std::min(left, o.x - margin - (faces.x + faces.width));
    else right = std::max(right, o.x + o.width + margin - faces.x);
  }
  // When buttons on both sides ask for a push, the leftward one is used.
  return left < 0 ? left : right;
}

void HealthFaceClearance::LateUpdate() { Apply(); }

void HealthFaceClearance::Apply() {
  GameController* battle = controller.get();
  HealthBar* bar = battle ? battle->healthBar.get() : nullptr;
  ui::Slider* slider = bar ? bar->iconSlider.get() : nullptr;
  ui::RectTransform* handle = slider ? slider->handleRect.get() : nullptr;
  ui::RectTransform* area = handle ? handle->parentRect() : nullptr;
  if (!area) return;
  ui::Image* mine = bar->myIcon.get();
  ui::Image* theirs = bar->opIcon.get();
  if (!Shown(mine) && !Shown(theirs)) return;
  // The rectangles read below must belong to this frame's layout, not the previous one.
  if (ui::UiSystem* system = ui::UiSystem::Current()) system->Layout();
  engine::Rect faces = Shown(mine) ? mine->rectTransform().screenRect() : theirs->rectTransform().screenRect();
  if (Shown(mine) && Shown(theirs)) faces = Union(faces, theirs->rectTransform().screenRect());
  // Where the faces would be without the push applied so far.
  const float pixelsPerUnit = area->mapping().scale.x;
  // Also protects the division at the end.
  if (pixelsPerUnit <= 0) return;
  // An anchored x of -10 at 2 pixels per unit moves the rectangle back by 20 pixels. Measured with
  // the push still in, the faces would look clear, the shift would be 0, and the handle would jump
  // back and forth between frames.
  faces.x -= handle->anchoredPosition().x * pixelsPerUnit;
  std::vector<engine::Rect> obstacles;
  for (const auto& h : keepClearOf)
    if (engine::GameObject* o = h.get(); o && o->activeInHierarchy())
      if (auto* rt = o->GetComponent<ui::RectTransform>()) obstacles.push_back(rt->screenRect());
  const float shift = FaceClearanceShift(faces, obstacles, margin);
  // Written even when the shift is 0, which returns the handle to its place once the way is free.
  handle->SetAnchoredPosition({shift / pixelsPerUnit, handle->anchoredPosition().y});
}

}  // namespace game
