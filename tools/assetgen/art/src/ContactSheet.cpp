#include "ContactSheet.h"

#include <algorithm>

#include "Text.h"

namespace art {

bool WriteContactSheet(JobContext& ctx, const std::string& path) {
  std::sort(ctx.previews.begin(), ctx.previews.end(), [](const Preview& a, const Preview& b) {
    return std::tie(a.order, a.title) < std::tie(b.order, b.title);
  });
  const int width = 2400, margin = 30, titleH = 64;
  const double maxW = width - 2 * margin, maxH = 1500;
  std::vector<double> scales;
  int height = margin;
  for (const auto& p : ctx.previews) {
    double k = std::min({1.0, maxW / Width(p.image), maxH / Height(p.image)});
    scales.push_back(k);
    height += titleH + int(Height(p.image) * k) + margin;
  }
  height = std::min(height, 32000);
  Surface sheet = MakeSurface(width, height);
  Painter painter(sheet.get(), ctx.palette);
  painter.Flat({[&](cairo_t* c) { cairo_rectangle(c, 0, 0, width, height); }}, "slate");
  Font font(ctx.fontPath);
  int y = margin;
  for (size_t i = 0; i < ctx.previews.size(); ++i) {
    const auto& p = ctx.previews[i];
    const double w = Width(p.image) * scales[i], h = Height(p.image) * scales[i];
    if (y + titleH + h > height) break;
    painter.Flat({RoundRect(margin, y, width - 2 * margin, titleH - 10, 14)}, "navy");
    TextStyle st;
    st.size = 34;
    st.outlineWidth = 6;
    DrawText(painter, font, p.title, width / 2.0, y + (titleH - 10) / 2.0, st);
    y += titleH;
    painter.Flat({RoundRect(margin, y, w, h, 8)}, "violet", 0.55);
    Blit(sheet.get(), p.image.get(), margin, y, scales[i]);
    y += int(h) + margin;
  }
  return cairo_surface_write_to_png(sheet.get(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace art
