// Button: a selectable that raises onClick when a touch presses and releases on it (not
// after the touch was dragged off it or taken by a scroll view's drag) while interactable.
// Main thread only.
#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class Button : public Selectable, public IPointerClickHandler {
 public:
  UiEvent<> onClick;

  void OnPointerClick(PointerEventData& e) override;
  /// Raises onClick as a click would (nothing when not interactable).
  void Press();
};

}  // namespace engine::ui
