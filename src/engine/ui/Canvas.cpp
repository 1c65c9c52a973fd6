/*
 * Registers a canvas with the UI system while it is enabled, and computes scale, group state and
 * safe area. Those functions store nothing, so each call reflects the fields as they are then.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

void Canvas::OnEnable() {
  if (auto* ui = UiSystem::Current()) ui->Register(*this);
}

void Canvas::OnDisable() {
  if (auto* ui = UiSystem::Current()) ui->Unregister(*this);
}

float ScreenScaleFactor(Vec2 screen, Vec2 reference, float match) {
  if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1;
  const float logW = std::log2(screen.x / reference.x);
  const float logH = std::log2(screen.y / reference.y);
  // A screen twice the reference width at the same height has logs 1 and 0; match 0.5 gives 2^0.5,
  // about 1.41.
  return std::exp2(Lerp(logW, logH, Clamp01(match)));
}

float CanvasScaler::ScaleFor(Vec2 screenPixels, float dpi) const {
  switch (uiScaleMode) {
    case ScaleMode::ConstantPixelSize:
      return scaleFactor > 0 ? scaleFactor : 1;
    case ScaleMode::ScaleWithScreenSize:
      return ScreenScaleFactor(screenPixels, referenceResolution, matchWidthOrHeight);
    case ScaleMode::ConstantPhysicalSize: {
      const float d = dpi > 0 ? dpi : (fallbackScreenDPI > 0 ? fallbackScreenDPI : 96);
      // A canvas unit is a point here, so 144 dpi gives 2 pixels per unit.
      return d / 72.0f;
    }
  }
  return 1;
}

GroupState GroupStateOf(const GameObject& go) {
  GroupState s;
  for (const GameObject* o = &go; o; o = o->parent()) {
    const auto* g = o->GetComponent<CanvasGroup>();
    if (!g || !g->enabled()) continue;
    // Alphas multiply: 0.5 under 0.5 gives 0.25.
    s.alpha *= g->alpha;
    s.interactable = s.interactable && g->interactable;
    s.blocksRaycasts = s.blocksRaycasts && g->blocksRaycasts;
    // Tested last, so a group that ignores its parents still applies its own values.
    if (g->ignoreParentGroups) break;
  }
  return s;
}

Rect SafeArea() {
  const Vec2 px = HasInput() ? Input().screen().pixels : Vec2{540, 960};
  return {0, 0, px.x, px.y};
}

}  // namespace engine::ui
