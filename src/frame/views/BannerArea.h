// BannerArea: the strip at the bottom of a screen where the network banner sits. It grows to
// the banner's height (plus a 10-unit margin, kept with no banner too) and lifts the screen's
// bottom rectangles (`listReposition`) above it, so no button hides behind the banner.
//
// The ad manager writes `heightDevideWidth` (banner height / width in pixels, 0 when no banner
// is shown); every live area applies a changed ratio, or a changed canvas width, on its next
// frame: h = canvas width × ratio + 10 canvas units; the area's own height becomes h minus its
// anchored y, and each listed rectangle's lower edge offset becomes h (its left offset stays).
// The area moves itself last among its siblings when it is created (drawn on top). A screen
// without one is fine. `ins` is the latest area created. Main thread only.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine { class GameObject; }
namespace engine::ui { class RectTransform; }

namespace game {

class BannerArea final : public engine::Component {
 public:
  static inline engine::Handle<BannerArea> ins{};
  /// Banner height / width in pixels; 0 while no banner is shown.
  static inline float heightDevideWidth = 0;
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
  void Update() override;
  void OnDestroy() override;

 private:
  /// The width of the root canvas above the area (0 without one).
  float CanvasWidth() const;
  void Apply(float ratio, float canvasWidth);

  float appliedWidth_ = -1;
  float lift_ = 0;
};

}  // namespace game
