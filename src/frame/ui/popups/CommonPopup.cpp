/*
 * Fills and opens a reusable dialog and routes its clicks. The public Show forms all pass through
 * ShowForm, which writes the texts, actions and button visibility before activating the container.
 * Start connects the buttons once; each click then looks up the action stored at that moment, so
 * later Show calls need no new listeners.
 */
#include "frame/ui/popups/CommonPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

void CommonPopup::Awake() { ins = engine::Handle<CommonPopup>(this); }

void CommonPopup::OnDestroy() {
  // Only the dialog currently named clears the handle, so destroying an older dialog leaves a
  // newer one in place.
  if (ins.get() == this) ins = nullptr;
}

void CommonPopup::Start() {
  // The listeners hold a handle instead of `this`, so a click that arrives after the dialog is
  // destroyed does nothing.
  engine::Handle<CommonPopup> self(this);
  for (int i = 0; i < kButtonCount; ++i)
    if (engine::ui::Button* b = buttons[i].get())
      b->onClick.AddListener([self, i] {
        if (CommonPopup* p = self.get()) p->OnClickButton(i);
      });
  if (engine::ui::Button* close = buttonClose.get())
    close->onClick.AddListener([self] {
      if (CommonPopup* p = self.get()) p->OnClickOutContainer();
    });
}

// `named` holds references to the strings and actions of the calling Show, which stay alive until
// this returns. At most kButtonCount entries may be passed, as they index the arrays directly.
void CommonPopup::ShowForm(const std::string& title, const std::string& message, std::initializer_list<Named> named,
                           bool touchOut, bool setButtons) {
  if (engine::ui::Text* t = titleText.get()) t->SetText(title);
  if (engine::ui::Text* t = messageText.get()) t->SetText(message);
  closeWhenTouchOut = touchOut;
  if (setButtons) {
    int i = 0;
    for (const Named& n : named) {
      if (engine::ui::Text* t = buttonTexts[i].get()) t->SetText(n.text);
      // Moves from the Show parameter: `n` is const, but the Action it refers to is not.
      buttonActions[i] = std::move(n.action);
      ++i;
    }
    // `i` is now the number of named buttons: with two, indices 0 and 1 are shown and 2 and 3
    // hidden. Hidden buttons keep their old text and action.
    for (int k = 0; k < kButtonCount; ++k)
      if (engine::ui::Button* b = buttons[k].get()) b->gameObject().SetActive(k < i);
  }
  if (engine::GameObject* c = container.get()) c->SetActive(true);
}

void CommonPopup::Show(const std::string& title, const std::string& message, bool touchOut) {
  // The false matters: an empty list with setButtons true would hide all four buttons.
  ShowForm(title, message, {}, touchOut, false);
}

void CommonPopup::Show(const std::string& title, const std::string& message, const std::string& text1, Action action1,
                       bool touchOut) {
  ShowForm(title, message, {{text1, action1}}, touchOut, true);
}

void CommonPopup::Show(const std::string& title, const std::string& message, const std::string& text1, Action action1,
                       const std::string& text2, Action action2, bool touchOut) {
  ShowForm(title, message, {{text1, action1}, {text2, action2}}, touchOut, true);
}

void CommonPopup::Show(const std::string& title, const std::string& message, const std::string& text1, Action action1,
                       const std::string& text2, Action action2, const std::string& text3, Action action3,
                       bool touchOut) {
  ShowForm(title, message, {{text1, action1}, {text2, action2}, {text3, action3}}, touchOut, true);
}

void CommonPopup::Show(const std::string& title, const std::string& message, const std::string& text1, Action action1,
                       const std::string& text2, Action action2, const std::string& text3, Action action3,
                       const std::string& text4, Action action4, bool touchOut) {
  ShowForm(title, message, {{text1, action1}, {text2, action2}, {text3, action3}, {text4, action4}}, touchOut, true);
}

void CommonPopup::Hide() {
  if (engine::GameObject* c = container.get()) c->SetActive(false);
}

bool CommonPopup::isOpen() const {
  const engine::GameObject* c = container.get();
  return c && c->activeSelf();
}

void CommonPopup::OnClickButton(int index) {
  Action action = buttonActions[index];  // a copy: the action may Show again and replace it
  // Calling an empty std::function throws, which would be logged below as a failed action.
  if (!action) return;
  try {
    action();
  } catch (const std::exception& e) {
    engine::Log().error("dialog button {}: the action failed: {}", index + 1, e.what());
  } catch (...) {
    engine::Log().error("dialog button {}: the action failed", index + 1);
  }
}

void CommonPopup::OnClickOutContainer() {
  if (closeWhenTouchOut) Hide();
}

}  // namespace game
