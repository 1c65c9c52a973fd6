/*
 * Samples the icon slider on each update and turns the value it accepts into a fixed animator
 * pose.
 */
#include "battle/health/HealthBarAnimation.h"

#include "battle/health/HealthBar.h"
#include "battle/health/HealthBattle.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Slider.h"

namespace game {

void HealthBarAnimation::Update() {
  HealthBattle* battle = CurrentHealthBattle();
  engine::Animator* anim = animator.get();
  HealthBar* bar = battle ? battle->GetHealthBar() : nullptr;
  if (!battle || !anim || !bar || !battle->isPlaying()) return;
  engine::ui::Slider* slider = bar->iconSlider.get();
  if (!slider) return;
  const float v = slider->value();
  const bool first = lastValue < 0;
  // The first sample passes whatever the flags say, and drops of 0.0001 or less are ignored. With
  // `runWhenDescrease` off, a fall from 0.6 to 0.5 keeps 0.6, posed as 0.4 when `isReverse`.
  if (first || (v > lastValue && runWhenIncrease) || (v - lastValue < -0.0001f && runWhenDescrease)) lastValue = v;
  anim->Play(animationName, 0, isReverse ? 1 - lastValue : lastValue);
  anim->speed = 0;  // a pose that follows the health, never playing on its own
}

}  // namespace game
