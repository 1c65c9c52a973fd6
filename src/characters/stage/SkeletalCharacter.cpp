/*
 * Turns the battle's note calls into animator triggers and puts the matching tint on the rig.
 * Awake finds the animator and the rig as renderer, and Start then takes the same rig as skeleton,
 * so sorting order and bounds work after Awake while tint and alpha have no effect until Start.
 * Sing, miss and idle calls give way while a named animation plays. The side, top and bottom
 * points are all derived from the rig's bounds, which shrink to the transform's position when
 * there is no rig.
 */
#include "characters/stage/SkeletalCharacter.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "frame/config/GameConfig.h"

namespace game {

void SkeletalCharacter::Awake() {
  // An animator assigned beforehand is kept; the search only fills an empty handle.
  if (!animator) animator = gameObject().GetComponent<engine::Animator>();
  meshRenderer = gameObject().GetComponent<engine::SkeletonRig>();
}

void SkeletalCharacter::Start() {
  engine::SkeletonRig* rig = gameObject().GetComponent<engine::SkeletonRig>();
  skeletalAnimator = rig;
  skeleton = rig;
  if (engine::SkeletonRig* mesh = meshRenderer.get()) mesh->SetVisible(GameConfig::showCharacters > 0);
  // Must follow the assignment of `skeleton`, because TintSkeleton does nothing while that handle
  // is empty.
  TintSkeleton(color.color());
}

void SkeletalCharacter::TintSkeleton(engine::Color c) {
  if (engine::SkeletonRig* s = skeleton.get()) s->SetColor(c);
}

// --- protocol ------------------------------------------------------------------------------

void SkeletalCharacter::Sing(int lane) {
  engine::Debug().debug("Call Sing :: {}", lane);
  // The lane is checked before MapLane and the trigger name are built from it.
  if (isPlayingNamedAnimation || !IsNoteLane(lane, "Sing")) return;
  const std::string name = "Sing" + std::to_string(MapLane(lane));
  if (HasParameter(name)) {
    SetTrigger(name);
  } else if (lane > 3) {
    // A lane above 3 without its own trigger falls back to one of the four basic lanes: 5 & 3 = 1,
    // so lane 5 sings as lane 1. The masked lane is at most 3, so this recurses once at most.
    Sing(lane & 3);  // tints on the way back
    return;
  }
  TintSkeleton(color.color());
}

void SkeletalCharacter::SingLongStart(int lane) {
  if (isPlayingNamedAnimation || !IsNoteLane(lane, "SingLongStart")) return;
  // Clears long-note triggers still pending before the new one is set; the other way round would
  // wipe the new one too.
  ResetLongTriggers();
  SingWith("SingLongStart", lane);
  TintSkeleton(color.color());
}

void SkeletalCharacter::SingLongEnd(int lane) {
  if (isPlayingNamedAnimation || !IsNoteLane(lane, "SingLongEnd")) return;
  ResetLongTriggers();
  SingWith("SingLongEnd", lane);
}

void SkeletalCharacter::MissNote(int lane) {
  if (isPlayingNamedAnimation || !IsNoteLane(lane, "MissNote")) return;
  SetTrigger("MissNote" + std::to_string(MapLane(lane)));
  TintSkeleton(colorChangeWhenMiss);  // with the miss colour's own alpha
}

void SkeletalCharacter::Idle(int bpm) {
  if (isPlayingNamedAnimation) return;
  SetTrigger("Idle");
  SetBeatSpeed(static_cast<float>(bpm));
  TintSkeleton(color.color());
}

// --- appearance ----------------------------------------------------------------------------

void SkeletalCharacter::SetColor(const ZorbColor& c) {
  color = c;
  TintSkeleton(c.color());
}

float SkeletalCharacter::GetAlpha() const {
  const engine::SkeletonRig* s = skeleton.get();
  return s ? s->alpha() : 1.0f;
}

void SkeletalCharacter::SetAlpha(float alpha) {
  if (engine::SkeletonRig* s = skeleton.get()) s->SetAlpha(alpha);
}

int SkeletalCharacter::GetSortingOrder() const {
  const engine::SkeletonRig* m = meshRenderer.get();
  return m ? m->sortingOrder() : 0;
}

void SkeletalCharacter::SetSortingOrder(int order) {
  if (engine::SkeletonRig* m = meshRenderer.get()) m->SetSortingOrder(order);
}

// --- geometry ------------------------------------------------------------------------------

engine::Rect SkeletalCharacter::Bounds() const {
  if (const engine::SkeletonRig* m = meshRenderer.get()) return m->bounds();
  const engine::Vec3 at = transform().position();
  // A rect of no size, so the centre, and the bottom point with it, land on the transform itself.
  return {at.x, at.y, 0, 0};
}

engine::Vec3 SkeletalCharacter::GetFootPosition() const { return Character::GetFootPosition(); }
void SkeletalCharacter::SetPosition(engine::Vec3 position) { Character::SetPosition(position); }
engine::Transform* SkeletalCharacter::GetFocusTransform() const { return Character::GetFocusTransform(); }
engine::Vec3 SkeletalCharacter::GetFocusScale() const { return Character::GetFocusScale(); }

engine::Vec3 SkeletalCharacter::GetCenterPosition() const {
  const engine::Vec2 c = Bounds().center();
  // The bounds are flat, so the depth comes from the transform.
  return {c.x, c.y, transform().position().z};
}

engine::Vec3 SkeletalCharacter::GetLeftPosition() const {
  return GetCenterPosition() - engine::Vec3{offsetShowCam, 0, 0};
}

engine::Vec3 SkeletalCharacter::GetRightPosition() const {
  return GetCenterPosition() + engine::Vec3{offsetShowCam, 0, 0};
}

engine::Vec3 SkeletalCharacter::GetTopPosition() const {
  if (!meshRenderer) return GetFootPosition();
  return GetCenterPosition() + engine::Vec3{0, Bounds().height / 2, 0};
}

engine::Vec3 SkeletalCharacter::GetBottomPosition() const {
  return GetCenterPosition() - engine::Vec3{0, Bounds().height / 2, 0};
}

}  // namespace game
