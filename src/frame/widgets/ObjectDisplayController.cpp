/*
 * Applies one flag to the component's own object and to both lists.
 */
#include "frame/widgets/ObjectDisplayController.h"

#include "engine/core/GameObject.h"

namespace game {

void ObjectDisplayController::Set(bool shown) {
  gameObject().SetActive(shown);
  for (const auto& o : listObjectsEnable)
    if (auto* p = o.get()) p->SetActive(shown);
  // This list is applied last, so an object in both lists ends up hidden by Show.
  for (const auto& o : listObjectsDisable)
    if (auto* p = o.get()) p->SetActive(!shown);
}

}  // namespace game
