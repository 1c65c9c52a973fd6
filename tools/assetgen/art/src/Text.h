// Lettering with DejaVu Sans Bold through a FreeType face. A Font belongs to one thread.
#pragma once

#include <cairo.h>

#include <memory>
#include <string>

#include "Canvas.h"

namespace art {

class Font {
 public:
  // Opens the font file; ok() is false when it cannot be read (text is then skipped).
  explicit Font(const std::string& path);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;
  bool ok() const { return face_ != nullptr; }
  cairo_font_face_t* face() const { return face_; }

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  cairo_font_face_t* face_ = nullptr;
};

// The smallest lettering anywhere (pixels at the 1080 x 1920 reference).
constexpr double kMinTextSize = 24;

struct TextStyle {
  double size = 48;            // pixels (em height)
  std::string fill = "white";
  std::string outline = "ink";
  double outlineWidth = 8;     // total stroke width around the glyphs
  std::string shade;           // optional lower-band shade colour inside the glyphs
  bool dropShadow = true;      // ink copy offset to the bottom right
};

// Width of the text at a size.
double TextWidth(const Font& font, const std::string& text, double size);
// Draws text centred on (cx, baseline-centre cy) in the house style.
void DrawText(Painter& p, const Font& font, const std::string& text, double cx, double cy,
              const TextStyle& style);
// Shrinks the size so the text fits maxWidth (but not below kMinTextSize), then draws it.
void DrawTextFit(Painter& p, const Font& font, const std::string& text, double cx, double cy,
                 double maxWidth, TextStyle style);

}  // namespace art
