/*
 * Builds closed paths as callbacks and paints lists of them in layers on a cairo surface. A Shape
 * holds copies of its numbers and adds its outline to whatever context it is given, so the same
 * list can be stroked, filled, measured and filled again at an offset. Painter relies on this: it
 * strokes ink first, covers the inner half with fills, and builds shade and highlight from shifted
 * copies inside a clipped group. The palette is held by reference and must outlive the Painter.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>

namespace art {

Surface MakeSurface(int width, int height) {
  return Surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
}

int Width(const Surface& s) { return cairo_image_surface_get_width(s.get()); }
int Height(const Surface& s) { return cairo_image_surface_get_height(s.get()); }

Shape Circle(double x, double y, double r) {
  return [=](cairo_t* c) {
    cairo_new_sub_path(c);
    cairo_arc(c, x, y, r, 0, 2 * M_PI);
    cairo_close_path(c);
  };
}

Shape Ellipse(double x, double y, double rx, double ry, double angle) {
  return [=](cairo_t* c) {
    cairo_save(c);
    // The unit circle is added under a temporary transform. The path keeps its points after the
    // restore, so a later stroke has an even width instead of a squashed one.
    cairo_translate(c, x, y);
    cairo_rotate(c, angle);
    cairo_scale(c, rx, ry);
    cairo_new_sub_path(c);
    cairo_arc(c, 0, 0, 1, 0, 2 * M_PI);
    cairo_close_path(c);
    cairo_restore(c);
  };
}

Shape RoundRect(double x, double y, double w, double h, double r) {
  return [=](cairo_t* c) {
    // The radius is capped at half the shorter side, so opposite corners meet but do not overlap.
    double rr = std::min(r, std::min(w, h) / 2);
    cairo_new_sub_path(c);
    cairo_arc(c, x + w - rr, y + rr, rr, -M_PI / 2, 0);
    cairo_arc(c, x + w - rr, y + h - rr, rr, 0, M_PI / 2);
    cairo_arc(c, x + rr, y + h - rr, rr, M_PI / 2, M_PI);
    cairo_arc(c, x + rr, y + rr, rr, M_PI, 1.5 * M_PI);
    cairo_close_path(c);
  };
}

Shape Capsule(double x0, double y0, double x1, double y1, double r) {
  return [=](cairo_t* c) {
    // Each end gets a half circle facing away from the other, and cairo joins the arcs with the
    // straight sides. When both ends coincide, atan2 gives 0 and the result is a full circle.
    double a = std::atan2(y1 - y0, x1 - x0);
    cairo_new_sub_path(c);
    cairo_arc(c, x1, y1, r, a - M_PI / 2, a + M_PI / 2);
    cairo_arc(c, x0, y0, r, a + M_PI / 2, a + 1.5 * M_PI);
    cairo_close_path(c);
  };
}

Shape Polygon(std::vector<std::pair<double, double>> points) {
  return [pts = std::move(points)](cairo_t* c) {
    cairo_new_sub_path(c);
    for (const auto& [x, y] : pts) cairo_line_to(c, x, y);
    cairo_close_path(c);
  };
}

Shape RoundPolygon(std::vector<std::pair<double, double>> points, double r) {
  return [pts = std::move(points), r](cairo_t* c) {
    const size_t n = pts.size();
    cairo_new_sub_path(c);
    for (size_t i = 0; i < n; ++i) {
      auto [px, py] = pts[(i + n - 1) % n];
      auto [x, y] = pts[i];
      auto [nx, ny] = pts[(i + 1) % n];
      // a and b become unit vectors from the corner to its neighbours, so neighbouring points must
      // differ.
      double ax = px - x, ay = py - y, bx = nx - x, by = ny - y;
      double la = std::hypot(ax, ay), lb = std::hypot(bx, by);
      ax /= la; ay /= la; bx /= lb; by /= lb;
      double half = std::acos(std::clamp(ax * bx + ay * by, -1.0, 1.0)) / 2;
      // d is the distance from the corner to where the arc touches each edge, capped at half an
      // edge so that arcs at both ends cannot cross. The radius is then recomputed from d. A right
      // angle with r = 2 gives half = 45 degrees, d = 2 and rr = 2.
      double d = std::min({r / std::tan(half), la / 2, lb / 2});
      double rr = d * std::tan(half);
      double sx = x + ax * d, sy = y + ay * d, ex = x + bx * d, ey = y + by * d;
      // centre along the bisector
      double mx = ax + bx, my = ay + by, ml = std::hypot(mx, my);
      double cd = rr / std::sin(half);
      double cx = x + mx / ml * cd, cy = y + my / ml * cd;
      double a0 = std::atan2(sy - cy, sx - cx), a1 = std::atan2(ey - cy, ex - cx);
      // The sign tells which way the path turns here. A square listed clockwise on screen has
      // cross = -1 at its corners and needs increasing angles; a corner turning the other way
      // needs the negative arc.
      double cross = ax * by - ay * bx;
      cairo_line_to(c, sx, sy);
      if (cross < 0) cairo_arc(c, cx, cy, rr, a0, a1);
      else cairo_arc_negative(c, cx, cy, rr, a0, a1);
    }
    cairo_close_path(c);
  };
}

Painter::Painter(cairo_surface_t* target, const Palette& palette)
    : cr_(cairo_create(target)), palette_(palette) {
  cairo_set_line_join(cr(), CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr(), CAIRO_LINE_CAP_ROUND);
  cairo_set_fill_rule(cr(), CAIRO_FILL_RULE_WINDING);
  cairo_set_antialias(cr(), CAIRO_ANTIALIAS_GOOD);
}

void Painter::SetColor(const std::string& name, double alpha) {
  Rgb c = palette_[name];
  cairo_set_source_rgba(cr(), c.r, c.g, c.b, alpha);
}

// Clips to the shapes' bounding box (plus a margin) so that groups stay small.
void ClipToShapes(cairo_t* c, const std::vector<Shape>& shapes, double margin) {
  cairo_new_path(c);
  for (const auto& s : shapes) s(c);
  double x0, y0, x1, y1;
  // The extents cover all shapes together. The caller must have saved the context, since the clip
  // stays until its restore, and must clip before pushing a group for the group to be smaller.
  cairo_fill_extents(c, &x0, &y0, &x1, &y1);
  cairo_new_path(c);
  cairo_rectangle(c, x0 - margin, y0 - margin, x1 - x0 + 2 * margin, y1 - y0 + 2 * margin);
  cairo_clip(c);
}

void Painter::FillUnion(const std::vector<Shape>& shapes) {
  // Each shape is filled on its own so that opposite windings never cancel out.
  for (const auto& s : shapes) {
    cairo_new_path(cr());
    s(cr());
    cairo_fill(cr());
  }
}

void Painter::Shaded(const std::vector<Shape>& shapes, const std::string& color) {
  cairo_t* c = cr();
  SetColor("ink");
  // The stroke is centred on the edge and the fill hides its inner half, so twice the width leaves
  // outline_ visible. Every stroke comes before the first fill, which also hides the ink where
  // shapes overlap.
  cairo_set_line_width(c, outline_ * 2);
  for (const auto& s : shapes) {
    cairo_new_path(c);
    s(c);
    cairo_stroke(c);
  }
  ShadedNoOutline(shapes, color);
}

void Painter::ShadedNoOutline(const std::vector<Shape>& shapes, const std::string& color) {
  cairo_t* c = cr();
  cairo_save(c);
  ClipToShapes(c, shapes, 2);
  cairo_push_group(c);
  SetColor(palette_.ShadeName(color));
  FillUnion(shapes);
  // The lit copy, moved to the top left, only where the shade already is (ATOP).
  cairo_set_operator(c, CAIRO_OPERATOR_ATOP);
  SetColor(color);
  cairo_save(c);
  // With the default offset of 8 the lit copy moves 8 left and 6.4 up, leaving that much shade
  // along the right and bottom edges. The ATOP operator ends with the group.
  cairo_translate(c, -shadeOffset_, -shadeOffset_ * 0.8);
  FillUnion(shapes);
  cairo_restore(c);
  cairo_pop_group_to_source(c);
  cairo_paint(c);
  cairo_restore(c);
  cairo_new_path(c);
}

void Painter::Flat(const std::vector<Shape>& shapes, const std::string& color, double alpha) {
  SetColor(color, alpha);
  if (alpha >= 1) {
    FillUnion(shapes);
    return;
  }
  // Overlapping translucent fills would show darker seams, so the shapes are merged at full
  // opacity in a group and faded once.
  cairo_save(cr());
  ClipToShapes(cr(), shapes, 2);
  cairo_push_group(cr());
  SetColor(color);
  FillUnion(shapes);
  cairo_pop_group_to_source(cr());
  cairo_paint_with_alpha(cr(), alpha);
  cairo_restore(cr());
  cairo_new_path(cr());
}

void Painter::Outlined(const std::vector<Shape>& shapes, const std::string& color) {
  SetColor("ink");
  cairo_set_line_width(cr(), outline_ * 2);
  for (const auto& s : shapes) {
    cairo_new_path(cr());
    s(cr());
    cairo_stroke(cr());
  }
  Flat(shapes, color);
}

void Painter::Line(const std::function<void(cairo_t*)>& path, const std::string& color,
                   double width, double alpha) {
  cairo_new_path(cr());
  path(cr());
  SetColor(color, alpha);
  cairo_set_line_width(cr(), width);
  cairo_stroke(cr());
}

void Painter::Highlight(const std::vector<Shape>& shapes, double alpha) {
  cairo_t* c = cr();
  cairo_save(c);
  ClipToShapes(c, shapes, 2);
  cairo_push_group(c);
  SetColor("white");
  FillUnion(shapes);
  // DEST_OUT erases the white under a copy moved to the lower right (7.2 px by default), which
  // leaves a crescent along the top left.
  cairo_set_operator(c, CAIRO_OPERATOR_DEST_OUT);
  cairo_save(c);
  cairo_translate(c, shadeOffset_ * 0.9, shadeOffset_ * 0.9);
  cairo_set_source_rgba(c, 0, 0, 0, 1);
  FillUnion(shapes);
  cairo_restore(c);
  cairo_pop_group_to_source(c);
  cairo_paint_with_alpha(c, alpha);
  cairo_restore(c);
  cairo_new_path(c);
}

void Blit(cairo_surface_t* dst, cairo_surface_t* src, double x, double y, double scale) {
  cairo_t* c = cairo_create(dst);
  // Translating before scaling keeps x and y in the units of dst.
  cairo_translate(c, x, y);
  cairo_scale(c, scale, scale);
  cairo_set_source_surface(c, src, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(c), CAIRO_FILTER_GOOD);
  cairo_paint(c);
  cairo_destroy(c);
}

}  // namespace art
