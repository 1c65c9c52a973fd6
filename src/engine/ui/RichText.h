// Rich text: `<color=#RRGGBB>`, `<color=#RRGGBBAA>` (and a few colour names: red, green,
// blue, yellow, white, black, orange, grey) with `</color>`, and `<b>` ... `</b>`, nested.
// A tag that is malformed, never closed, or closed out of turn is shown as plain text, so a
// stray "<" in a song name prints as it is. Pure functions; any thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine::ui {

struct TextRun {
  std::string text;
  std::optional<Color> color;  // none: the text component's colour
  bool bold = false;
  bool operator==(const TextRun&) const = default;
};

/// Runs of `source` with the tags applied; adjacent runs of one style are merged.
std::vector<TextRun> ParseRichText(std::string_view source);
/// One run of the whole text, tags and all.
std::vector<TextRun> PlainRuns(std::string_view source);
/// "#RRGGBB", "#RRGGBBAA" or a colour name; none otherwise.
std::optional<Color> ParseTagColor(std::string_view value);

}  // namespace engine::ui
