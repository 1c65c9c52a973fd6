// TabHeader: one toggle of a group of mutually exclusive toggles (a row of tabs, an on/off
// mark). Activating a header first makes the rest of its group inactive; the group is the
// TabController found among the header's parents when the header starts (none: the header
// toggles alone). While active it shows `listObjActive` and hides `objInActive`; its optional
// label turns GameConfig::mainColor when active and white when not. Main thread only.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace engine::ui {
class Text;
}

namespace game {

class TabController;

class TabHeader : public engine::Component {
 public:
  bool active = false;
  std::vector<engine::Handle<engine::GameObject>> listObjActive;
  engine::Handle<engine::GameObject> objInActive;
  engine::Handle<engine::ui::Text> text;
  engine::Handle<TabController> tabController;

  /// Finds the controller among the parents and joins its group when the controller does not
  /// hold this header yet (a header made at run time).
  void Start() override;
  void setActive(bool on);
};

}  // namespace game
