/*
 * Keeps the list of tab headers that are switched off together.
 */
#include "frame/ui/tabs/TabController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "frame/ui/tabs/TabHeader.h"

namespace game {

void TabController::Start() {
  for (TabHeader* header : gameObject().GetComponentsInChildren<TabHeader>(true)) Join(*header);
}

void TabController::DisableAllTab() {
  for (const auto& tab : tabs)
    if (TabHeader* header = tab.get()) header->setActive(false);
}

// Compares by address, since a header can arrive twice: from the controller's Start and from its
// own, in either order.
void TabController::Join(TabHeader& header) {
  const bool known = std::any_of(tabs.begin(), tabs.end(), [&](const auto& t) { return t.get() == &header; });
  if (!known) tabs.emplace_back(&header);
}

}  // namespace game
