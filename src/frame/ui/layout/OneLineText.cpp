/*
 * Fits a label on one line by shrinking the font and, when that is not enough, cutting the text.
 * full_ keeps the uncut text that each fit starts from, while the label holds what is shown.
 * LateUpdate calls Fit every frame, and the remembered width and text let it return early. Elide
 * does the cutting through a measuring callback, so it needs no label itself.
 */
#include "frame/ui/layout/OneLineText.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiSystem.h"

namespace game {
namespace {

constexpr const char* kEllipsis = "\xE2\x80\xA6";  // …
// Room left for rounding between the measured and the drawn width (canvas units).
constexpr float kSlack = 1;

// "Night - " becomes "Night", so the ellipsis does not follow a dangling separator.
std::string TrimEnd(std::string s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '-' || s.back() == '/' || s.back() == ',')) s.pop_back();
  return s;
}

}  // namespace

void OneLineText::SetText(std::string text) {
  if (text == full_) return;
  full_ = std::move(text);
  // Fit rejects widths of 0 or less, so -1 never equals a real width and forces a full refit.
  fittedWidth_ = -1;
  if (auto* label = gameObject().GetComponent<engine::ui::Text>()) label->SetText(full_);
}

void OneLineText::Awake() {
  if (auto* label = gameObject().GetComponent<engine::ui::Text>()) {
    // A text given through SetText before waking wins over the one on the label.
    if (full_.empty()) full_ = label->text();
    label->horizontalOverflow = engine::ui::HorizontalWrapMode::Overflow;
    label->resizeTextForBestFit = false;
  }
}

void OneLineText::LateUpdate() { Fit(); }

void OneLineText::Fit() {
  auto* label = gameObject().GetComponent<engine::ui::Text>();
  if (!label || !engine::ui::UiSystem::Current()) return;
  const float width = engine::ui::RectOf(gameObject()).size().x;
  if (width <= 0) return;
  // Comparing the shown text as well catches a text written straight to the label, which the refit
  // replaces with full_.
  if (width == fittedWidth_ && label->text() == fittedText_) return;
  label->horizontalOverflow = engine::ui::HorizontalWrapMode::Overflow;
  label->resizeTextForBestFit = false;
  // An earlier fit may have left a cut text; measuring the full one lets a widened label get its
  // words back.
  label->SetText(full_);
  // The limits are put in order first, so a minSize of 40 with a maxSize of 30 makes both 30.
  const int top = std::max(1, maxSize), bottom = std::clamp(minSize, 1, top);
  label->fontSize = top;
  const float whole = label->preferredWidth();
  if (whole > width - kSlack && whole > 0) {
    // Text widths grow about linearly with the size: start from the proportional size and
    // step down until it fits.
    int size = std::clamp(static_cast<int>(std::floor(top * (width - kSlack) / whole)), bottom, top);
    // With a width of 201 and a text 300 wide at size 30, the first try is 30 x 200 / 300 = 20.
    label->fontSize = size;
    while (size > bottom && label->preferredWidth() > width - kSlack) label->fontSize = --size;
    if (label->preferredWidth() > width - kSlack) {
      // Each measurement writes its candidate into the label, so afterwards the label holds the
      // last one tried and the result must be set explicitly.
      const std::string cut = Elide(full_, width - kSlack, [label](const std::string& s) {
        label->SetText(s);
        return label->preferredWidth();
      });
      label->SetText(cut);
    }
  }
  fittedWidth_ = width;
  fittedText_ = label->text();
}

std::string OneLineText::Elide(const std::string& text, float width,
                               const std::function<float(const std::string&)>& measure) {
  if (measure(text) <= width) return text;
  // Word ends, longest first.
  std::vector<std::size_t> ends;
  // Only the first space of a run marks a word end: "Big  red car" gives 3 and 8. The end of the
  // text is left out because the whole text has already failed.
  for (std::size_t i = 1; i < text.size(); ++i)
    if (text[i] == ' ' && text[i - 1] != ' ') ends.push_back(i);
  for (auto it = ends.rbegin(); it != ends.rend(); ++it) {
    const std::string head = TrimEnd(text.substr(0, *it));
    if (head.empty()) continue;
    const std::string candidate = head + kEllipsis;
    if (measure(candidate) <= width) return candidate;
  }
  // Not even the first word fits: cut it between letters.
  const std::size_t firstEnd = ends.empty() ? text.size() : ends.front();
  const std::string word = text.substr(0, firstEnd);
  // Lengths are counted in characters and turned into byte offsets, so a multi-byte letter is not
  // split. "Hello" is tried as "Hell…" first and "H…" last.
  for (std::size_t n = engine::ui::Utf8Length(word); n > 1; --n) {
    const std::string candidate = word.substr(0, engine::ui::Utf8Offset(word, n - 1)) + kEllipsis;
    if (measure(candidate) <= width) return candidate;
  }
  // Reached when not even one letter fits; the ellipsis is returned without being measured against
  // the width.
  return kEllipsis;
}

}  // namespace game
