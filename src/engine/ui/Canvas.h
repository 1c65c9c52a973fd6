// Canvas: the root of a UI tree. A root canvas (no Canvas above it) is drawn by the UI
// system after the world, canvases in ascending sortingOrder (ties: the one enabled first),
// each canvas's elements in hierarchy order (parents before children, siblings in order), so
// later elements are drawn over earlier ones and get touches first.
//
// Render modes: ScreenSpaceOverlay covers the whole window; ScreenSpaceCamera covers the
// viewport of `worldCamera` (the whole window when the camera is gone).
//
// CanvasScaler: how canvas units become pixels. ScaleWithScreenSize interpolates between
// matching the reference width (match 0) and the reference height (match 1) in log space;
// ConstantPixelSize uses scaleFactor; ConstantPhysicalSize keeps sizes in points (1/72 in)
// at the display's dots per inch (96 when unknown).
//
// CanvasGroup: alpha for every graphic below it, and whether they take touches
// (blocksRaycasts) and whether its selectables are interactable.
// Main thread only.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class Camera;
}

namespace engine::ui {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

class Canvas : public Component {
 public:
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  int sortingOrder = 0;
  Handle<Camera> worldCamera;

  void OnEnable() override;
  void OnDisable() override;

  /// Pixels per canvas unit (from the scaler; 1 without one), as of the last layout pass.
  float scaleFactor() const { return scaleFactor_; }
  /// The screen area the canvas covers (pixels, top-left origin), as of the last layout pass.
  const Rect& pixelRect() const { return pixelRect_; }
  /// The canvas size in canvas units.
  Vec2 size() const { return {pixelRect_.width / scaleFactor_, pixelRect_.height / scaleFactor_}; }

  /// Fired by the layout pass when the canvas's size in canvas units has changed (a resized
  /// window, another scale), before the canvas's elements are laid out at it: listeners that
  /// place elements by the size take effect in that same frame.
  Event<> resized;

  /// Enable order, for sorting ties (set by the UI system).
  uint64_t enableSequence() const { return enableSequence_; }

 private:
  friend class UiSystem;
  float scaleFactor_ = 1;
  Rect pixelRect_{0, 0, 540, 960};
  uint64_t enableSequence_ = 0;
};

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };

/// log2-space interpolation between matching width and height; never zero or negative.
float ScreenScaleFactor(Vec2 screenPixels, Vec2 referenceResolution, float matchWidthOrHeight);

class CanvasScaler : public Component {
 public:
  /// The game's screens are laid out at this size.
  static constexpr Vec2 kReferenceResolution{640, 1137.7778f};

  ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
  Vec2 referenceResolution = kReferenceResolution;
  /// 0 matches the width, 1 the height.
  float matchWidthOrHeight = 0;
  /// ConstantPixelSize.
  float scaleFactor = 1;
  /// ConstantPhysicalSize: canvas units are points; dots per inch when the display's are unknown.
  float fallbackScreenDPI = 96;

  /// Pixels per canvas unit for a screen of that size (and dots per inch).
  float ScaleFor(Vec2 screenPixels, float dpi = 0) const;
};

class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  /// Groups above this one are not taken into account.
  bool ignoreParentGroups = false;

  float GetAlpha() const { return alpha; }
  void SetAlpha(float a) { alpha = a; }
};

/// The alpha, interactable and blocks-raycasts values that apply to `go` (all groups above
/// it and on it, up to one that ignores its parents).
struct GroupState {
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};
GroupState GroupStateOf(const GameObject& go);

/// The screen's safe area in pixels: the whole window on the desktop.
Rect SafeArea();

}  // namespace engine::ui
