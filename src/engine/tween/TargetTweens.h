// Ready-made tweens of any target class that offers the accessor pair named in each concept
// below (sprites, images and texts; image fills; UI rectangles; sliders; cameras; scroll
// views; audio sources). The target must derive from engine::Object: the tween is linked to
// it (stops silently once it is destroyed; Kill(target) finds it). Main thread only.
#pragma once

#include <concepts>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"

namespace engine {

template <typename T>
concept ColorTarget = std::derived_from<T, Object> && requires(T& t, Color c) {
  { t.color() } -> std::convertible_to<Color>;
  t.SetColor(c);
};
template <typename T>
concept FillTarget = std::derived_from<T, Object> && requires(T& t, float v) {
  { t.fillAmount() } -> std::convertible_to<float>;
  t.SetFillAmount(v);
};
template <typename T>
concept AnchoredTarget = std::derived_from<T, Object> && requires(T& t, Vec2 p) {
  { t.anchoredPosition() } -> std::convertible_to<Vec2>;
  t.SetAnchoredPosition(p);
};
template <typename T>
concept ValueTarget = std::derived_from<T, Object> && requires(T& t, float v) {
  { t.value() } -> std::convertible_to<float>;
  t.SetValue(v);
};
template <typename T>
concept OrthographicTarget = std::derived_from<T, Object> && requires(T& t, float v) {
  { t.orthographicSize() } -> std::convertible_to<float>;
  t.SetOrthographicSize(v);
};
template <typename T>
concept VolumeTarget = std::derived_from<T, Object> && requires(T& t, float v) {
  { t.volume() } -> std::convertible_to<float>;
  t.SetVolume(v);
};
template <typename T>
concept HorizontalScrollTarget = std::derived_from<T, Object> && requires(T& t, float v) {
  { t.horizontalNormalizedPosition() } -> std::convertible_to<float>;
  t.SetHorizontalNormalizedPosition(v);
};
template <typename T>
concept VerticalScrollTarget = std::derived_from<T, Object> && requires(T& t, float v) {
  { t.verticalNormalizedPosition() } -> std::convertible_to<float>;
  t.SetVerticalNormalizedPosition(v);
};
template <typename T>
concept ScrollTarget = std::derived_from<T, Object> && requires(T& t, Vec2 p) {
  { t.normalizedPosition() } -> std::convertible_to<Vec2>;
  t.SetNormalizedPosition(p);
};

namespace tween {

/// A value tween on `target` through `get(T&)` and `set(T&, value)`, linked to the target.
template <Tweenable V, std::derived_from<Object> T, typename Get, typename Set>
TweenHandle OnTarget(T& target, Get get, Set set, V to, float seconds) {
  T* p = &target;
  return To<V>([p, get] { return static_cast<V>(get(*p)); }, [p, set](V v) { set(*p, v); }, to, seconds)
      .SetTarget(target);
}

/// The whole colour (alpha included).
template <ColorTarget T>
TweenHandle ColorTo(T& target, Color to, float seconds) {
  return OnTarget<Color>(target, [](T& t) { return t.color(); }, [](T& t, Color c) { t.SetColor(c); }, to, seconds);
}

/// Only the alpha; the colour channels stay as they are (also while another tween moves them).
template <ColorTarget T>
TweenHandle Fade(T& target, float toAlpha, float seconds) {
  return OnTarget<float>(
      target, [](T& t) { return Color(t.color()).a; },
      [](T& t, float a) { t.SetColor(Color(t.color()).withAlpha(a)); }, toAlpha, seconds);
}

template <FillTarget T>
TweenHandle FillAmount(T& target, float to, float seconds) {
  return OnTarget<float>(target, [](T& t) { return t.fillAmount(); }, [](T& t, float v) { t.SetFillAmount(v); },
                         to, seconds);
}

template <AnchoredTarget T>
TweenHandle AnchorPos(T& target, Vec2 to, float seconds) {
  return OnTarget<Vec2>(target, [](T& t) { return Vec2(t.anchoredPosition()); },
                        [](T& t, Vec2 p) { t.SetAnchoredPosition(p); }, to, seconds);
}
template <AnchoredTarget T>
TweenHandle AnchorPosX(T& target, float to, float seconds) {
  return OnTarget<float>(
      target, [](T& t) { return Vec2(t.anchoredPosition()).x; },
      [](T& t, float x) { t.SetAnchoredPosition({x, Vec2(t.anchoredPosition()).y}); }, to, seconds);
}
template <AnchoredTarget T>
TweenHandle AnchorPosY(T& target, float to, float seconds) {
  return OnTarget<float>(
      target, [](T& t) { return Vec2(t.anchoredPosition()).y; },
      [](T& t, float y) { t.SetAnchoredPosition({Vec2(t.anchoredPosition()).x, y}); }, to, seconds);
}

/// A slider's value.
template <ValueTarget T>
TweenHandle SliderValue(T& target, float to, float seconds) {
  return OnTarget<float>(target, [](T& t) { return t.value(); }, [](T& t, float v) { t.SetValue(v); }, to, seconds);
}

/// A camera's orthographic size (its zoom).
template <OrthographicTarget T>
TweenHandle OrthoSize(T& target, float to, float seconds) {
  return OnTarget<float>(target, [](T& t) { return t.orthographicSize(); },
                         [](T& t, float v) { t.SetOrthographicSize(v); }, to, seconds);
}

/// An audio source's volume.
template <VolumeTarget T>
TweenHandle Volume(T& target, float to, float seconds) {
  return OnTarget<float>(target, [](T& t) { return t.volume(); }, [](T& t, float v) { t.SetVolume(v); }, to,
                         seconds);
}

/// A scroll view's normalised position (0 = left or bottom, 1 = right or top).
template <ScrollTarget T>
TweenHandle NormalizedPos(T& target, Vec2 to, float seconds) {
  return OnTarget<Vec2>(target, [](T& t) { return Vec2(t.normalizedPosition()); },
                        [](T& t, Vec2 p) { t.SetNormalizedPosition(p); }, to, seconds);
}
template <HorizontalScrollTarget T>
TweenHandle HorizontalNormalizedPos(T& target, float to, float seconds) {
  return OnTarget<float>(target, [](T& t) { return t.horizontalNormalizedPosition(); },
                         [](T& t, float v) { t.SetHorizontalNormalizedPosition(v); }, to, seconds);
}
template <VerticalScrollTarget T>
TweenHandle VerticalNormalizedPos(T& target, float to, float seconds) {
  return OnTarget<float>(target, [](T& t) { return t.verticalNormalizedPosition(); },
                         [](T& t, float v) { t.SetVerticalNormalizedPosition(v); }, to, seconds);
}

}  // namespace tween
}  // namespace engine
