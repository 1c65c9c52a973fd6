/*
 * Wraps a FreeType face as a cairo font and draws centred, outlined lettering with it. DrawTextFit
 * measures with TextWidth, reduces its own copy of the style, and hands over to DrawText, which
 * builds the glyph path anew for each layer. Both measuring and drawing set the font through
 * SetFont, so their widths agree. A font that failed to open measures 0 and draws nothing.
 */
#include "Text.h"

#include <algorithm>
#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

namespace art {

struct Font::Impl {
  FT_Library lib = nullptr;
  FT_Face face = nullptr;
};

Font::Font(const std::string& path) : impl_(std::make_unique<Impl>()) {
  if (FT_Init_FreeType(&impl_->lib) != 0) return;
  // On failure face_ stays null, which is what ok() tests; the library handle stays in impl_ for
  // the destructor.
  if (FT_New_Face(impl_->lib, path.c_str(), 0, &impl_->face) != 0) {
    impl_->face = nullptr;
    return;
  }
  face_ = cairo_ft_font_face_create_for_ft_face(impl_->face, 0);
}

Font::~Font() {
  if (face_) cairo_font_face_destroy(face_);
  if (impl_->face) FT_Done_Face(impl_->face);
  if (impl_->lib) FT_Done_FreeType(impl_->lib);
}

namespace {

void SetFont(cairo_t* c, const Font& font, double size) {
  cairo_set_font_face(c, font.face());
  cairo_set_font_size(c, size);
  cairo_font_options_t* opt = cairo_font_options_create();
  // Without hinting, glyph widths grow in proportion to the size, which the scaling in DrawTextFit
  // relies on.
  cairo_font_options_set_hint_style(opt, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(opt, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(c, opt);
  cairo_font_options_destroy(opt);
}

}  // namespace

double TextWidth(const Font& font, const std::string& text, double size) {
  if (!font.ok()) return 0;
  Surface s = MakeSurface(1, 1);
  cairo_t* c = cairo_create(s.get());
  SetFont(c, font, size);
  cairo_text_extents_t e;
  cairo_text_extents(c, text.c_str(), &e);
  cairo_destroy(c);
  return e.x_advance;
}

void DrawText(Painter& p, const Font& font, const std::string& text, double cx, double cy,
              const TextStyle& style) {
  if (!font.ok()) return;
  cairo_t* c = p.cr();
  cairo_save(c);
  SetFont(c, font, style.size);
  cairo_text_extents_t e;
  cairo_text_extents(c, text.c_str(), &e);
  double x = cx - e.x_advance / 2;
  // Centres the ink, not the baseline: with y_bearing -36, height 36 and cy 100 the baseline lands
  // at 118 and the ink spans 82 to 118.
  double y = cy - (e.y_bearing + e.height / 2);
  auto path = [&](double dx, double dy) {
    cairo_new_path(c);
    cairo_move_to(c, x + dx, y + dy);
    cairo_text_path(c, text.c_str());
  };
  cairo_set_line_join(c, CAIRO_LINE_JOIN_ROUND);
  if (style.dropShadow) {
    double d = style.size * 0.06;
    path(d, d);
    p.SetColor(style.outline);
    cairo_set_line_width(c, style.outlineWidth);
    cairo_stroke_preserve(c);
    cairo_fill(c);
  }
  path(0, 0);
  p.SetColor(style.outline);
  cairo_set_line_width(c, style.outlineWidth);
  cairo_stroke(c);
  // The stroke consumed the path. Filling last covers the inner half of the stroke, so a width of
  // 8 shows as 4 pixels outside the glyphs.
  path(0, 0);
  p.SetColor(style.fill);
  cairo_fill(c);
  if (!style.shade.empty()) {
    // the lower part of the glyphs in the shade colour: one step, light from above
    cairo_save(c);
    path(0, 0);
    cairo_clip(c);
    p.SetColor(style.shade);
    // For ink 50 high the band starts 29 below its top; the clip keeps it inside the glyphs.
    cairo_rectangle(c, x - 10, y + e.y_bearing + e.height * 0.58, e.x_advance + 20, e.height);
    cairo_fill(c);
    cairo_restore(c);
  }
  cairo_new_path(c);
  cairo_restore(c);
}

void DrawTextFit(Painter& p, const Font& font, const std::string& text, double cx, double cy,
                 double maxWidth, TextStyle style) {
  double w = TextWidth(font, text, style.size);
  if (w > maxWidth && w > 0) {
    // never below the smallest readable size at the 1080 x 1920 reference
    double k = std::max(maxWidth / w, kMinTextSize / style.size);
    style.size *= k;
    style.outlineWidth = std::max(4.0, style.outlineWidth * k);
  }
  DrawText(p, font, text, cx, cy, style);
}

}  // namespace art
