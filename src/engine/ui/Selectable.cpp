/*
 * Keeps the hover and press flags, derives one state from them and tints the target graphic to
 * match. Pointer events apply the tint at once; LateUpdate repeats it, which picks up changes to
 * the interactable flag, the groups or the colours that raise no event here.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

void Selectable::Awake() {
  if (!targetGraphic) targetGraphic = gameObject().GetComponent<Graphic>();
}

bool Selectable::IsInteractable() const { return interactable_ && GroupStateOf(gameObject()).interactable; }

SelectionState Selectable::currentState() const {
  // The order is the priority: disabled hides a press, and a press hides hover.
  if (!IsInteractable()) return SelectionState::Disabled;
  if (pressed_) return SelectionState::Pressed;
  if (hovered_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::ApplyTransition() {
  Graphic* g = targetGraphic.get();
  if (!g || transition != Transition::ColorTint) return;
  Color c = colors.normalColor;
  switch (currentState()) {
    case SelectionState::Normal: c = colors.normalColor; break;
    case SelectionState::Highlighted: c = colors.highlightedColor; break;
    case SelectionState::Pressed: c = colors.pressedColor; break;
    case SelectionState::Selected: c = colors.selectedColor; break;
    case SelectionState::Disabled: c = colors.disabledColor; break;
  }
  const float m = colors.colorMultiplier;
  // Clamped after multiplying: with a multiplier of 2, a channel of 0.78 becomes 1. Alpha is
  // scaled as well.
  g->SetTint({Clamp01(c.r * m), Clamp01(c.g * m), Clamp01(c.b * m), Clamp01(c.a * m)});
}

void Selectable::LateUpdate() { ApplyTransition(); }

void Selectable::OnDisable() {
  pressed_ = hovered_ = false;
  ApplyTransition();
}

void Selectable::OnPointerDown(PointerEventData&) {
  if (IsInteractable()) pressed_ = true;
  ApplyTransition();
}
void Selectable::OnPointerUp(PointerEventData&) {
  // Cleared even when not interactable, so a widget disabled during a press doesn't stay pressed.
  pressed_ = false;
  ApplyTransition();
}
void Selectable::OnPointerEnter(PointerEventData&) {
  hovered_ = true;
  ApplyTransition();
}
void Selectable::OnPointerExit(PointerEventData&) {
  hovered_ = false;
  ApplyTransition();
}

}  // namespace engine::ui
