/*
 * Plays each beat as two chained scale tweens on the object's transform, the second started when
 * the first completes. Both a new beat and a disable stop the running tween before they restore
 * the rest scale.
 */
#include "characters/animation/ImageScaleTick.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/TransformTweens.h"

namespace game {

void ImageScaleTick::Start() { restScale = transform().localScale(); }

void ImageScaleTick::OnEnable() { restScale = transform().localScale(); }

void ImageScaleTick::OnDisable() {
  engine::tween::Kill(engine::TweenId(transform()));
  transform().SetLocalScale(restScale);
}

void ImageScaleTick::Tick(int /*bpm*/) {
  engine::Transform& t = transform();
  engine::tween::Kill(engine::TweenId(t));
  // With the default time of 0.5 a full pulse lasts 1 s, so faster beats cut it short; resetting
  // makes each one grow from rest.
  t.SetLocalScale(restScale);
  engine::Transform* target = &t;
  const engine::Vec3 rest = restScale;
  const float seconds = time;
  engine::tween::Scale(t, {scale.x, scale.y, rest.z}, seconds).OnComplete([target, rest, seconds] {
    engine::tween::Scale(*target, rest, seconds);
  });
}

}  // namespace game
