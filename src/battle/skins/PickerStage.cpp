/*
 * Matches world objects to what the camera sees, in LateUpdate. CoverCameraView works out its
 * scale and position anew on each call. FitPreviewInto compares the last child and the window's
 * world rectangle with those of the last successful fit, and calls Fit when either differs. Fit
 * stores the two values only after it has placed something, so a preview that draws nothing yet is
 * tried again on the next frame.
 */
#include "battle/skins/PickerStage.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"

namespace game {
namespace {

// Union of rectangles. The first one with any extent replaces the zero corners, which would
// otherwise pull the union towards the world origin; later ones widen it. A rectangle flat in one
// direction still counts.
struct Box {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty = true;
  void Add(const engine::Rect& r) {
    if (r.width <= 0 && r.height <= 0) return;
    if (empty) {
      x0 = r.x, y0 = r.y, x1 = r.x + r.width, y1 = r.y + r.height;
      empty = false;
      return;
    }
    x0 = std::min(x0, r.x), y0 = std::min(y0, r.y);
    x1 = std::max(x1, r.x + r.width), y1 = std::max(y1, r.y + r.height);
  }
};

}  // namespace

void CoverCameraView::LateUpdate() {
  const engine::Camera* cam = camera.get();
  auto* sprite = gameObject().GetComponent<engine::SpriteRenderer>();
  if (!cam || !sprite) return;
  const engine::Rect view = cam->orthographicBounds();
  const engine::Rect own = sprite->localBounds();
  if (view.width <= 0 || view.height <= 0 || own.width <= 0 || own.height <= 0) return;
  // The larger ratio covers the view and lets the other side overhang. For a view of 6 by 10 and a
  // picture of 4 by 5 the ratios are 1.5 and 2: scale 2 gives 8 by 10, while 1.5 would leave the
  // height at 7.5.
  const float scale = std::max(view.width / own.width, view.height / own.height);
  const engine::Vec2 centre = view.center();
  const engine::Vec2 ownCentre = own.center();
  const float z = transform().position().z;
  transform().SetLocalScale({scale, scale, 1});
  // The sprite's bounds need not be centred on its origin, so the scaled offset of their centre is
  // taken off.
  transform().SetPosition({centre.x - ownCentre.x * scale, centre.y - ownCentre.y * scale, z});
}

engine::Rect FitPreviewInto::WindowInWorld() const {
  const engine::Camera* cam = camera.get();
  const engine::ui::RectTransform* rect = window.get();
  if (!cam || !rect) return {};
  const engine::Rect px = rect->screenRect();
  if (px.width <= 0 || px.height <= 0) return {};
  const engine::Vec3 a = cam->ScreenToWorldPoint({px.x, px.y, 10});
  const engine::Vec3 b = cam->ScreenToWorldPoint({px.x + px.width, px.y + px.height, 10});
  // Taking minimum and absolute difference gives a proper rectangle whichever way the screen axes
  // run against the world's.
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

void FitPreviewInto::LateUpdate() {
  const std::vector<engine::GameObject*> children = gameObject().children();
  const engine::GameObject* preview = children.empty() ? nullptr : children.back();
  const engine::Rect target = WindowInWorld();
  if (preview == fittedPreview_ && target == fittedWindow_) return;
  Fit();
}

void FitPreviewInto::Fit() {
  const std::vector<engine::GameObject*> children = gameObject().children();
  const engine::GameObject* preview = children.empty() ? nullptr : children.back();
  const engine::Rect target = WindowInWorld();
  if (target.width <= 0 || target.height <= 0) return;
  Box box;
  for (const engine::Renderer* r : gameObject().GetComponentsInChildren<engine::Renderer>()) box.Add(r->bounds());
  if (box.empty) return;  // nothing drawn yet (the preview is still loading)
  const engine::Vec3 at = transform().position();
  // The bounds already contain the stand's present scale and position. Dividing these out lets a
  // repeated fit give the same result instead of building on the last one; a scale of zero or less
  // counts as 1, which avoids dividing by zero.
  const float scale = transform().localScale().x > 0 ? transform().localScale().x : 1;
  // The drawing relative to the stand, at scale 1.
  const float lx0 = (box.x0 - at.x) / scale, lx1 = (box.x1 - at.x) / scale;
  const float ly0 = (box.y0 - at.y) / scale, ly1 = (box.y1 - at.y) / scale;
  const float w = lx1 - lx0, h = ly1 - ly0;
  if (w <= 0 || h <= 0) return;
  const float room = 1 - 2 * margin;
  // With margin 0.08, 0.84 of the window is usable. A drawing 2 by 6 in a window 5 by 4 gives 2.1
  // across and 0.56 upwards, so 0.56 wins; a tiny drawing stops at maxScale.
  const float fit = std::min({target.width * room / w, target.height * room / h, maxScale});
  const engine::Vec2 centre = target.center();
  transform().SetLocalScale({fit, fit, 1});
  transform().SetPosition({centre.x - fit * (lx0 + lx1) / 2, centre.y - fit * (ly0 + ly1) / 2, at.z});
  fittedPreview_ = preview;
  fittedWindow_ = target;
}

}  // namespace game
