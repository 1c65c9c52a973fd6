// TabController: the group of TabHeaders under one object. When it starts it collects every
// header among its children, inactive ones included; a header that starts later joins by
// itself. Only one header of the group is active at a time (TabHeader::setActive).
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

class TabHeader;

class TabController : public engine::Component {
 public:
  std::vector<engine::Handle<TabHeader>> tabs;

  void Start() override;
  /// setActive(false) on every header of `tabs`.
  void DisableAllTab();
  /// Adds `header` to `tabs` unless it is there already.
  void Join(TabHeader& header);
};

}  // namespace game
