/*
 * Decides whether the canvas scaler on the same object follows the width or the height. Awake
 * decides once and then subscribes to both CanvasHelper events, which lead to the same Refresh.
 */
#include "frame/ui/layout/CanvasScaleMatchModifier.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"
#include "frame/ui/layout/CanvasHelper.h"
#include "frame/ui/layout/ScreenInfo.h"

namespace game {

float CanvasScaleMatchModifier::MatchFor(engine::Vec2 screen) {
  if (screen.x <= 0 || screen.y <= 0) return 0;
  // This is the screen's height after scaling its width to 640: 768 x 1024 gives about 853 and
  // matches the height, 1080 x 2400 gives about 1422 and matches the width.
  const float height = screen.y * 640.0f / screen.x;
  return 1137.7778f > height ? 1.0f : 0.0f;
}

engine::Vec2 CanvasScaleMatchModifier::GetScreenSize() { return layout::ScreenSize(); }

void CanvasScaleMatchModifier::Awake() {
  Refresh();
  resolution_ = CanvasHelper::onResolutionChange.Subscribe([this] { Refresh(); });
  orientation_ = CanvasHelper::onOrientationChange.Subscribe([this] { Refresh(); });
}

void CanvasScaleMatchModifier::OnDestroy() {
  // The callbacks capture this, so they must not stay connected once the component is destroyed.
  resolution_.disconnect();
  orientation_.disconnect();
}

void CanvasScaleMatchModifier::Refresh() {
  const engine::Vec2 size = GetScreenSize();
  if (size.x == lastSize_.x && size.y == lastSize_.y) return;
  lastSize_ = size;
  if (auto* scaler = gameObject().GetComponent<engine::ui::CanvasScaler>()) {
    scaler->referenceResolution = referenceSize;
    scaler->matchWidthOrHeight = MatchFor(size);
  }
  if (auto* ui = engine::ui::UiSystem::Current()) ui->Layout();
}

}  // namespace game
