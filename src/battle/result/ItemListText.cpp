#include "battle/result/ItemListText.h"

#include <utility>

namespace game::result {
namespace {

constexpr std::string_view kNoBreakSpace = "\xC2\xA0";

}  // namespace

std::string BindListItems(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 4);
  bool inTag = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '<') inTag = true;
    if (c == '>') inTag = false;
    // The break opportunity: the space of " - " that follows the dash.
    const bool afterSeparator = i >= 2 && text[i - 1] == '-' && text[i - 2] == ' ';
    if (c == ' ' && !inTag && !afterSeparator) {
      out += kNoBreakSpace;
    } else {
      out += c;
    }
  }
  return out;
}

void ItemListText::Draw(engine::ui::UiDrawContext& ctx) {
  // Drawn with the bound words, then the text given is back for every reader.
  std::string held = text();
  SetText(BindListItems(held));
  Text::Draw(ctx);
  SetText(std::move(held));
}

}  // namespace game::result
