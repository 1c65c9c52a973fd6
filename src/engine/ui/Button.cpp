/*
 * Marks a click as used, then raises onClick only while the button is enabled and interactable.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"

namespace engine::ui {

void Button::OnPointerClick(PointerEventData& e) {
  e.used = true;
  Press();
}

void Button::Press() {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  onClick.Invoke();
}

}  // namespace engine::ui
