/*
 * Gathers the previews left by the jobs into one PNG of titled rows. It sorts them, groups
 * neighbours that share a row text, measures and scales each row, then draws the rows from top to
 * bottom. The sheet's height must be known before its surface is made, hence separate passes for
 * measuring and drawing.
 */
#include "ContactSheet.h"

#include <algorithm>

#include "Text.h"

namespace art {
namespace {

struct Row {
  std::string title;
  std::vector<const Preview*> items;
  double scale = 1;
  int width = 0, height = 0;
};

}  // namespace

bool WriteContactSheet(JobContext& ctx, const std::string& path) {
  // Grouping below compares only with the last row, so equal row texts must be adjacent. Rows also
  // keep pointers into ctx.previews, so it must not change after this.
  std::sort(ctx.previews.begin(), ctx.previews.end(), [](const Preview& a, const Preview& b) {
    return std::tie(a.order, a.row, a.title) < std::tie(b.order, b.row, b.title);
  });
  const int width = 2400, margin = 30, gap = 20, titleH = 64;
  const double maxW = width - 2 * margin, maxH = 1500;
  std::vector<Row> rows;
  for (const auto& p : ctx.previews) {
    if (!p.row.empty() && !rows.empty() && rows.back().title == p.row) {
      rows.back().items.push_back(&p);
    } else {
      rows.push_back({p.row.empty() ? p.title : p.row, {&p}});
    }
  }
  int height = margin;
  for (auto& r : rows) {
    int w = 0, h = 0;
    for (const Preview* p : r.items) {
      w += Width(p->image) + (w ? gap : 0);
      h = std::max(h, Height(p->image));
    }
    // Shrinks but never enlarges: a 2500 px strip gets 2340 / 2500 = 0.936.
    r.scale = std::min({1.0, maxW / w, maxH / h});
    r.width = int(w * r.scale);
    r.height = int(h * r.scale);
    height += titleH + r.height + margin;
  }
  // Stays below cairo's image size limit; rows that no longer fit are left out by the break below.
  height = std::min(height, 32000);
  Surface sheet = MakeSurface(width, height);
  Painter painter(sheet.get(), ctx.palette);
  painter.Flat({[&](cairo_t* c) { cairo_rectangle(c, 0, 0, width, height); }}, "slate");
  Font font(ctx.fontPath);
  int y = margin;
  for (const auto& r : rows) {
    if (y + titleH + r.height > height) break;
    painter.Flat({RoundRect(margin, y, width - 2 * margin, titleH - 10, 14)}, "navy");
    TextStyle st;
    st.size = 34;
    st.outlineWidth = 6;
    DrawText(painter, font, r.title, width / 2.0, y + (titleH - 10) / 2.0, st);
    y += titleH;
    double x = margin;
    for (const Preview* p : r.items) {
      const double w = Width(p->image) * r.scale, h = Height(p->image) * r.scale;
      painter.Flat({RoundRect(x, y, w, h, 8)}, "violet", 0.55);
      Blit(sheet.get(), p->image.get(), x, y, r.scale);
      x += w + gap * r.scale;
    }
    y += r.height + margin;
  }
  return cairo_surface_write_to_png(sheet.get(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace art
