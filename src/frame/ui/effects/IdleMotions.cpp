/*
 * Drives decorative motion in two ways: MovingLoop and Spinner set the position or angle
 * themselves in Update, while RotationLoop and ShakeRandom set up a tween in Start and leave the
 * rest to it. MovingLoop passes its offset to the virtual Apply, so a subclass changes only where
 * x is written.
 */
#include "frame/ui/effects/IdleMotions.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Shake.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace game {

float SideToSideOffset(float range, float speed, float phase, double time) {
  return range * static_cast<float>(std::cos((time + phase) * speed));
}

void MovingLoop::OnEnable() {
  auto& rng = engine::Rng();
  const float magnitude = std::fabs(speed);
  // Dividing by the speed makes the shift in angle equal the random value: at speed 2, a value of
  // 0.5 gives phase 0.25, which is 0.5 radian. Speed 0 skips the division.
  phase_ = magnitude > 0 ? rng.Value() / magnitude : 0;
  speed = rng.Value() > 0.5f ? magnitude : -magnitude;
}

void MovingLoop::Update() {
  offset_ = SideToSideOffset(range, speed, phase_, engine::GameTime().time);
  Apply(offset_);
}

void MovingLoop::Apply(float x) {
  engine::Vec3 p = transform().position();
  p.x = x;
  transform().SetPosition(p);
}

void MovingLopUI::Apply(float x) {
  auto& rect = engine::ui::RectOf(gameObject());
  rect.SetAnchoredPosition({x, rect.anchoredPosition().y});
}

void RotationLoop::Start() {
  if (timePerLoop <= 0) return;
  // Each loop goes on from the angle where the last one ended, and linear easing keeps the speed
  // even across the seam.
  engine::tween::LocalRotate(transform(), {0, 0, 360}, timePerLoop, engine::RotateMode::Beyond360)
      .SetRelative()
      .SetEase(engine::Ease::Linear)
      .SetLoops(kLoops, engine::LoopType::Incremental);
}

void ShakeRandom::Start() {
  // Ordering the bounds allows minTime above maxTime; the pause is drawn once and repeats in each
  // loop.
  interval_ = engine::Rng().Range(std::min(minTime, maxTime), std::max(minTime, maxTime));
  engine::tween::NewSequence()
      .AppendInterval(interval_)
      .Append(engine::tween::ShakeRotation(transform(), timeShake, strengthRotate, 10, 90, true))
      .SetLoops(kLoops)
      .SetId(engine::TweenId(*this));
}

// Uses the id set in Start; without this the looping sequence could go on turning the transform of
// a destroyed object.
void ShakeRandom::OnDestroy() { engine::tween::Kill(engine::TweenId(*this)); }

void Spinner::Update() {
  engine::GameObject* target = Progress ? Progress.get() : &gameObject();
  engine::Transform& t = target->transform();
  engine::Vec3 e = t.localEulerAngles();
  // At 100 degrees a second, a frame of 0.02 s adds 2 degrees.
  e.z += RotationSpeed * engine::GameTime().deltaTime;
  t.SetLocalEulerAngles(e);
}

}  // namespace game
