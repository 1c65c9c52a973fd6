/*
 * Anchors the "SafeArea" child of each live helper to the screen's safe area and raises the
 * screen-change events. Helpers enter one shared Watch when they wake, and the first live one
 * compares the screen with the recorded state each frame, then re-anchors them all. The static
 * size queries search the same list in creation order. Destroying the last helper clears the
 * shared state.
 */
#include "frame/ui/layout/CanvasHelper.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "frame/ui/layout/CanvasScaleMatchModifier.h"
#include "frame/ui/layout/ScreenInfo.h"

namespace game {

namespace {

// What the helpers share: the live ones in creation order and the screen as last seen. Reset
// when the last helper goes, so a new run starts from the screen it finds.
struct Watch {
  // A listed handle can outlive its helper, so the loops over this list test get() before using an
  // entry.
  std::vector<engine::Handle<CanvasHelper>> live;
  bool initialised = false;
  bool landscape = false;
  engine::Vec2 size{};
  engine::Rect safe{};
  bool warnedNoHelper = false;
};

Watch& Shared() {
  static Watch w;
  return w;
}

CanvasHelper* FirstLive() {
  for (auto& h : Shared().live)
    if (CanvasHelper* c = h.get()) return c;
  return nullptr;
}

bool SameRect(const engine::Rect& a, const engine::Rect& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

}  // namespace

SafeAnchors SafeAreaAnchors(const engine::Rect& safe, engine::Vec2 canvasPixels) {
  // A canvas without area gets full-stretch anchors instead of a division by zero. For a 1000 x
  // 2000 canvas and a safe area at (0, 100) of 1000 x 1800, the anchors are (0, 0.05) and (1,
  // 0.95).
  if (canvasPixels.x <= 0 || canvasPixels.y <= 0) return {{0, 0}, {1, 1}};
  return {{safe.x / canvasPixels.x, safe.y / canvasPixels.y},
          {(safe.x + safe.width) / canvasPixels.x, (safe.y + safe.height) / canvasPixels.y}};
}

void CanvasHelper::Awake() {
  Watch& w = Shared();
  engine::Handle<CanvasHelper> self(this);
  if (std::find(w.live.begin(), w.live.end(), self) == w.live.end()) w.live.push_back(self);
  canvas_ = gameObject().GetComponent<engine::ui::Canvas>();
  rect_ = &engine::ui::RectOf(gameObject());
  if (engine::GameObject* child = gameObject().Find("SafeArea")) safeArea_ = &engine::ui::RectOf(*child);
  // Only the first helper records the screen. If later ones did too, a change that WatchScreen has
  // not yet compared would be lost without an event.
  if (!w.initialised) {
    w.initialised = true;
    w.size = layout::ScreenSize();
    w.landscape = w.size.y < w.size.x;
    w.safe = layout::SafeArea();
  }
}

void CanvasHelper::Start() { ApplySafeArea(); }

void CanvasHelper::Update() {
  // The first live helper is looked up anew each frame, so the next one takes over the watch when
  // it goes.
  if (FirstLive() == this) WatchScreen();
}

void CanvasHelper::WatchScreen() {
  Watch& w = Shared();
  const engine::Vec2 size = layout::ScreenSize();
  bool resafe = false;
  if (engine::Engine::Get().platform().isMobile) {
    const bool landscape = size.y < size.x;
    if (landscape != w.landscape) {
      // The recorded state and isLandscape are set before the event, so listeners already read the
      // new orientation.
      w.landscape = landscape;
      w.size = size;
      isLandscape = landscape;
      onOrientationChange.Invoke();
    }
  } else if (size.x != w.size.x || size.y != w.size.y) {
    w.size = size;
    isLandscape = size.y < size.x;
    onResolutionChange.Invoke();
    resafe = true;  // the safe area is a fraction of the window: place it again
  }
  const engine::Rect safe = layout::SafeArea();
  // This comparison runs on both platforms and is what re-anchors the helpers on a phone, since a
  // turn alone does not set resafe.
  if (!SameRect(safe, w.safe)) {
    w.safe = safe;
    resafe = true;
  }
  if (!resafe) return;
  for (auto& h : w.live)
    if (CanvasHelper* c = h.get()) c->ApplySafeArea();
}

void CanvasHelper::OnDestroy() {
  Watch& w = Shared();
  engine::Handle<CanvasHelper> self(this);
  // Dead handles are removed along with this helper, so an empty list really means that none is
  // left.
  std::erase_if(w.live, [&](const auto& h) { return h == self || !h.get(); });
  if (w.live.empty()) {
    // The fresh Watch makes the next helper record the screen again and lets the missing-helper
    // warning appear once more. Event subscriptions are not touched.
    w = Watch{};
    isLandscape = false;
  }
}

void CanvasHelper::ApplySafeArea() {
  engine::ui::RectTransform* child = safeArea_.get();
  if (!child) return;
  const SafeAnchors a = SafeAreaAnchors(layout::SafeArea(), layout::ScreenSize());
  child->SetAnchors(a.min, a.max);
}

engine::ui::RectTransform* CanvasHelper::safeArea() const { return safeArea_.get(); }

std::size_t CanvasHelper::liveCount() {
  std::size_t n = 0;
  for (auto& h : Shared().live)
    if (h.get()) ++n;
  return n;
}

engine::Vec2 CanvasHelper::GetCanvasSize() {
  if (CanvasHelper* first = FirstLive())
    if (auto* rect = first->rect_.get()) return rect->size();
  Watch& w = Shared();
  if (!w.warnedNoHelper) engine::Log().warn("CanvasHelper: no canvas helper alive; using the window's size");
  w.warnedNoHelper = true;
  const engine::Vec2 screen = layout::ScreenSize();
  // A temporary scaler with its default reference size and the usual match rule stands in for the
  // missing canvas. Dividing by its scale turns pixels into canvas units: at scale 2, a window
  // 1280 pixels wide is 640 units.
  engine::ui::CanvasScaler scaler;
  scaler.matchWidthOrHeight = CanvasScaleMatchModifier::MatchFor(screen);
  const float scale = scaler.ScaleFor(screen);
  return {screen.x / scale, screen.y / scale};
}

engine::Vec2 CanvasHelper::GetSafeAreaSize() {
  // The search does not stop at the first live helper, because that one may have no "SafeArea"
  // child while a later one does.
  for (auto& h : Shared().live)
    if (CanvasHelper* c = h.get())
      if (auto* safe = c->safeArea_.get()) return safe->size();
  return GetCanvasSize();
}

}  // namespace game
