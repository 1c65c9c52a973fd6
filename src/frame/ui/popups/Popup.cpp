/*
 * Moves a panel between two marker positions and tracks which state was asked for last. Showing
 * and hiding both go through MoveGuiElement, which fetches the rectangle on demand, so they work
 * before Start.
 */
#include "frame/ui/popups/Popup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/RectTransform.h"

namespace game {
namespace {

engine::Routine ReShowRoutine(engine::Handle<Popup> self) {
  if (Popup* p = self.get()) p->hidePopup();
  co_await engine::Seconds(Popup::kReShowSeconds);
  // Resolved again because the panel may have been destroyed during the wait.
  if (Popup* p = self.get()) p->showPopup();
}

}  // namespace

void Popup::Start() {
  // init clears the flag, so it is saved first and restored after.
  const bool shown = isShow_;  // a show asked for before the first frame stands
  init();
  isShow_ = shown;
  if (!popup && DefaultsPopupToSelf()) popup = engine::Handle<engine::GameObject>(&gameObject());
}

void Popup::init() {
  rect_ = engine::Handle<engine::ui::RectTransform>(gameObject().GetComponent<engine::ui::RectTransform>());
  isShow_ = false;
}

void Popup::MoveGuiElement(float x, float y) {
  if (!rect_) init();
  if (engine::ui::RectTransform* rt = rect_.get()) rt->SetAnchoredPosition({x, y});
}

void Popup::showPopup() {
  if (engine::GameObject* p = popup.get(); p && !p->activeSelf()) p->SetActive(true);
  if (engine::ui::RectTransform* to = showPos.get()) MoveGuiElement(to->anchoredPosition().x, to->anchoredPosition().y);
  // Set after the move, because MoveGuiElement may call init, which clears the flag.
  isShow_ = true;
}

void Popup::hidePopup() {
  if (engine::ui::RectTransform* to = hidePos.get()) MoveGuiElement(to->anchoredPosition().x, to->anchoredPosition().y);
  isShow_ = false;
}

void Popup::ReShow() {
  // Keeps one pending show: a second call 0.1 s after the first moves the reappearance to 0.3 s.
  StopRoutine(reShow_);
  reShow_ = StartRoutine(ReShowRoutine(engine::Handle<Popup>(this)));
}

}  // namespace game
