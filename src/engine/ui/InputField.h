// InputField: one line of editable UTF-8 text. Pressing it selects it and starts SDL text
// input; typed text (SDL_TEXTINPUT) goes in at the caret, Backspace / Delete remove one
// letter (a whole multi-byte letter), arrows, Home and End move the caret, Return or Escape
// end the edit (so does pressing anywhere else). onValueChanged runs for every change of the
// text, onEndEdit once when editing ends.
//
// characterLimit counts letters (code points; 0: no limit). contentType filters what can be
// typed: Standard (any printable text), IntegerNumber (digits, a leading minus),
// DecimalNumber (also one point), EmailAddress (ASCII letters, digits and the address
// symbols), Password (any text, shown as asterisks). SetText applies the limit and the filter
// too. While it edits, the input system takes keys as text (bound lane keys tap no lanes).
// The caret is drawn by an InputCaret graphic on a child object. Main thread only.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

enum class ContentType { Standard, IntegerNumber, DecimalNumber, EmailAddress, Password };

class InputField : public Selectable,
                   public IPointerClickHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public ITextInputHandler {
 public:
  Handle<Text> textComponent;
  Handle<Graphic> placeholder;
  int characterLimit = 0;
  ContentType contentType = ContentType::Standard;
  UiEvent<std::string> onValueChanged;
  UiEvent<std::string> onEndEdit;

  const std::string& text() const { return text_; }
  /// Replaces the text (limited and filtered); notifies when it changed.
  void SetText(std::string_view t);
  void SetTextWithoutNotify(std::string_view t);
  /// Caret position in letters from the start.
  std::size_t caretPosition() const { return caret_; }
  void SetCaretPosition(std::size_t letters);
  bool isFocused() const { return focused_; }

  /// Typing at the caret (what SDL_TEXTINPUT delivers); letters the filter or the limit
  /// refuses are dropped.
  void InsertText(std::string_view utf8);
  void Backspace();
  void DeleteForward();
  /// Starts / ends editing as selecting / deselecting does.
  void ActivateInputField();
  void DeactivateInputField();

  void OnPointerClick(PointerEventData& e) override;
  void OnSelect() override;
  void OnDeselect() override;
  void OnTextInput(const char* utf8) override;
  void OnEditKey(int sdlKeycode) override;
  void LateUpdate() override;
  void OnDisable() override;

  /// The text as shown (asterisks for a password).
  std::string displayText() const;

 private:
  bool Accepts(std::string_view letter, std::size_t at) const;
  void Changed();

  std::string text_;
  std::size_t caret_ = 0;
  bool focused_ = false;
};

/// The caret of an input field (on a child of the field, drawn above its text): a thin bar
/// at the caret, blinking while the field is focused.
class InputCaret : public Graphic {
 public:
  Handle<InputField> field;
  float width = 2;
  InputCaret() { raycastTarget = false; }
  void Draw(UiDrawContext& ctx) override;
};

}  // namespace engine::ui
