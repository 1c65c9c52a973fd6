// What the event system tells UI components. A component receives an event by deriving from
// the matching handler interface; the event goes to the first object, from the one under the
// pointer up through its parents, that has an enabled component handling it.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

struct PointerEventData {
  int pointerId = 0;
  /// Pixels, origin top-left, y down.
  Vec2 position{};
  Vec2 delta{};
  Vec2 pressPosition{};
  /// Wheel movement (y > 0: away from the player) for scroll events.
  Vec2 scrollDelta{};
  /// The object under the pointer now (null over nothing).
  GameObject* hovered = nullptr;
  bool dragging = false;
  /// Set by a handler that consumed the event.
  bool used = false;
};

struct IPointerEnterHandler { virtual ~IPointerEnterHandler() = default; virtual void OnPointerEnter(PointerEventData& e) = 0; };
struct IPointerExitHandler { virtual ~IPointerExitHandler() = default; virtual void OnPointerExit(PointerEventData& e) = 0; };
struct IPointerDownHandler { virtual ~IPointerDownHandler() = default; virtual void OnPointerDown(PointerEventData& e) = 0; };
struct IPointerUpHandler { virtual ~IPointerUpHandler() = default; virtual void OnPointerUp(PointerEventData& e) = 0; };
struct IPointerClickHandler { virtual ~IPointerClickHandler() = default; virtual void OnPointerClick(PointerEventData& e) = 0; };
struct IBeginDragHandler { virtual ~IBeginDragHandler() = default; virtual void OnBeginDrag(PointerEventData& e) = 0; };
struct IDragHandler { virtual ~IDragHandler() = default; virtual void OnDrag(PointerEventData& e) = 0; };
struct IEndDragHandler { virtual ~IEndDragHandler() = default; virtual void OnEndDrag(PointerEventData& e) = 0; };
struct IScrollHandler { virtual ~IScrollHandler() = default; virtual void OnScroll(PointerEventData& e) = 0; };

}  // namespace engine::ui

namespace engine::ui {

/// The selected object changes on every press (an input field takes the keyboard while it is
/// selected; pressing anywhere else deselects it).
struct ISelectHandler { virtual ~ISelectHandler() = default; virtual void OnSelect() = 0; };
struct IDeselectHandler { virtual ~IDeselectHandler() = default; virtual void OnDeselect() = 0; };

}  // namespace engine::ui

namespace engine::ui {

/// Keyboard text for the selected object (an input field): UTF-8 text as typed, and the
/// editing keys (backspace, delete, arrows, home, end, return, escape) as SDL key codes.
struct ITextInputHandler {
  virtual ~ITextInputHandler() = default;
  virtual void OnTextInput(const char* utf8) = 0;
  virtual void OnEditKey(int sdlKeycode) = 0;
};

}  // namespace engine::ui
