// Slider: a value between minValue and maxValue (whole numbers optional) set by pressing or
// dragging along it (left to right, or bottom to top). onValueChanged runs for every change,
// also from SetValue (SetValueWithoutNotify is silent). The fill rectangle stretches to the
// value, the handle sits at it (both updated every frame). Main thread only.
#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable, public IDragHandler {
 public:
  SliderDirection direction = SliderDirection::LeftToRight;
  Handle<RectTransform> fillRect;
  Handle<RectTransform> handleRect;
  UiEvent<float> onValueChanged;

  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  /// Changes the range (the value is clamped into it, notifying when it moves).
  void SetRange(float min, float max);
  bool wholeNumbers() const { return whole_; }
  void SetWholeNumbers(bool on);

  float value() const { return value_; }
  void SetValue(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  /// 0..1 across the range.
  float normalizedValue() const;
  void SetNormalizedValue(float n) { SetValue(Lerp(min_, max_, Clamp01(n))); }

  void OnPointerDown(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void LateUpdate() override;
  void UpdateVisuals();

 private:
  void Set(float v, bool notify);
  void SetFromScreen(Vec2 screen);
  float min_ = 0, max_ = 1, value_ = 0;
  bool whole_ = false;
};

}  // namespace engine::ui
