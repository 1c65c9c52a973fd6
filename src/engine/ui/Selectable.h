// Selectable: the base of widgets that react to touches (button, toggle, slider, input field,
// drop-down). It tints its target graphic by state (colour-tint transition: normal,
// highlighted while hovered, pressed while held, disabled when not interactable, itself or
// through a CanvasGroup) and tracks hover and press. Main thread only.
#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

struct ColorBlock {
  Color normalColor = Color::white();
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color selectedColor{0.96f, 0.96f, 0.96f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  float colorMultiplier = 1;
};

enum class Transition { None, ColorTint };
enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
 public:
  Transition transition = Transition::ColorTint;
  ColorBlock colors;
  /// The graphic tinted by state; the object's own Graphic when unset.
  Handle<Graphic> targetGraphic;

  bool interactable() const { return interactable_; }
  void SetInteractable(bool on) { interactable_ = on; }
  /// Interactable itself and through every CanvasGroup above it.
  bool IsInteractable() const;
  SelectionState currentState() const;
  bool pressed() const { return pressed_; }
  bool hovered() const { return hovered_; }

  void Awake() override;
  void LateUpdate() override;
  void OnDisable() override;
  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnPointerEnter(PointerEventData& e) override;
  void OnPointerExit(PointerEventData& e) override;

  /// Applies the tint of the current state now (LateUpdate does it every frame).
  void ApplyTransition();

 private:
  bool interactable_ = true;
  bool pressed_ = false;
  bool hovered_ = false;
};

}  // namespace engine::ui
