/*
 * Turns each frame's touches, mouse position and wheel into handler calls on UI objects. Process
 * is the entry: it keeps one Pointer per finger id and passes each touch phase to Began, Moved or
 * Released. Began picks the press and drag targets once, and later phases use those and not
 * whatever is under the finger. Hover is tracked separately and follows each raycast. Objects are
 * kept in handles and fetched again for each phase, as they may be gone by then.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

namespace engine::ui {
namespace {

std::vector<GameObject*> Chain(GameObject* go) {
  std::vector<GameObject*> out;
  for (GameObject* o = go; o; o = o->parent()) out.push_back(o);
  return out;
}

}  // namespace

PointerEventData EventSystem::Data(const Pointer& p, int id, Vec2 position, Vec2 delta) const {
  PointerEventData e;
  e.pointerId = id;
  e.position = position;
  e.delta = delta;
  e.pressPosition = p.pressPosition;
  e.hovered = p.hovered.get();
  e.dragging = p.dragging;
  return e;
}

// Compares the parent chains of the old and new object, so moving between two children of one
// panel sends the panel neither exit nor enter. Exits run from the inside out, then enters from
// the outside in.
void EventSystem::Hover(Pointer& p, int id, Vec2 position, GameObject* over) {
  GameObject* old = p.hovered.get();
  if (old == over) return;
  const auto oldChain = Chain(old), newChain = Chain(over);
  auto contains = [](const std::vector<GameObject*>& v, GameObject* o) { return std::find(v.begin(), v.end(), o) != v.end(); };
  // Stored before the event data is built, so handlers see the new object in `hovered`.
  p.hovered = over;
  PointerEventData e = Data(p, id, position, {});
  for (GameObject* o : oldChain)
    if (!contains(newChain, o)) Execute<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.OnPointerExit(e); });
  for (auto it = newChain.rbegin(); it != newChain.rend(); ++it)
    if (!contains(oldChain, *it)) Execute<IPointerEnterHandler>(*it, [&](IPointerEnterHandler& h) { h.OnPointerEnter(e); });
}

void EventSystem::Began(Pointer& p, const Touch& t) {
  GameObject* hit = raycast_(t.position);
  Hover(p, t.fingerId, t.position, hit);
  p.active = true;
  // Decided only at the press: a touch that starts over nothing stays unconsumed even if it slides
  // onto the UI later.
  p.consumed = hit != nullptr;
  p.pressPosition = p.position = t.position;
  p.dragging = false;
  p.eligibleForClick = true;
  PointerEventData e = Data(p, t.fingerId, t.position, {});
  GameObject* down = FindHandler<IPointerDownHandler>(hit);
  Execute<IPointerDownHandler>(down, [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
  // An object that handles presses wins; otherwise the nearest click handler is the target, so a
  // click-only object can still be clicked.
  GameObject* press = down ? down : FindHandler<IPointerClickHandler>(hit);
  p.press = press;
  p.drag = FindHandler<IDragHandler>(hit);
  // Null when the press found no handler, which clears the selection.
  SetSelectedGameObject(press);
}

void EventSystem::Moved(Pointer& p, const Touch& t) {
  GameObject* hit = raycast_(t.position);
  Hover(p, t.fingerId, t.position, hit);
  const Vec2 delta = t.position - p.position;
  p.position = t.position;
  GameObject* drag = p.drag.get();
  if (!drag) return;
  // Measured from the press position, not from the last one, so slow movement adds up: with a
  // threshold of 10, two moves of 6 the same way start the drag on the second.
  if (!p.dragging && (t.position - p.pressPosition).length() >= dragThreshold) {
    p.dragging = true;
    PointerEventData e = Data(p, t.fingerId, t.position, delta);
    Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(e); });
    // The drag belongs to another object, such as a scroll view around a button. The pressed one
    // gets its pointer-up now and loses the click. When one object takes both, it keeps its press.
    if (GameObject* press = p.press.get(); press && press != drag) {
      PointerEventData up = Data(p, t.fingerId, t.position, {});
      Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(up); });
      p.press = nullptr;
      p.eligibleForClick = false;
    }
  }
  // Also runs in the call that began the drag, so the movement that crossed the threshold is not
  // lost.
  if (p.dragging && (delta.x != 0 || delta.y != 0)) {
    PointerEventData e = Data(p, t.fingerId, t.position, delta);
    Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(e); });
  }
}

void EventSystem::Released(Pointer& p, const Touch& t, bool canceled) {
  // Applies movement that arrives together with the release, which can still start a drag and so
  // cancel the click.
  if (t.position != p.position) Moved(p, t);
  GameObject* hit = canceled ? nullptr : raycast_(t.position);
  PointerEventData e = Data(p, t.fingerId, t.position, {});
  if (GameObject* press = p.press.get()) {
    Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
    // Compares handlers, not the raw hits: pressing a button's label and releasing on its
    // background still clicks. Runs after pointer-up.
    if (!canceled && p.eligibleForClick && FindHandler<IPointerClickHandler>(hit) == press)
      Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
  }
  if (p.dragging)
    if (GameObject* drag = p.drag.get()) Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(e); });
  p.press = nullptr;
  p.drag = nullptr;
  p.dragging = false;
  p.active = false;
  // A lifted finger is over nothing, so it sends its exits now; the mouse is still there and keeps
  // its hover.
  if (t.source != TouchSource::Mouse) Hover(p, t.fingerId, t.position, nullptr);
}

void EventSystem::Process(const std::vector<Touch>& touches, Vec2 mouse, Vec2 wheel, bool mouseHover) {
  // Fingers that lifted last frame: no longer consumed; forgotten unless they hover.
  std::erase_if(pointers_, [](const auto& kv) { return !kv.second.active && !kv.second.hovered.get() && kv.first != kMouseFingerId; });
  // Cleared a frame late, so code asking TouchConsumed in the frame of the release still gets the
  // answer for that touch.
  for (auto& [id, p] : pointers_)
    if (!p.active) p.consumed = false;
  bool mouseDown = false;
  for (const Touch& t : touches) {
    if (t.source == TouchSource::LaneKey) continue;
    if (t.fingerId == kMouseFingerId) mouseDown = true;
    Pointer& p = pointers_[t.fingerId];
    switch (t.phase) {
      case TouchPhase::Began: Began(p, t); break;
      case TouchPhase::Moved:
      case TouchPhase::Stationary: if (p.active) Moved(p, t); break;
      case TouchPhase::Ended: if (p.active) Released(p, t, false); break;
      case TouchPhase::Canceled: if (p.active) Released(p, t, true); break;
    }
  }
  // With a mouse touch in the list, the phases above have the say over hover.
  if (mouseHover && !mouseDown) {
    Pointer& m = pointers_[kMouseFingerId];
    Hover(m, kMouseFingerId, mouse, raycast_(mouse));
  }
  // The wheel goes to the nearest scroll handler under the mouse, whatever is pressed or dragged.
  if (wheel.x != 0 || wheel.y != 0) {
    PointerEventData e;
    e.position = mouse;
    e.scrollDelta = wheel;
    GameObject* target = FindHandler<IScrollHandler>(raycast_(mouse));
    Execute<IScrollHandler>(target, [&](IScrollHandler& h) { h.OnScroll(e); });
  }
}

bool EventSystem::IsPointerOverUI() const {
  for (const auto& [id, p] : pointers_)
    if (p.consumed || p.hovered.get()) return true;
  return false;
}

bool EventSystem::IsPointerOverUI(int fingerId) const {
  auto it = pointers_.find(fingerId);
  return it != pointers_.end() && (it->second.consumed || it->second.hovered.get());
}

// Unlike IsPointerOverUI, ignores hover: only where the touch began counts.
bool EventSystem::TouchConsumed(int fingerId) const {
  auto it = pointers_.find(fingerId);
  return it != pointers_.end() && it->second.consumed;
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
  GameObject* old = selected_.get();
  if (old == go) return;
  // Changed before the handlers run, so both see the new selection; the old object is told first.
  selected_ = go;
  Execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
  Execute<ISelectHandler>(go, [](ISelectHandler& h) { h.OnSelect(); });
}

}  // namespace engine::ui
