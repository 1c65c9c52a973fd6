// EventSystem: routes touches and the mouse to UI elements, once a frame after the input
// phase (the UI system calls Process).
//
// A touch goes to the top-most raycast target under it (the last drawn: canvas sortingOrder,
// then hierarchy order), then up that object's parents to the first with a handler. Rules:
//  - Press: OnPointerDown on the first handler up the chain; the pressed object is that one,
//    else the first click handler. The selection moves to the pressed object.
//  - Release: OnPointerUp on the pressed object; OnPointerClick when the touch is released
//    over the same click handler and no drag took it over.
//  - Drag: when the touch moves dragThreshold pixels from where it went down and a drag
//    handler is above the pressed object, OnBeginDrag, OnDrag every move, OnEndDrag at the
//    release; a drag handler other than the pressed object cancels the click (the pressed
//    object gets OnPointerUp at once), so a drag in a scroll view never clicks its buttons.
//  - Enter / exit as the object under a pointer changes (all objects from it up to the
//    canvas). The mouse hovers without a button down; a finger exits when it lifts.
//  - Wheel: OnScroll on the first scroll handler under the mouse.
//  - Several fingers are routed independently. Touches of lane keys are ignored.
// A touch that began over UI is "consumed": the playfield must ignore it (TouchConsumed,
// IsPointerOverUI; the 2D physics' touch blocker asks the same question).
// Main thread only.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/input/Touch.h"
#include "engine/ui/EventInterfaces.h"

namespace engine::ui {

class EventSystem {
 public:
  using RaycastFn = std::function<GameObject*(Vec2 screen)>;
  explicit EventSystem(RaycastFn raycast) : raycast_(std::move(raycast)) {}

  /// Pixels a touch must move before a drag begins.
  float dragThreshold = 10;

  /// Routes this frame's touches; `mouse` is the mouse position for hovering and the wheel.
  void Process(const std::vector<Touch>& touches, Vec2 mouse, Vec2 wheel, bool mouseHover);

  /// True when any pointer is over UI or holds a touch that began on UI.
  bool IsPointerOverUI() const;
  /// The same for one finger (0: the mouse).
  bool IsPointerOverUI(int fingerId) const;
  /// True when that finger's touch began over UI (and has not lifted yet this frame).
  bool TouchConsumed(int fingerId) const;

  GameObject* currentSelected() const { return selected_.get(); }
  /// Deselects the old object (IDeselectHandler) and selects `go` (ISelectHandler).
  void SetSelectedGameObject(GameObject* go);

  /// The first object from `go` up its parents with an enabled component of type T.
  template <typename T>
  static GameObject* FindHandler(GameObject* go) {
    for (GameObject* o = go; o; o = o->parent())
      if (HasHandler<T>(*o)) return o;
    return nullptr;
  }
  template <typename T>
  static bool HasHandler(const GameObject& o) {
    for (const auto& c : o.components())
      if (c->isActiveAndEnabled() && dynamic_cast<T*>(c.get())) return true;
    return false;
  }
  /// Calls `fn` on every enabled T of `go`.
  template <typename T, typename Fn>
  static void Execute(GameObject* go, Fn&& fn) {
    if (!go) return;
    std::vector<Handle<Component>> targets;
    for (const auto& c : go->components())
      if (c->isActiveAndEnabled() && dynamic_cast<T*>(c.get())) targets.emplace_back(c.get());
    for (auto& h : targets)
      if (Component* c = h.get())
        if (c->isActiveAndEnabled()) fn(*dynamic_cast<T*>(c));
  }

 private:
  struct Pointer {
    Handle<GameObject> hovered;
    Handle<GameObject> press;
    Handle<GameObject> drag;
    Vec2 pressPosition{};
    Vec2 position{};
    bool dragging = false;
    bool eligibleForClick = false;
    bool consumed = false;
    bool active = false;  // a touch is down
  };

  void Began(Pointer& p, const Touch& t);
  void Moved(Pointer& p, const Touch& t);
  void Released(Pointer& p, const Touch& t, bool canceled);
  void Hover(Pointer& p, int id, Vec2 position, GameObject* over);
  PointerEventData Data(const Pointer& p, int id, Vec2 position, Vec2 delta) const;

  RaycastFn raycast_;
  std::map<int, Pointer> pointers_;
  Handle<GameObject> selected_;
};

}  // namespace engine::ui
