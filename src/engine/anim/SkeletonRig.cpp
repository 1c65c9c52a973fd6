/*
 * Poses a set of child sprites from the frame an animator is showing, and passes colour, order and
 * visibility on to all of them. LateUpdate reads the clip name and frame, and ShowPose looks up
 * the matching pose and places each part from its rest position. The rig keeps its own copy of the
 * shared settings so that parts added later start out with them.
 */
#include "engine/anim/SkeletonRig.h"

#include <algorithm>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

// The returned reference points into `parts` and may dangle once another part is added.
SkeletonRig::Part& SkeletonRig::AddPart(std::string name, SpritePtr sprite, Vec2 rest, int orderOffset) {
  GameObject& child = gameObject().scene().Create(name, &gameObject());
  child.transform().SetLocalPosition({rest.x, rest.y, 0});
  auto& renderer = child.AddComponent<SpriteRenderer>(std::move(sprite));
  renderer.sortingOrder = sortingOrder_ + orderOffset;
  renderer.color = color_;
  renderer.SetEnabled(visible_);
  parts.push_back({std::move(name), &child, &renderer, rest, orderOffset});
  return parts.back();
}

const SkeletonRig::Part* SkeletonRig::FindPart(std::string_view name) const {
  for (const Part& p : parts)
    if (p.name == name) return &p;
  return nullptr;
}

void SkeletonRig::Awake() {
  if (!animator) animator = gameObject().GetComponent<Animator>();
}

void SkeletonRig::LateUpdate() {
  const Animator* a = animator.get();
  if (!a) return;
  if (const AnimationClip* clip = a->currentClip()) ShowPose(clip->name, a->currentFrame());
}

void SkeletonRig::ShowPose(std::string_view clip, int frame) {
  const auto it = poses.find(clip);
  if (it == poses.end() || it->second.empty()) return;
  // Frames beyond the list hold the last pose: with 3 poses, frame 5 shows index 2.
  const RigPose& pose = it->second[static_cast<std::size_t>(std::clamp(frame, 0, static_cast<int>(it->second.size()) - 1))];
  for (std::size_t i = 0; i < parts.size(); ++i) {
    GameObject* o = parts[i].object.get();
    if (!o) continue;
    const RigPartPose p = i < pose.size() ? pose[i] : RigPartPose{};
    // Offsets are applied to the rest position rather than the current one, so poses don't
    // accumulate and can be shown in any order.
    const Vec2 at = parts[i].rest + p.offset;
    o->transform().SetLocalPosition({at.x, at.y, 0});
    o->transform().SetLocalEulerAngles({0, 0, p.rotation});
  }
}

void SkeletonRig::SetColor(Color c) {
  color_ = c;
  for (const Part& p : parts)
    if (SpriteRenderer* r = p.renderer.get()) r->color = c;
}

void SkeletonRig::SetSortingOrder(int order) {
  sortingOrder_ = order;
  for (const Part& p : parts)
    if (SpriteRenderer* r = p.renderer.get()) r->sortingOrder = order + p.orderOffset;
}

void SkeletonRig::SetVisible(bool on) {
  visible_ = on;
  for (const Part& p : parts)
    if (SpriteRenderer* r = p.renderer.get()) r->SetEnabled(on);
}

Rect SkeletonRig::bounds() const {
  bool any = false;
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  for (const Part& p : parts) {
    const SpriteRenderer* r = p.renderer.get();
    if (!r || !r->sprite) continue;
    const Rect b = r->bounds();
    // The first box is taken as it is; merging it with the zero-initialised one would stretch the
    // result to the world origin.
    if (!any) {
      x0 = b.x, y0 = b.y, x1 = b.x + b.width, y1 = b.y + b.height;
      any = true;
      continue;
    }
    x0 = std::min(x0, b.x), y0 = std::min(y0, b.y);
    x1 = std::max(x1, b.x + b.width), y1 = std::max(y1, b.y + b.height);
  }
  if (!any) {
    const Vec3 at = transform().position();
    return {at.x, at.y, 0, 0};
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
