// SkeletonRig: a character drawn as part sprites (head, torso, arms, legs...) under one
// object, posed by the same Animator that plays frame characters. The animator's clips for a
// rig carry no pictures of their own, only their frame count and rate; the rig holds, for each
// clip name, one pose per frame: where each part sits and how it turns, relative to its rest
// place. Each LateUpdate (after the animator's, as it is added after it) the rig shows the
// pose of the animator's current clip frame.
//
// Towards the rest of the game the rig is one picture: one colour and alpha for every part,
// the union of the parts' bounds, one sorting order (each part keeps its offset from it) and
// one shown/hidden flag. Parts are child objects, each with a SpriteRenderer whose pivot is
// the part's joint. A clip without poses leaves the parts where they are. Main thread only.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace engine {

class Animator;
class SpriteRenderer;
struct AnimationClip;

/// One part in one frame: offset from its rest place (units, y up) and turn (degrees,
/// counter-clockwise) about its joint.
struct RigPartPose {
  Vec2 offset{};
  float rotation = 0;
  constexpr bool operator==(const RigPartPose&) const = default;
};

/// Every part in one frame, in the rig's part order (missing parts rest).
using RigPose = std::vector<RigPartPose>;

class SkeletonRig : public Component {
 public:
  struct Part {
    std::string name;
    Handle<GameObject> object;
    Handle<SpriteRenderer> renderer;
    /// Local position of the joint under the rig's object when at rest.
    Vec2 rest{};
    /// Added to the rig's sorting order.
    int orderOffset = 0;
  };

  /// The animator whose clip frames pick the pose; the object's own when left empty.
  Handle<Animator> animator;
  std::vector<Part> parts;
  /// Poses by clip name, one per frame of the clip.
  std::map<std::string, std::vector<RigPose>, std::less<>> poses;

  /// Adds a part: a child object named `name` with a SpriteRenderer showing `sprite`, resting
  /// at `rest`, drawn at the rig's order + `orderOffset`.
  Part& AddPart(std::string name, SpritePtr sprite, Vec2 rest, int orderOffset);
  const Part* FindPart(std::string_view name) const;

  void Awake() override;
  void LateUpdate() override;
  /// Places every part as `clip`'s pose at `frame` says (rest for a part or clip without one).
  void ShowPose(std::string_view clip, int frame);

  Color color() const { return color_; }
  /// Tints every part.
  void SetColor(Color c);
  float alpha() const { return color_.a; }
  void SetAlpha(float a) { SetColor(color_.withAlpha(a)); }

  int sortingOrder() const { return sortingOrder_; }
  /// Moves every part to `order` + its offset.
  void SetSortingOrder(int order);

  bool visible() const { return visible_; }
  /// Enables or disables every part's renderer.
  void SetVisible(bool on);

  /// World-space union of the parts' bounds; the object's position (no size) without parts.
  Rect bounds() const;

 private:
  Color color_ = Color::white();
  int sortingOrder_ = 0;
  bool visible_ = true;
};

}  // namespace engine
