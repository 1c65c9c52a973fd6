// Text layout and rasterising: rich-text runs broken into lines (at spaces and newlines, a
// word wider than the line broken between letters), measured with SDL_ttf, then drawn into
// an RGBA image with an optional outline. Sizes here are pixels. Main thread only (fonts).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/RichText.h"

namespace engine::ui {

struct TextStyle {
  int pixelSize = 24;
  bool bold = false;  // the whole text bold (runs may add bold)
  int outline = 0;    // pixels around every glyph
  float lineSpacing = 1;
};

struct LaidPiece {
  std::string text;
  std::optional<Color> color;
  bool bold = false;
  float x = 0;
  float width = 0;
};

struct LaidLine {
  std::vector<LaidPiece> pieces;
  float width = 0;  // without trailing spaces
};

struct TextBlock {
  std::vector<LaidLine> lines;
  float width = 0;
  float height = 0;
  float lineHeight = 0;
};

/// Lines of `runs`; `wrapWidth` <= 0 breaks only at newlines. Empty when no font opens.
TextBlock LayoutText(FontLibrary& fonts, const std::vector<TextRun>& runs, const TextStyle& style, float wrapWidth);

/// The block drawn into an image (`alignX` 0 left, 0.5 centre, 1 right for each line), runs
/// without a colour in `baseColor`; `outline` pixels of margin on every side.
Image RenderTextBlock(FontLibrary& fonts, const TextBlock& block, const TextStyle& style, float alignX,
                      Color baseColor, Color outlineColor);

/// Number of code points in a UTF-8 string (bytes that do not start a sequence are skipped).
std::size_t Utf8Length(std::string_view s);
/// Byte offset of code point `index` (the size for an index past the end).
std::size_t Utf8Offset(std::string_view s, std::size_t index);

}  // namespace engine::ui
