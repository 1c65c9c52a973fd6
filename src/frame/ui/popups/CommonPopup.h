// CommonPopup: the general dialog, a title, a message and up to four buttons, over a
// full-screen touch-out button. `ins` names the dialog created last. The five Show forms set
// the texts and the flag, set the named buttons' texts and actions, show the buttons they name
// and hide the rest (form 1 leaves every button as the last Show left it), and open the
// dialog. A button runs its action (none: nothing) and the dialog stays open: an action that
// should close it calls Hide. An action that throws is logged; the dialog stays usable.
// Main thread only.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class CommonPopup : public engine::Component {
 public:
  using Action = std::function<void()>;
  static constexpr int kButtonCount = 4;

  static inline engine::Handle<CommonPopup> ins{};

  engine::Handle<engine::GameObject> container;
  engine::Handle<engine::ui::Text> titleText;
  engine::Handle<engine::ui::Text> messageText;
  /// button1 ... button4, their labels and actions.
  std::array<engine::Handle<engine::ui::Button>, kButtonCount> buttons;
  std::array<engine::Handle<engine::ui::Text>, kButtonCount> buttonTexts;
  std::array<Action, kButtonCount> buttonActions;
  /// Covers the screen outside the dialog.
  engine::Handle<engine::ui::Button> buttonClose;
  bool closeWhenTouchOut = false;

  // Form 1: texts only; the buttons stay as they are.
  void Show(const std::string& title, const std::string& message, bool closeWhenTouchOut);
  // Form 2: button 1 (2, 3, 4 hidden).
  void Show(const std::string& title, const std::string& message, const std::string& text1, Action action1,
            bool closeWhenTouchOut);
  // Form 3: buttons 1, 2 (3, 4 hidden).
  void Show(const std::string& title, const std::string& message, const std::string& text1, Action action1,
            const std::string& text2, Action action2, bool closeWhenTouchOut);
  // Form 4: buttons 1, 2, 3 (4 hidden).
  void Show(const std::string& title, const std::string& message, const std::string& text1, Action action1,
            const std::string& text2, Action action2, const std::string& text3, Action action3,
            bool closeWhenTouchOut);
  // Form 5: all four buttons.
  void Show(const std::string& title, const std::string& message, const std::string& text1, Action action1,
            const std::string& text2, Action action2, const std::string& text3, Action action3,
            const std::string& text4, Action action4, bool closeWhenTouchOut);
  void Hide();
  bool isOpen() const;

  void OnClickButton1() { OnClickButton(0); }
  void OnClickButton2() { OnClickButton(1); }
  void OnClickButton3() { OnClickButton(2); }
  void OnClickButton4() { OnClickButton(3); }
  /// Hides the dialog when closeWhenTouchOut is set.
  void OnClickOutContainer();

  /// Becomes `ins`.
  void Awake() override;
  /// Binds the buttons.
  void Start() override;
  void OnDestroy() override;

 private:
  struct Named {
    const std::string& text;
    Action& action;
  };
  void ShowForm(const std::string& title, const std::string& message, std::initializer_list<Named> named,
                bool touchOut, bool setButtons);
  void OnClickButton(int index);
};

}  // namespace game
