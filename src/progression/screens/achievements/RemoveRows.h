// RemoveRows: takes the rows (objects with a Row component) out of a list container before it
// is filled again - out of the layout at once (deactivated), destroyed at the end of the
// frame - so the new rows' places among the children are theirs alone.
#pragma once

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace game {

template <typename Row>
void RemoveRows(engine::GameObject* container) {
  if (!container) return;
  const std::vector<engine::GameObject*> children = container->children();
  for (engine::GameObject* child : children)
    if (child->GetComponent<Row>()) {
      child->SetActive(false);
      engine::Destroy(child);
    }
}

}  // namespace game
