/*
 * Every change of value goes through Set, which limits, rounds, compares, updates the visuals and
 * then notifies. A press or drag becomes a fraction of the track in SetFromScreen and reaches Set
 * through SetNormalizedValue. LateUpdate places the fill and handle again because the direction,
 * the range and the rectangles can change while the value stays the same.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace engine::ui {

void Slider::SetRange(float min, float max) {
  min_ = min;
  max_ = max;
  // Puts the current value through the new limits: 8 in 0..10 becomes 5 when the range turns into
  // 0..5, and listeners are told.
  Set(value_, true);
}

void Slider::SetWholeNumbers(bool on) {
  whole_ = on;
  Set(value_, true);
}

void Slider::Set(float v, bool notify) {
  // std::clamp needs ordered limits, so a range given backwards is sorted here. min_ and max_
  // themselves keep their order.
  const float lo = std::min(min_, max_), hi = std::max(min_, max_);
  // Catches NaN, which would pass through the clamp and never compare equal to the stored value.
  if (!std::isfinite(v)) v = lo;
  v = std::clamp(v, lo, hi);
  if (whole_) v = std::round(v);
  if (v == value_) return;
  value_ = v;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
  if (max_ == min_) return 0;
  return Clamp01((value_ - min_) / (max_ - min_));
}

void Slider::SetFromScreen(Vec2 screen) {
  // Measured across the handle's or the fill's parent area, else the slider itself.
  RectTransform* area = nullptr;
  // The anchors set in UpdateVisuals are fractions of this parent, so measuring across it puts the
  // handle under the pointer.
  if (RectTransform* h = handleRect.get()) area = h->parentRect();
  if (!area)
    if (RectTransform* f = fillRect.get()) area = f->parentRect();
  if (!area) area = &RectOf(gameObject());
  const Vec2 local = area->ScreenToLocal(screen);
  const Rect r = area->rect();
  const bool vertical = direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
  float n = vertical ? (r.height > 0 ? (local.y - r.y) / r.height : 0) : (r.width > 0 ? (local.x - r.x) / r.width : 0);
  if (direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom) n = 1 - n;
  SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& e) {
  Selectable::OnPointerDown(e);
  if (IsInteractable()) SetFromScreen(e.position);
}

void Slider::OnDrag(PointerEventData& e) {
  if (IsInteractable()) SetFromScreen(e.position);
}

void Slider::UpdateVisuals() {
  const float n = normalizedValue();
  const bool vertical = direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
  const bool reverse = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
  const int a = vertical ? 1 : 0;
  auto setAxis = [a](Vec2 v, float x) { if (a == 0) v.x = x; else v.y = x; return v; };
  if (RectTransform* f = fillRect.get()) {
    Vec2 lo{0, 0}, hi{1, 1};
    // Reversed, the fill grows from the far end: at n = 0.3 it spans 0.7 to 1.
    if (reverse) lo = setAxis(lo, 1 - n); else hi = setAxis(hi, n);
    f->SetAnchors(lo, hi);
  }
  if (RectTransform* h = handleRect.get()) {
    const float at = reverse ? 1 - n : n;
    Vec2 lo = h->anchorMin(), hi = h->anchorMax();
    // Both anchors meet at the value along the slider and stretch fully across it.
    if (a == 0) { lo = {at, 0}; hi = {at, 1}; } else { lo = {0, at}; hi = {1, at}; }
    h->SetAnchors(lo, hi);
  }
}

void Slider::LateUpdate() {
  Selectable::LateUpdate();
  UpdateVisuals();
}

}  // namespace engine::ui
