// Week titles are shown in capitals (ASCII letters; other bytes pass through unchanged), and
// names on one line where the label keeps them so.
#pragma once

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "frame/ui/layout/OneLineText.h"

namespace game {

inline std::string UpperText(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return out;
}

/// Sets a label's text through its OneLineText when it has one.
inline void SetLabel(engine::ui::Text& label, std::string text) {
  if (auto* line = label.gameObject().GetComponent<OneLineText>()) line->SetText(std::move(text));
  else label.SetText(std::move(text));
}

}  // namespace game
