// Easing curves: map the linear progress of a tween (0..1) to the progress of its value.
// Every family comes in In (slow start), Out (slow end) and InOut. Back and Elastic overshoot
// (values outside 0..1 between the ends); every curve gives exactly 0 at 0 and 1 at 1.
#pragma once

#include <string_view>

namespace engine {

enum class Ease {
  Linear,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InSine, OutSine, InOutSine,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

/// The ease a tween gets when none is set (shakes, punches and text typing excepted: they
/// run linearly on their own shapes).
inline constexpr Ease kDefaultEase = Ease::OutQuad;

/// Number of Ease values (for tables and loops over every curve).
inline constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

/// The eased progress for linear progress `t`; `t` is clamped to 0..1 first.
float Evaluate(Ease ease, float t);

/// "OutQuad" and so on; "?" for a value out of range.
std::string_view EaseName(Ease ease);

}  // namespace engine
