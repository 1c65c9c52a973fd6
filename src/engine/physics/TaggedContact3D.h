// A ready-made contact source: raises onContactBegin when a collider whose object carries
// `tag` starts touching a collider of this object (a solid contact or a trigger, whichever
// happens). An empty tag accepts every collider.
//   auto& star = o.AddComponent<engine::TaggedContact3D>();
//   star.tag = "Player";
//   keep = star.onContactBegin.Subscribe([](const engine::Contact3D& c) { ... });
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/physics/Listeners3D.h"

namespace engine {

class TaggedContact3D : public Component, public ContactListener3D {
 public:
  std::string tag;
  Event<const Contact3D&> onContactBegin;

  void OnCollisionEnter(const Contact3D& c) override { Fire(c); }
  void OnTriggerEnter(const Contact3D& c) override { Fire(c); }

 private:
  void Fire(const Contact3D& c) {
    if (tag.empty() || c.CompareTag(tag)) onContactBegin.Invoke(c);
  }
};

}  // namespace engine
