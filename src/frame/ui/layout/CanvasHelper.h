// CanvasHelper: on a screen canvas, keeps its "SafeArea" child inside the screen's safe area
// and tells the game when the screen changes. Only the first live helper watches the screen,
// once a frame:
//  - desktop: a new window size sets isLandscape (height < width) and raises
//    onResolutionChange once; the safe areas are placed again;
//  - phone: a turn raises onOrientationChange (isLandscape follows it); a new safe area is
//    applied to every live helper.
// The first helper made records the screen as it is, so nothing is raised at start.
// Main thread only.
#pragma once
#include <vector>
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine::ui {
class Canvas;
class RectTransform;
}  // namespace engine::ui

namespace game {

class CanvasHelper final : public engine::Component {
 public:
  static inline engine::Event<> onOrientationChange;
  static inline engine::Event<> onResolutionChange;
  static inline bool isLandscape = false;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  /// Anchors the "SafeArea" child to the safe area (nothing without that child).
  void ApplySafeArea();

  /// The first live helper's rectangle size (canvas units). With no helper alive: the window
  /// in canvas units, with a warning once.
  static engine::Vec2 GetCanvasSize();
  /// The "SafeArea" child of the first live helper that has one, else GetCanvasSize.
  static engine::Vec2 GetSafeAreaSize();
  static std::size_t liveCount();

  engine::ui::RectTransform* safeArea() const;

 private:
  void WatchScreen();
  engine::Handle<engine::ui::Canvas> canvas_;
  engine::Handle<engine::ui::RectTransform> rect_;
  engine::Handle<engine::ui::RectTransform> safeArea_;
};

/// Safe-area anchors inside a W x H pixel canvas: min (x / W, y / H), max ((x + w) / W,
/// (y + h) / H), the safe area given with its origin at the bottom-left.
struct SafeAnchors {
  engine::Vec2 min, max;
};
SafeAnchors SafeAreaAnchors(const engine::Rect& safe, engine::Vec2 canvasPixels);

}  // namespace game
