/*
 * Moves an object between a hidden pose and the rest pose noted on waking. Awake has to come
 * first, because OnEnable tweens from wherever the object stands to the stored rest; OnDisable
 * hides it again for the next show.
 */
#include "characters/animation/ShowAnimationTranform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Shake.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/TransformTweens.h"

namespace game {
namespace {

// Converts by number, so the shared kinds must keep equal values in both enums.
ShowAnimType AsShowType(ShowTransformAnimType t) { return static_cast<ShowAnimType>(static_cast<int>(t)); }

}  // namespace

void ShowAnimationTranform::Awake() {
  // Read before ApplyHiddenState overwrites the transform; otherwise the hidden pose would be
  // stored as the rest.
  restScale = transform().localScale();
  const engine::Vec3 p = transform().localPosition();
  restPosition = {p.x, p.y};
  ApplyHiddenState();
}

void ShowAnimationTranform::ApplyHiddenState() {
  // A shake only turns the object, so its scale and position stay at rest.
  if (showAnimType == ShowTransformAnimType::SHAKE) return;
  const ShowPose pose = ShowHiddenPose(AsShowType(showAnimType), {maxZoom, minZoom, maxWidth, maxHeight}, restScale,
                                       restPosition);
  engine::Transform& t = transform();
  t.SetLocalScale(pose.scale);
  t.SetLocalPosition({pose.position.x, pose.position.y, t.localPosition().z});
}

void ShowAnimationTranform::OnEnable() {
  engine::Transform& t = transform();
  engine::tween::Kill(engine::TweenId(t));
  // Each kind tweens one property, so anything else ShowHiddenPose displaced for that kind would
  // stay off its rest.
  switch (showAnimType) {
    case ShowTransformAnimType::ZOOM_IN:
    case ShowTransformAnimType::ZOOM_OUT: engine::tween::Scale(t, restScale, timeAnim); break;
    case ShowTransformAnimType::SHAKE:
      engine::tween::ShakeRotation(t, timeAnim, kShowShakeDegrees, kShowShakeVibrato, kShowShakeRandomness, true);
      break;
    case ShowTransformAnimType::MOVE_FROM_BOTTOM:
    case ShowTransformAnimType::MOVE_FROM_TOP: engine::tween::LocalMoveY(t, restPosition.y, timeAnim); break;
    case ShowTransformAnimType::MOVE_FROM_LEFT:
    case ShowTransformAnimType::MOVE_FROM_RIGHT: engine::tween::LocalMoveX(t, restPosition.x, timeAnim); break;
  }
}

void ShowAnimationTranform::OnDisable() {
  // Stopped first, or a running tween would pull the object back out of the hidden pose.
  engine::tween::Kill(engine::TweenId(transform()));
  ApplyHiddenState();
}

}  // namespace game
