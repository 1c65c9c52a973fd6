/*
 * Moves a UI panel between its rest and a hidden pose. Awake records the rest and applies the
 * hidden pose, OnEnable then starts Show at once or after a delay, and OnDisable puts the hidden
 * pose back. Show tweens towards the stored rest, while HideAnimation tweens towards the pose
 * ShowHiddenPose derives from that same rest. Each tween and the delayed call carry the
 * component's id, which lets KillTweens stop them together.
 */
#include "frame/views/characters/ShowAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Shake.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace game {

// Starts from a copy of the rest and changes only what the kind moves. With rest y 100 and
// maxHeight 3000, MOVE_FROM_BOTTOM gives y -2900 and leaves x and scale alone.
ShowPose ShowHiddenPose(ShowAnimType type, const ShowAnimRange& range, engine::Vec3 restScale,
                        engine::Vec2 restPosition) {
  ShowPose pose{restScale, restPosition};
  switch (type) {
    case ShowAnimType::ZOOM_IN: pose.scale = {restScale.x * range.maxZoom, restScale.y * range.maxZoom, restScale.z}; break;
    case ShowAnimType::ZOOM_OUT: pose.scale = {restScale.x * range.minZoom, restScale.y * range.minZoom, restScale.z}; break;
    case ShowAnimType::MOVE_FROM_BOTTOM: pose.position.y = restPosition.y - range.maxHeight; break;
    case ShowAnimType::MOVE_FROM_TOP: pose.position.y = restPosition.y + range.maxHeight; break;
    case ShowAnimType::MOVE_FROM_LEFT: pose.position.x = restPosition.x - range.maxWidth; break;
    case ShowAnimType::MOVE_FROM_RIGHT: pose.position.x = restPosition.x + range.maxWidth; break;
    case ShowAnimType::SHAKE:
    case ShowAnimType::FADE: break;
  }
  return pose;
}

void ShowAnimation::Awake() {
  // The rest must be read before ApplyHiddenState overwrites scale and position; read afterwards,
  // the hidden pose would become the rest.
  restScale = transform().localScale();
  rectTransform = gameObject().GetComponent<engine::ui::RectTransform>();
  if (auto* rect = rectTransform.get()) {
    restPosition = rect->anchoredPosition();
    ApplyHiddenState();
  }
}

void ShowAnimation::ApplyHiddenState() {
  auto* rect = rectTransform.get();
  if (!rect) return;
  if (showAnimType == ShowAnimType::FADE) {
    // Only alpha changes, so the picture keeps its tint; a panel without a Graphic is left as it
    // is.
    if (auto* picture = gameObject().GetComponent<engine::ui::Graphic>())
      picture->SetColor(picture->color().withAlpha(0));
    return;
  }
  if (showAnimType == ShowAnimType::SHAKE) return;
  const ShowPose pose = ShowHiddenPose(showAnimType, Range(), restScale, restPosition);
  // Both values are written whatever the kind, so the one the kind does not move returns to its
  // rest.
  transform().SetLocalScale(pose.scale);
  rect->SetAnchoredPosition(pose.position);
}

void ShowAnimation::OnEnable() {
  if (!rectTransform) return;
  // Clears a show still pending or running, so two never drive the panel together.
  KillTweens();
  if (delayTime > 0)
    engine::tween::DelayedCall(delayTime, [this] { Show(); }).SetTarget(*this).SetId(engine::TweenId(*this));
  else
    Show();
}

void ShowAnimation::OnDisable() {
  if (!rectTransform) return;
  // Killing comes first, or a running tween could overwrite the hidden pose on its next step.
  KillTweens();
  ApplyHiddenState();
}

void ShowAnimation::KillTweens() {
  // Besides the component's own id, this stops tweens registered under the transform's and the
  // RectTransform's ids, including those started by other code.
  engine::tween::Kill(engine::TweenId(*this));
  engine::tween::Kill(engine::TweenId(transform()));
  if (auto* rect = rectTransform.get()) engine::tween::Kill(engine::TweenId(*rect));
}

void ShowAnimation::Show() {
  auto* rect = rectTransform.get();
  if (!rect) return;
  const engine::TweenId id(*this);
  // The tweens are given only their end value and rely on the hidden state applied earlier for
  // their start. The vertical and horizontal moves drive one axis each, as the other is already at
  // rest.
  switch (showAnimType) {
    case ShowAnimType::ZOOM_IN:
    case ShowAnimType::ZOOM_OUT: engine::tween::Scale(transform(), restScale, timeAnim).SetId(id); break;
    case ShowAnimType::SHAKE:
      engine::tween::ShakeRotation(transform(), timeAnim, kShowShakeDegrees, kShowShakeVibrato, kShowShakeRandomness, true)
          .SetId(id);
      break;
    case ShowAnimType::MOVE_FROM_BOTTOM:
    case ShowAnimType::MOVE_FROM_TOP: engine::tween::AnchorPosY(*rect, restPosition.y, timeAnim).SetId(id); break;
    case ShowAnimType::MOVE_FROM_LEFT:
    case ShowAnimType::MOVE_FROM_RIGHT: engine::tween::AnchorPosX(*rect, restPosition.x, timeAnim).SetId(id); break;
    case ShowAnimType::FADE:
      if (auto* picture = gameObject().GetComponent<engine::ui::Graphic>())
        engine::tween::Fade(*picture, 1, timeAnim).SetId(id);
      break;
  }
}

void ShowAnimation::HideAnimation() {
  auto* rect = rectTransform.get();
  if (!rect || showAnimType == ShowAnimType::SHAKE) return;
  // Also cancels a delayed show, which would otherwise bring the panel back after it was hidden.
  KillTweens();
  const engine::TweenId id(*this);
  if (showAnimType == ShowAnimType::FADE) {
    if (auto* picture = gameObject().GetComponent<engine::ui::Graphic>()) engine::tween::Fade(*picture, 0, timeAnim).SetId(id);
    return;
  }
  // Computed from the stored rest, not the current position, so hiding halfway through a show
  // still ends at the full hidden pose.
  const ShowPose pose = ShowHiddenPose(showAnimType, Range(), restScale, restPosition);
  if (showAnimType == ShowAnimType::ZOOM_IN || showAnimType == ShowAnimType::ZOOM_OUT)
    engine::tween::Scale(transform(), pose.scale, timeAnim).SetId(id);
  else
    engine::tween::AnchorPos(*rect, pose.position, timeAnim).SetId(id);
}

bool ShowAnimation::OnMessage(std::string_view message, const std::any& /*arg*/) {
  if (message != "HideAnimation") return false;
  HideAnimation();
  return true;
}

}  // namespace game
