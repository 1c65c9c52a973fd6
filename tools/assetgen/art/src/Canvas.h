// Cairo surfaces and the house drawing style: bold ink outlines, flat colour with one shade
// step (light from the top left), rounded shapes. Everything here is single-threaded per
// Canvas; different Canvases may be drawn on different threads.
#pragma once

#include <cairo.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Palette.h"

namespace art {

struct SurfaceDeleter {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

struct ContextDeleter {
  void operator()(cairo_t* c) const { cairo_destroy(c); }
};
using Context = std::unique_ptr<cairo_t, ContextDeleter>;

// A new transparent ARGB image.
Surface MakeSurface(int width, int height);
int Width(const Surface& s);
int Height(const Surface& s);

// A path builder: adds one closed shape to the current path of cr.
using Shape = std::function<void(cairo_t*)>;

// Shapes (each adds a closed sub-path).
Shape Circle(double x, double y, double r);
Shape Ellipse(double x, double y, double rx, double ry, double angle = 0);
Shape RoundRect(double x, double y, double w, double h, double r);
Shape Capsule(double x0, double y0, double x1, double y1, double r);
Shape Polygon(std::vector<std::pair<double, double>> points);
// A polygon whose corners are rounded by radius r.
Shape RoundPolygon(std::vector<std::pair<double, double>> points, double r);

// Drawing in the house style on one context.
class Painter {
 public:
  Painter(cairo_surface_t* target, const Palette& palette);
  cairo_t* cr() const { return cr_.get(); }
  const Palette& palette() const { return palette_; }

  // Outline width in pixels for everything drawn until changed (default 6).
  void SetOutline(double width) { outline_ = width; }
  double outline() const { return outline_; }
  // Shade offset: how far the lit copy of a shape is moved to the top left (default 8).
  void SetShadeOffset(double d) { shadeOffset_ = d; }
  double shadeOffset() const { return shadeOffset_; }

  // A group of shapes drawn as one silhouette: ink outline around the union, fill `color`,
  // its shade step along the bottom-right edges.
  void Shaded(const std::vector<Shape>& shapes, const std::string& color);
  // The same without the outline (inner details).
  void ShadedNoOutline(const std::vector<Shape>& shapes, const std::string& color);
  // Flat fill without shade or outline.
  void Flat(const std::vector<Shape>& shapes, const std::string& color, double alpha = 1);
  // Flat fill with an ink outline and no shade (small parts: eyes, buttons).
  void Outlined(const std::vector<Shape>& shapes, const std::string& color);
  // A stroked line (open path given by the callback) in a colour, round caps.
  void Line(const std::function<void(cairo_t*)>& path, const std::string& color, double width,
            double alpha = 1);
  // A soft white top-left highlight inside the shapes (glossy parts).
  void Highlight(const std::vector<Shape>& shapes, double alpha = 0.55);

  void SetColor(const std::string& name, double alpha = 1);

 private:
  void FillUnion(const std::vector<Shape>& shapes);
  Context cr_;
  const Palette& palette_;
  double outline_ = 6;
  double shadeOffset_ = 8;
};

// Copies src into dst with its top-left corner at (x, y), scaled by `scale`.
void Blit(cairo_surface_t* dst, cairo_surface_t* src, double x, double y, double scale = 1);

}  // namespace art
