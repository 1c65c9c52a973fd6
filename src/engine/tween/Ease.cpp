/*
 * Computes the easing curves as plain functions of progress, with Evaluate clamping the input and
 * picking one. Most Out curves are their In curve mirrored as 1 - In(1 - t), and most InOut curves
 * join two half-size copies at 0.5. Bounce goes the other way: its Out form is written out and In
 * is derived from it.
 */
#include "engine/tween/Ease.h"

#include <array>
#include <cmath>

#include "engine/core/Math.h"

namespace engine {
namespace {

constexpr float kBack = 1.70158f;          // overshoot of the Back curves (about 10%)
constexpr float kBackInOut = kBack * 1.525f;
constexpr float kElasticPeriod = 0.3f;     // one wobble in 0.3 of the duration

float InPow(float t, int n) {
  float r = 1;
  for (int i = 0; i < n; ++i) r *= t;
  return r;
}
float OutPow(float t, int n) { return 1 - InPow(1 - t, n); }
// Both halves meet at 0.5. With n = 2, t = 0.25 gives 0.25 / 2 = 0.125 and t = 0.75 gives 1 -
// 0.125 = 0.875.
float InOutPow(float t, int n) {
  return t < 0.5f ? InPow(2 * t, n) / 2 : 1 - InPow(2 - 2 * t, n) / 2;
}

// Four parabolas that meet at 1, because n is d squared: at t = 1/d the first gives 1, and the
// second gives 0.25 + 0.75 = 1.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
  if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

float InElastic(float t) {
  // The ends are returned directly because the formula misses 0 at the start, giving about
  // -0.0005.
  if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
  // A quarter period of shift puts the sine at its peak when t = 1, so the curve arrives at 1.
  const float s = kElasticPeriod / 4;
  const float u = t - 1;
  return -std::pow(2.0f, 10 * u) * std::sin((u - s) * (2 * kPi) / kElasticPeriod);
}
float OutElastic(float t) { return 1 - InElastic(1 - t); }

// The power alone would start at 2^-10, about 0.001, instead of 0.
float InExpo(float t) { return t <= 0 ? 0.0f : std::pow(2.0f, 10 * (t - 1)); }
float OutExpo(float t) { return t >= 1 ? 1.0f : 1 - std::pow(2.0f, -10 * t); }

float InCirc(float t) { return 1 - std::sqrt(std::max(0.0f, 1 - t * t)); }
float OutCirc(float t) { return std::sqrt(std::max(0.0f, 1 - (t - 1) * (t - 1))); }

// Dips below 0 before rising: t = 0.5 gives 0.25 * (1.35079 - 1.70158), about -0.088.
float InBack(float t) { return t * t * ((kBack + 1) * t - kBack); }
float OutBack(float t) { return 1 - InBack(1 - t); }
// Uses the larger kBackInOut, since halving each side also halves its overshoot. Both branches
// give 0.5 at the middle.
float InOutBack(float t) {
  if (t < 0.5f) { const float u = 2 * t; return u * u * ((kBackInOut + 1) * u - kBackInOut) / 2; }
  const float u = 2 * t - 2;
  return (u * u * ((kBackInOut + 1) * u + kBackInOut) + 2) / 2;
}

// InOut from an In curve: the In half, then the mirrored Out half.
template <float (*In)(float)>
float InOutOf(float t) {
  return t < 0.5f ? In(2 * t) / 2 : 1 - In(2 - 2 * t) / 2;
}

// EaseName indexes this by enum value, so the order must match Ease. A missing entry would still
// compile and leave an empty name at the end.
constexpr std::array<std::string_view, kEaseCount> kNames = {
    "Linear",
    "InQuad", "OutQuad", "InOutQuad",
    "InCubic", "OutCubic", "InOutCubic",
    "InQuart", "OutQuart", "InOutQuart",
    "InQuint", "OutQuint", "InOutQuint",
    "InExpo", "OutExpo", "InOutExpo",
    "InSine", "OutSine", "InOutSine",
    "InCirc", "OutCirc", "InOutCirc",
    "InBack", "OutBack", "InOutBack",
    "InElastic", "OutElastic", "InOutElastic",
    "InBounce", "OutBounce", "InOutBounce",
};

float InBounce(float t) { return 1 - OutBounce(1 - t); }

}  // namespace

float Evaluate(Ease ease, float t) {
  t = Clamp01(t);
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return t * (2 - t);
    case Ease::InOutQuad: return InOutPow(t, 2);
    case Ease::InCubic: return InPow(t, 3);
    case Ease::OutCubic: return OutPow(t, 3);
    case Ease::InOutCubic: return InOutPow(t, 3);
    case Ease::InQuart: return InPow(t, 4);
    case Ease::OutQuart: return OutPow(t, 4);
    case Ease::InOutQuart: return InOutPow(t, 4);
    case Ease::InQuint: return InPow(t, 5);
    case Ease::OutQuint: return OutPow(t, 5);
    case Ease::InOutQuint: return InOutPow(t, 5);
    case Ease::InExpo: return InExpo(t);
    case Ease::OutExpo: return OutExpo(t);
    case Ease::InOutExpo: return InOutOf<InExpo>(t);
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return (1 - std::cos(t * kPi)) / 2;
    case Ease::InCirc: return InCirc(t);
    case Ease::OutCirc: return OutCirc(t);
    case Ease::InOutCirc: return InOutOf<InCirc>(t);
    case Ease::InBack: return InBack(t);
    case Ease::OutBack: return OutBack(t);
    case Ease::InOutBack: return InOutBack(t);
    case Ease::InElastic: return InElastic(t);
    case Ease::OutElastic: return OutElastic(t);
    case Ease::InOutElastic: return InOutOf<InElastic>(t);
    case Ease::InBounce: return InBounce(t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return InOutOf<InBounce>(t);
  }
  // Reached only by a value outside the enum's list, which then behaves as Linear.
  return t;
}

std::string_view EaseName(Ease ease) {
  const int i = static_cast<int>(ease);
  return i >= 0 && i < kEaseCount ? kNames[i] : std::string_view("?");
}

}  // namespace engine
