// Star: a collectable on the road. When a collider tagged "Player" touches it (its own
// TaggedContact3D reports that), the collected effect (a template) appears at the star,
// turned -90 degrees about x, and goes after 3 s; the star itself is destroyed.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace game {

class Star : public engine::Component {
 public:
  static constexpr float kEffectSeconds = 3;

  /// Template name of the collected effect; empty: none.
  std::string collectedEffect;

  /// Adds the contact source (tag "Player") when the object has none.
  void Awake() override;
  /// What a "Player" contact does; public for scene bindings.
  void Collect();

 private:
  engine::Connection contact_;
  bool collected_ = false;
};

}  // namespace game
