// Tweener<V, Get, Set>: tweens a value of type V (float, Vec2, Vec3, Color) through a getter
// and a setter stored by value (no type erasure on the per-frame path). The start value is read
// through the getter when the delay is over; a From tween reads it at once instead and jumps
// to the from-value right away.
#pragma once

#include <utility>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

/// Arithmetic a tweened value needs (Color has no operators of its own).
template <typename V>
struct TweenValue {
  static V Add(V a, V b) { return a + b; }
  static V Sub(V a, V b) { return a - b; }
  static V Scale(V a, float s) { return a * s; }
  static V Lerp(V a, V b, float t) { return engine::Lerp(a, b, t); }
};

template <>
struct TweenValue<Color> {
  static Color Add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
  static Color Sub(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
  static Color Scale(Color a, float s) { return {a.r * s, a.g * s, a.b * s, a.a * s}; }
  static Color Lerp(Color a, Color b, float t) { return engine::Lerp(a, b, t); }
};

template <typename V>
concept Tweenable = requires(V a, V b, float t) {
  TweenValue<V>::Add(a, b);
  TweenValue<V>::Sub(a, b);
  TweenValue<V>::Lerp(a, b, t);
};

/// Adjusts start and end once they are known (rotation tweens take the short way round).
template <typename V>
using EndFixer = V (*)(V start, V end);

template <Tweenable V, typename Get, typename Set>
class Tweener final : public Tween {
 public:
  Tweener(Get get, Set set, V end, double duration, EndFixer<V> fix = nullptr)
      : Tween(duration), get_(std::move(get)), set_(std::move(set)), endArg_(end), fix_(fix) {}

  bool MakeFrom(bool relative) override {
    if (started()) return false;
    end_ = get_();
    start_ = relative ? TweenValue<V>::Add(end_, endArg_) : endArg_;
    if (fix_) start_ = fix_(end_, start_);
    change_ = TweenValue<V>::Sub(end_, start_);
    captured_ = true;
    set_(start_);
    return true;
  }

  V startValue() const { return start_; }
  V endValue() const { return end_; }

 protected:
  void Startup() override {
    if (captured_) return;
    captured_ = true;
    start_ = get_();
    end_ = relative_ ? TweenValue<V>::Add(start_, endArg_) : endArg_;
    if (fix_ && !relative_) end_ = fix_(start_, end_);
    change_ = TweenValue<V>::Sub(end_, start_);
  }

  void Render(int loop, double t, bool /*callbacks*/) override {
    V v = TweenValue<V>::Lerp(start_, end_, Progress(loop, t));
    if (loopType() == LoopType::Incremental && loop > 0)
      v = TweenValue<V>::Add(v, TweenValue<V>::Scale(change_, static_cast<float>(loop)));
    set_(v);
  }

 private:
  Get get_;
  Set set_;
  V endArg_;
  V start_{}, end_{}, change_{};
  EndFixer<V> fix_;
  bool captured_ = false;
};

}  // namespace engine
