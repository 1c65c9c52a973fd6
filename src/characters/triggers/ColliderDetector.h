// ColliderDetector: names its object `myID` and fires its triggers, in order, each time
// another object whose ColliderDetector's `myID` is one of `otherIDs` starts touching this one
// (a 2D or 3D collision or trigger contact beginning). An object without a detector, or with
// an id not listed, fires nothing. Main thread only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/physics/Listeners2D.h"
#include "engine/physics/Listeners3D.h"
#include "frame/views/characters/Triggers.h"

namespace game {

class ColliderDetector : public engine::Component,
                         public engine::ContactListener2D,
                         public engine::ContactListener3D {
 public:
  std::vector<engine::Handle<DoTrigger>> triggers;
  std::string myID;
  std::vector<std::string> otherIDs;

  /// Fires the triggers when `other` carries a detector with a listed id.
  void OnContactBegin(const engine::GameObject& other);

  void OnCollisionEnter2D(engine::BoxCollider2D& other) override;
  void OnTriggerEnter2D(engine::BoxCollider2D& other) override;
  void OnCollisionEnter(const engine::Contact3D& contact) override;
  void OnTriggerEnter(const engine::Contact3D& contact) override;
};

}  // namespace game
