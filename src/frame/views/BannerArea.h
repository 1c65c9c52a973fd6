// BannerArea: the strip at the bottom of a screen where the network banner sits. It grows to
// the banner's height (plus a 10-unit margin, kept with no banner too) and lifts the screen's
// bottom rectangles (`listReposition`) above it, so no button hides behind the banner.
//
// The ad manager sets the banner's shape (SetBannerShape: height / width in pixels, 0 when no
// banner is shown). The lift is worked out only when what it depends on changes: a new shape
// applies to every live area at once, a new width of the area's root canvas (a resized window)
// in the layout pass that lays the canvas out at it, and an area that is enabled applies the
// shape and width of that moment. h = canvas width × ratio + 10 canvas units; the area's own
// height becomes h minus its anchored y, and each listed rectangle's lower edge offset becomes
// h (its left offset stays). The area moves itself last among its siblings when it is created
// (drawn on top). A screen without one is fine. `ins` is the latest area created. Main thread
// only.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace engine { class GameObject; }
namespace engine::ui {
class Canvas;
class RectTransform;
}  // namespace engine::ui

namespace game {

class BannerArea final : public engine::Component {
 public:
  static inline engine::Handle<BannerArea> ins{};
  /// Banner height / width in pixels; 0 while no banner is shown.
  static float heightDevideWidth() { return shape_; }
  /// Sets the banner's shape and lifts every live area by it.
  static void SetBannerShape(float heightOverWidth);
  /// The margin above the banner, and the whole lift without one (canvas units).
  static constexpr float kMargin = 10;

  /// The ratio last applied (-1: none yet).
  float appliedRatio = -1;
  std::vector<engine::Handle<engine::ui::RectTransform>> listReposition;

  /// A stretched-width area at the bottom of `parent` lifting `lifted`.
  static BannerArea& Create(engine::GameObject& parent, std::vector<engine::ui::RectTransform*> lifted);

  /// The lift for `ratio` on a canvas `canvasWidth` units wide.
  static float LiftFor(float canvasWidth, float ratio) { return canvasWidth * ratio + kMargin; }
  /// The lift last applied (canvas units).
  float lift() const { return lift_; }

  void Show();
  void Hide();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  /// The root canvas above the area (null without one).
  engine::ui::Canvas* RootCanvas() const;
  /// Applies the shape and the root canvas's width when either differs from the last applied.
  void Refresh();
  void Apply(float ratio, float canvasWidth);

  static inline float shape_ = 0;
  static inline std::vector<BannerArea*> live_;  // enabled areas
  engine::Handle<engine::ui::Canvas> canvas_;
  engine::Connection resized_;
  float appliedWidth_ = -1;
  float lift_ = 0;
};

}  // namespace game
