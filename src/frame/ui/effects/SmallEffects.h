// One-line helpers placed on scene objects:
//  - RadomParticles: when it wakes, activates one object of `gos`, picked uniformly (an empty
//    list picks nothing).
//  - ChangeMaterialColor: ChangeColor tints `targetMaterial` (a sprite) with a uniformly picked
//    entry of `colors` (an empty list, or no sprite, changes nothing).
//  - HideOnDisable: deactivates its object when the component is disabled.
// Main thread only.
#pragma once
#include <vector>
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace game {

class RadomParticles final : public engine::Component {
 public:
  std::vector<engine::Handle<engine::GameObject>> gos;
  void Awake() override;
  /// The index activated, or -1.
  int chosen() const { return chosen_; }

 private:
  int chosen_ = -1;
};

class ChangeMaterialColor final : public engine::Component {
 public:
  engine::Handle<engine::SpriteRenderer> targetMaterial;
  std::vector<engine::Color> colors;
  /// Kept for scenes that set them; not read.
  engine::Handle<engine::GameObject> targetTransform;
  float sizeMultiplyier = 1;
  void ChangeColor();
};

class HideOnDisable final : public engine::Component {
 public:
  void OnDisable() override;
};

}  // namespace game
