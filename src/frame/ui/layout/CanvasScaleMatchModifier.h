// CanvasScaleMatchModifier: next to a canvas scaler, matches the reference width on screens
// at least as tall as 640 x 1137.7778 and the reference height on wider ones, so a screen
// laid out for a phone stays whole on a tablet or a landscape window. It decides when it wakes
// and again on every resolution or orientation change (our window can be resized); a screen
// size it has already seen changes nothing. Main thread only.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace game {

class CanvasScaleMatchModifier final : public engine::Component {
 public:
  engine::Vec2 referenceSize{640, 1137.7778f};

  void Awake() override;
  void OnDestroy() override;

  /// 1 (match the height) when 1137.7778 > h x 640 / w in single precision, else 0.
  static float MatchFor(engine::Vec2 screen);
  /// The screen in pixels.
  static engine::Vec2 GetScreenSize();

  /// Applies MatchFor(GetScreenSize()) unless that size was the last one seen.
  void Refresh();

 private:
  engine::Vec2 lastSize_{};
  engine::Connection resolution_, orientation_;
};

}  // namespace game
