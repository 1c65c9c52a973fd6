// Text: a label drawn with the UI fonts (DejaVu Sans). Settings: fontSize (canvas units),
// fontStyle, colour, alignment (nine anchors), wrapping (horizontalOverflow Wrap breaks lines
// at the rectangle's width; Overflow never breaks), best fit (the largest size from
// resizeTextMaxSize down to resizeTextMinSize whose lines fit the rectangle), an outline and
// rich-text tags (RichText.h). Text that does not fit vertically still draws (masks clip).
//
// The rendered lines are kept in one texture and rebuilt only when something that changes
// the pixels changes (text, size, wrap width, style, outline, or the colour when colour tags
// are present: plain text takes its colour, and colour tweens, from vertex colours).
// textureBuilds() counts the rebuilds. Main thread only.
#pragma once

#include <string>

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace engine::ui {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
enum class FontStyle { Normal, Bold };
enum class HorizontalWrapMode { Wrap, Overflow };

/// Horizontal (0, 0.5, 1) and vertical (0 top, 0.5, 1 bottom) fractions of an anchor.
Vec2 AnchorFractions(TextAnchor a);

class Text : public Graphic {
 public:
  int fontSize = 28;
  FontStyle fontStyle = FontStyle::Normal;
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  bool supportRichText = true;
  bool resizeTextForBestFit = false;
  int resizeTextMinSize = 10;
  int resizeTextMaxSize = 40;
  float lineSpacing = 1;
  /// Outline width in canvas units (0: none) and its colour.
  float outlineWidth = 0;
  Color outlineColor = Color::black();

  Text() { raycastTarget = false; }

  const std::string& text() const { return text_; }
  void SetText(std::string t) { text_ = std::move(t); }
  /// Sets `t` as the text and hands back the previous one in `t` (a caller that rewrites its
  /// text often keeps both buffers' room).
  void SwapText(std::string& t) { text_.swap(t); }

  void Draw(UiDrawContext& ctx) override;
  /// Unwrapped size of the text at fontSize, in canvas units.
  Vec2 preferredSize() const override;
  float preferredWidth() const { return preferredSize().x; }
  float preferredHeight() const { return preferredSize().y; }
  /// Size of the text wrapped at `wrapWidth` canvas units (unwrapped when <= 0).
  Vec2 preferredSizeWrapped(float wrapWidth) const;

  /// Width in pixels of `s` in this text's font at its current pixel size (one line, no tags).
  float MeasurePixels(const std::string& s) const;
  /// The size best fit chose at the last draw (fontSize without best fit).
  int bestFitSize() const { return shownSize_; }
  int textureBuilds() const { return builds_; }
  /// The lines of the last build (pixels).
  const TextBlock& block() const { return block_; }

 private:
  struct Key {
    std::string text;
    int pixelSize = 0;
    int outline = 0;
    int wrap = 0;
    int height = 0;
    bool bold = false, rich = false, bestFit = false;
    int minSize = 0, maxSize = 0;
    float lineSpacing = 1, alignX = 0;
    Color baked{}, outlineColor{};
    bool operator==(const Key&) const = default;
  };
  Key MakeKey(const Rect& screen, float scale) const;
  void Rebuild(const Key& key, float scale, RenderDevice* device);
  float scale() const;

  std::string text_;
  Key key_{};
  bool built_ = false;
  TexturePtr texture_;
  TextBlock block_;
  int shownSize_ = 0;
  int builds_ = 0;
};

}  // namespace engine::ui
