// SkeletalCharacter: a stage character drawn as a rig of part sprites (engine::SkeletonRig)
// instead of frames on one sprite. The same animator, with the same triggers and speeds, plays
// it, so the battle and every other caller treat it like any Character; what changes is where
// the tint, alpha, bounds and sorting order live: on the rig.
//
// Unlike the frame character it has no sprite renderer: the miss tint takes
// `colorChangeWhenMiss` with that colour's own alpha, SetColor applies at once (no tween),
// Idle runs without a renderer, and the remote "ISSHOWCHAR" switch hides the rig at Start.
// Sing writes "Call Sing :: <lane>" on the debug channel for each lane it tries. Main thread
// only.
#pragma once

#include "engine/anim/SkeletonRig.h"
#include "engine/core/Handle.h"
#include "frame/views/characters/Character.h"

namespace game {

class SkeletalCharacter : public Character {
 public:
  // Our rig plays all three roles of a skeletal runtime: the animation component, the
  // skeleton that carries colour and alpha, and the renderer that gives bounds, sorting
  // order and visibility.
  engine::Handle<engine::SkeletonRig> skeletalAnimator;  // set at Start
  engine::Handle<engine::SkeletonRig> skeleton;          // set at Start
  engine::Handle<engine::SkeletonRig> meshRenderer;      // set at set-up

  void SingLongStart(int lane) override;
  engine::Transform* GetFocusTransform() const override;
  void SetPosition(engine::Vec3 position) override;
  engine::Vec3 GetCenterPosition() const override;
  engine::Vec3 GetFocusScale() const override;
  void Idle(int bpm) override;
  void SingLongEnd(int lane) override;
  /// The rig's alpha; 1 before Start or without a rig.
  float GetAlpha() const override;
  void MissNote(int lane) override;
  engine::Vec3 GetLeftPosition() const override;
  void SetSortingOrder(int order) override;
  engine::Vec3 GetBottomPosition() const override;
  void Sing(int lane) override;
  void SetColor(const ZorbColor& c) override;
  int GetSortingOrder() const override;
  engine::Vec3 GetFootPosition() const override;
  /// Set-up: finds the rig on the object (no sprite search, no hiding here).
  void Awake() override;
  engine::Vec3 GetRightPosition() const override;
  void SetAlpha(float alpha) override;
  /// The rig's top centre; the foot point without a rig.
  engine::Vec3 GetTopPosition() const override;

  /// Takes the rig as animation component and skeleton, shows or hides it by "ISSHOWCHAR"
  /// and tints it with `color`.
  void Start() override;

 private:
  void TintSkeleton(engine::Color c);
  engine::Rect Bounds() const;
};

}  // namespace game
