/*
 * Edits a UTF-8 string at a caret counted in code points, which is turned into a byte offset only
 * when the string is cut or extended. Typed and assigned text passes the same filter and limit,
 * letter by letter. Selection and clicks start the edit, while deselection, disabling or an ending
 * key stops it. LateUpdate copies the result to the visible text each frame, and InputCaret
 * measures that text to place its bar.
 */
#include "engine/ui/InputField.h"

#include <SDL.h>

#include <cmath>
#include <cstring>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {
namespace {

// The high bits of the first byte give the length: 0xE1, which starts many Vietnamese letters,
// means three bytes.
std::size_t LetterBytes(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 1;  // a stray continuation byte: one at a time
}

bool IsDigit(std::string_view l) { return l.size() == 1 && l[0] >= '0' && l[0] <= '9'; }

}  // namespace

// The position is the caret in letters before the insertion; a minus is taken only at 0 and only
// when the text does not already start with one.
bool InputField::Accepts(std::string_view letter, std::size_t at) const {
  if (letter.empty()) return false;
  const unsigned char c = static_cast<unsigned char>(letter[0]);
  if (letter.size() == 1 && (c < 0x20 || c == 0x7F)) return false;  // control characters, newlines
  switch (contentType) {
    case ContentType::Standard:
    case ContentType::Password: return true;
    case ContentType::IntegerNumber:
      return IsDigit(letter) || (letter == "-" && at == 0 && !text_.starts_with('-'));
    case ContentType::DecimalNumber:
      if (IsDigit(letter)) return true;
      if (letter == "-") return at == 0 && !text_.starts_with('-');
      return letter == "." && text_.find('.') == std::string::npos;
    case ContentType::EmailAddress:
      if (letter.size() != 1) return false;
      // strchr would also match the terminating zero, but the control character test above has
      // already refused that byte.
      return std::isalnum(c) || std::strchr("!#$%&'*+-/=?^_`{|}~.@", static_cast<char>(c)) != nullptr;
  }
  return false;
}

void InputField::InsertText(std::string_view utf8) {
  bool changed = false;
  std::size_t i = 0;
  while (i < utf8.size()) {
    // Capped at the bytes left, so a sequence cut off at the end of the input is not read past.
    const std::size_t n = std::min(LetterBytes(static_cast<unsigned char>(utf8[i])), utf8.size() - i);
    const std::string_view letter = utf8.substr(i, n);
    i += n;
    // A full field ends the loop, while a refused letter is only skipped and uses up no room: with
    // a limit of 3, "1a23" typed into an empty integer field gives "123".
    if (characterLimit > 0 && Utf8Length(text_) >= static_cast<std::size_t>(characterLimit)) break;
    if (!Accepts(letter, caret_)) continue;
    text_.insert(Utf8Offset(text_, caret_), letter);
    ++caret_;
    changed = true;
  }
  // One notification for the whole insertion, however many letters went in.
  if (changed) Changed();
}

void InputField::Backspace() {
  if (caret_ == 0) return;
  // Two letter positions give the byte range: with the caret after a one-byte and a three-byte
  // letter, bytes 1 to 4 go.
  const std::size_t from = Utf8Offset(text_, caret_ - 1), to = Utf8Offset(text_, caret_);
  text_.erase(from, to - from);
  // Moved before the notification, so listeners see a caret that fits the shortened text.
  --caret_;
  Changed();
}

void InputField::DeleteForward() {
  if (caret_ >= Utf8Length(text_)) return;
  const std::size_t from = Utf8Offset(text_, caret_), to = Utf8Offset(text_, caret_ + 1);
  text_.erase(from, to - from);
  Changed();
}

void InputField::SetTextWithoutNotify(std::string_view t) {
  text_.clear();
  caret_ = 0;
  const int limit = characterLimit;
  std::size_t i = 0;
  while (i < t.size()) {
    const std::size_t n = std::min(LetterBytes(static_cast<unsigned char>(t[i])), t.size() - i);
    const std::string_view letter = t.substr(i, n);
    i += n;
    if (limit > 0 && Utf8Length(text_) >= static_cast<std::size_t>(limit)) break;
    if (!Accepts(letter, caret_)) continue;
    text_ += letter;
    // The caret follows the text being built because the filter needs the position for a leading
    // minus; it finishes at the end.
    ++caret_;
  }
}

void InputField::SetText(std::string_view t) {
  // Compared after filtering, so a value that filters down to the present text notifies nobody.
  const std::string before = text_;
  SetTextWithoutNotify(t);
  if (text_ != before) onValueChanged.Invoke(text_);
}

void InputField::SetCaretPosition(std::size_t letters) { caret_ = std::min(letters, Utf8Length(text_)); }

void InputField::Changed() { onValueChanged.Invoke(text_); }

void InputField::ActivateInputField() {
  // Selecting and clicking can both arrive for one press; the second call stops here and leaves
  // the caret alone.
  if (focused_ || !IsInteractable()) return;
  focused_ = true;
  caret_ = Utf8Length(text_);
  if (InputSystem* input = InputSystem::Current()) input->BeginTextEntry(this);  // keys are text now
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StartTextInput();
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before anything is called, so an onEndEdit listener that deselects or disables the
  // field cannot end the edit twice.
  focused_ = false;
  if (InputSystem* input = InputSystem::Current()) input->EndTextEntry(this);
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StopTextInput();
  onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }
void InputField::OnSelect() { ActivateInputField(); }
void InputField::OnDeselect() { DeactivateInputField(); }
void InputField::OnDisable() {
  Selectable::OnDisable();
  DeactivateInputField();
}

void InputField::OnTextInput(const char* utf8) {
  if (focused_ && utf8) InsertText(utf8);
}

void InputField::OnEditKey(int key) {
  if (!focused_) return;
  switch (key) {
    case SDLK_BACKSPACE: Backspace(); break;
    case SDLK_DELETE: DeleteForward(); break;
    case SDLK_LEFT: if (caret_ > 0) --caret_; break;
    case SDLK_RIGHT: SetCaretPosition(caret_ + 1); break;
    case SDLK_HOME: caret_ = 0; break;
    case SDLK_END: caret_ = Utf8Length(text_); break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
    case SDLK_ESCAPE:
      // Deselecting through the event system keeps selection and focus in step, and OnDeselect
      // then ends the edit. A field that is focused but not selected ends it directly.
      if (UiSystem* ui = UiSystem::Current(); ui && ui->events().currentSelected() == &gameObject())
        ui->events().SetSelectedGameObject(nullptr);
      else
        DeactivateInputField();
      break;
    default: break;
  }
}

std::string InputField::displayText() const {
  // One asterisk per letter, not per byte, so the caret position is valid in the shown text too.
  if (contentType == ContentType::Password) return std::string(Utf8Length(text_), '*');
  return text_;
}

void InputField::LateUpdate() {
  Selectable::LateUpdate();
  if (Text* t = textComponent.get()) {
    // Typed tags must appear as plain characters, not as formatting.
    t->supportRichText = false;
    t->SetText(displayText());
  }
  if (Graphic* p = placeholder.get()) p->SetEnabled(text_.empty());
}

void InputCaret::Draw(UiDrawContext& ctx) {
  InputField* f = field.get();
  if (!f || !f->isFocused()) return;
  // Shown in the first half of every second; without an engine the time is 0 and the bar stays
  // visible.
  if (std::fmod(Engine::Exists() ? Engine::Get().time().unscaledTime : 0.0, 1.0) >= 0.5) return;
  Text* t = f->textComponent.get();
  if (!t) return;
  const std::string shown = f->displayText();
  const std::string prefix = shown.substr(0, Utf8Offset(shown, f->caretPosition()));
  const Rect r = t->rectTransform().screenRect();
  const float fullWidth = t->MeasurePixels(shown);
  // Finds where the aligned line starts: text 80 wide in a 200 wide rectangle starts 60 in when
  // centred and 120 in when right-aligned. The width up to the caret is then added.
  const float startX = r.x + (r.width - fullWidth) * AnchorFractions(t->alignment).x;
  const float x = startX + t->MeasurePixels(prefix);
  const float h = t->fontSize * t->rectTransform().mapping().scale.y * 1.2f;
  // At least one pixel, so the bar does not vanish at small scales.
  const float w = std::max(1.0f, width * t->rectTransform().mapping().scale.x);
  DrawQuad(ctx, nullptr, {std::round(x), r.y + (r.height - h) / 2, w, h}, {0, 0, 1, 1}, drawColor());
}

}  // namespace engine::ui
