// ObjectDisplayController: shows or hides a group. Show activates its own object and every
// object of listObjectsEnable and deactivates those of listObjectsDisable; Hide does the
// opposite. Destroyed objects in the lists are skipped. Main thread only.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine { class GameObject; }

namespace game {

class ObjectDisplayController final : public engine::Component {
 public:
  std::vector<engine::Handle<engine::GameObject>> listObjectsEnable;
  std::vector<engine::Handle<engine::GameObject>> listObjectsDisable;

  void Show() { Set(true); }
  void Hide() { Set(false); }

 private:
  void Set(bool shown);
};

}  // namespace game
