// Ready-made tweens of any target class that offers the property each maker names (sprites,
// images and texts: colour and fade; image fills; UI rectangles; sliders; cameras; scroll
// views; audio sources). The target must derive from engine::Object: the tween is linked to
// it (stops silently once it is destroyed; Kill(target) finds it). Main thread only.
#pragma once

#include <concepts>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"

namespace engine {

// Each property is reached through an accessor pair (`color()` / `SetColor(c)`) or, when the
// class has none, a public field of the same name (`color`, `orthographicSize`). ColorTarget
// and the like accept a class with either; detail::Get/Set pick the form.
#define ENGINE_TWEEN_PROPERTY(Name, field, Setter, Type)                                       \
  template <typename T>                                                                       \
  concept Name##Accessors = requires(T& t, Type v) {                                          \
    { t.field() } -> std::convertible_to<Type>;                                               \
    t.Setter(v);                                                                              \
  };                                                                                          \
  template <typename T>                                                                       \
  concept Name##Field = requires(T& t, Type v) {                                              \
    { t.field } -> std::convertible_to<Type>;                                                 \
    t.field = v;                                                                              \
  };                                                                                          \
  template <typename T>                                                                       \
  concept Name##Target = std::derived_from<T, Object> && (Name##Accessors<T> || Name##Field<T>); \
  namespace detail {                                                                          \
  template <Name##Target T>                                                                   \
  Type Get##Name(T& t) {                                                                      \
    if constexpr (Name##Accessors<T>) return static_cast<Type>(t.field());                    \
    else return static_cast<Type>(t.field);                                                   \
  }                                                                                           \
  template <Name##Target T>                                                                   \
  void Set##Name(T& t, Type v) {                                                              \
    if constexpr (Name##Accessors<T>) t.Setter(v);                                            \
    else t.field = v;                                                                         \
  }                                                                                           \
  }

ENGINE_TWEEN_PROPERTY(Color, color, SetColor, Color)
ENGINE_TWEEN_PROPERTY(Fill, fillAmount, SetFillAmount, float)
ENGINE_TWEEN_PROPERTY(Anchored, anchoredPosition, SetAnchoredPosition, Vec2)
ENGINE_TWEEN_PROPERTY(SizeDelta, sizeDelta, SetSizeDelta, Vec2)
ENGINE_TWEEN_PROPERTY(Value, value, SetValue, float)
ENGINE_TWEEN_PROPERTY(Orthographic, orthographicSize, SetOrthographicSize, float)
ENGINE_TWEEN_PROPERTY(Volume, volume, SetVolume, float)
ENGINE_TWEEN_PROPERTY(HorizontalScroll, horizontalNormalizedPosition, SetHorizontalNormalizedPosition, float)
ENGINE_TWEEN_PROPERTY(VerticalScroll, verticalNormalizedPosition, SetVerticalNormalizedPosition, float)
ENGINE_TWEEN_PROPERTY(Scroll, normalizedPosition, SetNormalizedPosition, Vec2)
#undef ENGINE_TWEEN_PROPERTY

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
  return OnTarget<Color>(target, detail::GetColor<T>, detail::SetColor<T>, to, seconds);
}

/// Only the alpha; the colour channels stay as they are (also while another tween moves them).
template <ColorTarget T>
TweenHandle Fade(T& target, float toAlpha, float seconds) {
  return OnTarget<float>(
      target, [](T& t) { return detail::GetColor(t).a; },
      [](T& t, float a) { detail::SetColor(t, detail::GetColor(t).withAlpha(a)); }, toAlpha, seconds);
}

template <FillTarget T>
TweenHandle FillAmount(T& target, float to, float seconds) {
  return OnTarget<float>(target, detail::GetFill<T>, detail::SetFill<T>,
                         to, seconds);
}

template <AnchoredTarget T>
TweenHandle AnchorPos(T& target, Vec2 to, float seconds) {
  return OnTarget<Vec2>(target, detail::GetAnchored<T>, detail::SetAnchored<T>, to, seconds);
}
template <AnchoredTarget T>
TweenHandle AnchorPosX(T& target, float to, float seconds) {
  return OnTarget<float>(
      target, [](T& t) { return detail::GetAnchored(t).x; },
      [](T& t, float x) { detail::SetAnchored(t, {x, detail::GetAnchored(t).y}); }, to, seconds);
}
template <AnchoredTarget T>
TweenHandle AnchorPosY(T& target, float to, float seconds) {
  return OnTarget<float>(
      target, [](T& t) { return detail::GetAnchored(t).y; },
      [](T& t, float y) { detail::SetAnchored(t, {detail::GetAnchored(t).x, y}); }, to, seconds);
}

/// A UI rectangle's size beyond its anchors (its width and height when the anchors meet).
template <SizeDeltaTarget T>
TweenHandle SizeDelta(T& target, Vec2 to, float seconds) {
  return OnTarget<Vec2>(target, detail::GetSizeDelta<T>, detail::SetSizeDelta<T>, to, seconds);
}
template <SizeDeltaTarget T>
TweenHandle SizeDeltaY(T& target, float to, float seconds) {
  return OnTarget<float>(
      target, [](T& t) { return detail::GetSizeDelta(t).y; },
      [](T& t, float y) { detail::SetSizeDelta(t, {detail::GetSizeDelta(t).x, y}); }, to, seconds);
}

/// A slider's value.
template <ValueTarget T>
TweenHandle SliderValue(T& target, float to, float seconds) {
  return OnTarget<float>(target, detail::GetValue<T>, detail::SetValue<T>, to, seconds);
}

/// A camera's orthographic size (its zoom).
template <OrthographicTarget T>
TweenHandle OrthoSize(T& target, float to, float seconds) {
  return OnTarget<float>(target, detail::GetOrthographic<T>, detail::SetOrthographic<T>, to, seconds);
}

/// An audio source's volume.
template <VolumeTarget T>
TweenHandle Volume(T& target, float to, float seconds) {
  return OnTarget<float>(target, detail::GetVolume<T>, detail::SetVolume<T>, to,
                         seconds);
}

/// A scroll view's normalised position (0 = left or bottom, 1 = right or top).
template <ScrollTarget T>
TweenHandle NormalizedPos(T& target, Vec2 to, float seconds) {
  return OnTarget<Vec2>(target, detail::GetScroll<T>, detail::SetScroll<T>, to, seconds);
}
template <HorizontalScrollTarget T>
TweenHandle HorizontalNormalizedPos(T& target, float to, float seconds) {
  return OnTarget<float>(target, detail::GetHorizontalScroll<T>, detail::SetHorizontalScroll<T>, to, seconds);
}
template <VerticalScrollTarget T>
TweenHandle VerticalNormalizedPos(T& target, float to, float seconds) {
  return OnTarget<float>(target, detail::GetVerticalScroll<T>, detail::SetVerticalScroll<T>, to, seconds);
}

}  // namespace tween
}  // namespace engine
