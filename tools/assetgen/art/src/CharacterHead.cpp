// Heads: head shape, ears, hair or headgear by style, and the face for each expression.
#include <algorithm>
#include <cmath>

#include "Character.h"

namespace art {
namespace {

using Pts = std::vector<std::pair<double, double>>;

void Stroke(Painter& p, const std::string& color, double width,
            const std::function<void(cairo_t*)>& path) {
  p.Line(path, color, width);
}

// Draws one eye centred on (ex, ey), sized from R: at R = 100 the half-width is 19 and the
// half-height 25. Closed, Hurt and Squint are plain ink strokes that return early; the other
// states share the eyeball code below, and Half then gets a lid on top. side is -1 for the left
// eye and +1 for the right.
void DrawEye(Painter& p, const CharacterDesign& d, const Face& f, double ex, double ey, double R,
             int side) {
  const double rx = R * 0.19, ry = R * 0.25;
  switch (f.eyes) {
    case Eyes::Closed:
      Stroke(p, "ink", R * 0.075, [&](cairo_t* c) {
        // Cairo's y axis points down, so angles around 1.5 pi are the top of the circle and this
        // arc bows upwards like a smiling closed eye.
        cairo_arc(c, ex, ey + ry * 0.35, rx * 1.05, M_PI * 1.1, M_PI * 1.9);
      });
      return;
    case Eyes::Hurt:
      Stroke(p, "ink", R * 0.075, [&](cairo_t* c) {
        double s = side;  // ">" on the left eye, "<" on the right
        cairo_move_to(c, ex - s * rx, ey - ry * 0.7);
        cairo_line_to(c, ex + s * rx, ey);
        cairo_line_to(c, ex - s * rx, ey + ry * 0.7);
      });
      return;
    case Eyes::Squint:
      Stroke(p, "ink", R * 0.075, [&](cairo_t* c) {
        cairo_move_to(c, ex - rx, ey);
        cairo_line_to(c, ex + rx, ey);
      });
      return;
    default: break;
  }
  const double k = f.eyes == Eyes::Wide ? 1.15 : 1.0;
  // Wide overrides the narrow style, so a shocked character shows full round eyes whatever the
  // design says.
  const double squash = d.eyeStyle == "narrow" && f.eyes != Eyes::Wide ? 0.68 : 1.0;
  p.SetOutline(R * 0.045);
  if (d.eyeStyle == "lashes") {
    // The lashes fan from the top of the eye towards its outer side, as side flips the angle. They
    // go down before the eyeball, which then covers their roots.
    Stroke(p, "ink", R * 0.05, [&](cairo_t* c) {
      for (int i = 0; i < 2; ++i) {
        const double a = -M_PI / 2 + side * (0.55 + i * 0.35);
        cairo_move_to(c, ex + std::cos(a) * rx * k, ey + std::sin(a) * ry * k);
        cairo_line_to(c, ex + std::cos(a) * rx * k * 1.5, ey + std::sin(a) * ry * k * 1.35);
      }
    });
  }
  cairo_save(p.cr());
  // Shifting by ey * (1 - squash) before scaling keeps the eye's centre in place. With ey = 10 and
  // squash = 0.68 the shift is 3.2, and 10 * 0.68 + 3.2 is 10 again; without it the eye would
  // slide towards the head's centre.
  cairo_translate(p.cr(), 0, ey * (1 - squash));
  cairo_scale(p.cr(), 1, squash);
  p.Outlined({Ellipse(ex, ey, rx * k, ry * k)}, "white");
  const double px = ex + f.lookX * rx * 0.45, py = ey + f.lookY * ry * 0.4 + ry * 0.12;
  // Wide eyes get a smaller pupil inside a larger white, 0.55 against 1.15 of the base size, which
  // gives the startled stare.
  const double pr = f.eyes == Eyes::Wide ? 0.55 : 0.72;
  p.Flat({Ellipse(px, py, rx * pr, ry * pr)}, d.eyes);
  // A coloured iris needs a dark pupil at half its size; an ink iris is dark already.
  if (d.eyes != "ink") p.Flat({Ellipse(px, py, rx * pr * 0.5, ry * pr * 0.5)}, "ink");
  p.Flat({Circle(px - rx * 0.28, py - ry * 0.3, R * 0.045)}, "white");
  cairo_restore(p.cr());
  // The lid is painted after the restore, so the narrow squash does not touch it. It hides the eye
  // from above its top down to 0.15 ry over the centre, in skin colour, and the ink line covers
  // its lower edge.
  if (f.eyes == Eyes::Half) {  // heavy lid
    p.Flat({Polygon({{ex - rx * 1.3, ey - ry * 1.3}, {ex + rx * 1.3, ey - ry * 1.3},
                     {ex + rx * 1.3, ey - ry * 0.15}, {ex - rx * 1.3, ey - ry * 0.15}})},
           d.skin);
    Stroke(p, "ink", R * 0.07, [&](cairo_t* c) {
      cairo_move_to(c, ex - rx * 1.1, ey - ry * 0.12);
      cairo_line_to(c, ex + rx * 1.1, ey - ry * 0.12);
    });
  }
}

// Draws a brow as one straight stroke whose tilt carries the mood: yi is the height of the inner
// end and yo of the outer end, smaller being higher. Angry at R = 100 lowers the inner end by 14
// and raises the outer by 10, so the brows slope down to the nose; Worried tilts the other way.
void DrawBrow(Painter& p, const CharacterDesign& d, Brows b, double ex, double ey, double R,
              int side) {
  // side: -1 left eye, +1 right eye; "inner" end is towards the nose
  double y = ey - R * 0.36, outer = ex + side * R * 0.17, inner = ex - side * R * 0.13;
  double yi = y, yo = y;
  switch (b) {
    case Brows::Up: yi = yo = y - R * 0.08; yo += R * 0.03; break;
    case Brows::Angry: yi = y + R * 0.14; yo = y - R * 0.1; break;
    case Brows::Worried: yi = y - R * 0.13; yo = y + R * 0.05; break;
    default: break;
  }
  std::string col = d.hair == "robot" ? "ink" : p.palette().ShadeName(d.hairColor);
  if (d.hairColor == "ink" || d.hairColor == "navy") col = "ink";
  // The wide ink stroke goes first and the thinner hair-coloured one over it, leaving an ink rim
  // of about 0.03 R on each side. Ink and navy hair keep just the ink stroke.
  Stroke(p, "ink", R * 0.12, [&](cairo_t* c) {
    cairo_move_to(c, inner, yi);
    cairo_line_to(c, outer, yo);
  });
  if (col != "ink") {
    Stroke(p, col, R * 0.055, [&](cairo_t* c) {
      cairo_move_to(c, inner, yi);
      cairo_line_to(c, outer, yo);
    });
  }
}

// Draws the mouth around (mx, my). The cases in the switch draw their own shape and return; Open,
// Grin and Wide leave it and share the curved outline at the end, differing in width, height and
// teeth.
void DrawMouth(Painter& p, Mouth m, double mx, double my, double R) {
  const double w = R * 0.26;
  p.SetOutline(R * 0.045);
  switch (m) {
    case Mouth::Smile:
      // The smile is the bottom of a circle centred above my, and the frown below is the top of a
      // circle centred under it.
      Stroke(p, "ink", R * 0.07, [&](cairo_t* c) { cairo_arc(c, mx, my - w * 0.5, w * 0.9, 0.2 * M_PI, 0.8 * M_PI); });
      return;
    case Mouth::Frown:
      Stroke(p, "ink", R * 0.07, [&](cairo_t* c) { cairo_arc(c, mx, my + w * 0.75, w * 0.8, 1.22 * M_PI, 1.78 * M_PI); });
      return;
    case Mouth::Flat:
      Stroke(p, "ink", R * 0.07, [&](cairo_t* c) { cairo_move_to(c, mx - w * 0.6, my); cairo_line_to(c, mx + w * 0.6, my); });
      return;
    case Mouth::Oh:
      p.Outlined({Ellipse(mx, my + w * 0.2, w * 0.45, w * 0.62)}, "plum");
      p.Flat({Ellipse(mx, my + w * 0.52, w * 0.28, w * 0.2)}, "pink");
      return;
    case Mouth::Grimace: {
      p.Outlined({RoundRect(mx - w * 0.95, my - w * 0.3, w * 1.9, w * 0.75, w * 0.3)}, "white");
      Stroke(p, "ink", R * 0.035, [&](cairo_t* c) {
        cairo_move_to(c, mx - w * 0.9, my + w * 0.07);
        cairo_line_to(c, mx + w * 0.9, my + w * 0.07);
        for (int i = -1; i <= 1; ++i) {
          cairo_move_to(c, mx + i * w * 0.45, my - w * 0.28);
          cairo_line_to(c, mx + i * w * 0.45, my + w * 0.42);
        }
      });
      return;
    }
    default: break;
  }
  // open mouths: flat top edge, round bottom
  double ww = m == Mouth::Wide ? w * 1.15 : w;
  // At R = 100, w is 26, so Wide stands 32.5 high, Grin 18.2 and Open 24.7.
  double hh = m == Mouth::Wide ? w * 1.25 : m == Mouth::Grin ? w * 0.7 : w * 0.95;
  Shape shape = [=](cairo_t* c) {
    cairo_new_sub_path(c);
    cairo_move_to(c, mx - ww, my - hh * 0.25);
    cairo_curve_to(c, mx - ww * 0.5, my - hh * 0.38, mx + ww * 0.5, my - hh * 0.38, mx + ww, my - hh * 0.25);
    cairo_curve_to(c, mx + ww, my + hh * 0.7, mx - ww, my + hh * 0.7, mx - ww, my - hh * 0.25);
    cairo_close_path(c);
  };
  p.Outlined({shape}, "plum");
  cairo_save(p.cr());
  // cairo_clip takes the current path, so leftovers must be dropped before the mouth is traced
  // again. The clip can only shrink until the restore below lifts it; without that restore all
  // later drawing would be cut to the mouth.
  cairo_new_path(p.cr());
  shape(p.cr());
  cairo_clip(p.cr());
  // The tongue is deliberately larger than the room for it: its ellipse reaches 0.9 hh below my
  // while the lip curve ends near 0.46 hh, and the clip trims the rest. The teeth rely on the same
  // trimming at the top edge.
  p.Flat({Ellipse(mx, my + hh * 0.55, ww * 0.6, hh * 0.35)}, "pink");
  if (m == Mouth::Grin || m == Mouth::Wide) {
    p.Flat({RoundRect(mx - ww, my - hh * 0.5, ww * 2, hh * 0.38, 4)}, "white");
  }
  cairo_restore(p.cr());
}

// Draws a drop with its tip 0.22 R above y and its round end 0.1 R below. It serves for both sweat
// and tears, and R sets its size alone, so a caller may pass a smaller one.
void DrawSweat(Painter& p, double x, double y, double R) {
  p.SetOutline(R * 0.04);
  Shape drop = [=](cairo_t* c) {
    cairo_new_sub_path(c);
    cairo_move_to(c, x, y - R * 0.22);
    cairo_curve_to(c, x + R * 0.14, y - R * 0.02, x + R * 0.12, y + R * 0.1, x, y + R * 0.1);
    cairo_curve_to(c, x - R * 0.12, y + R * 0.1, x - R * 0.14, y - R * 0.02, x, y - R * 0.22);
    cairo_close_path(c);
  };
  p.Outlined({drop}, "sky");
  p.Flat({Circle(x - R * 0.03, y, R * 0.025)}, "white");
}

// Draws the face in head coordinates, with the origin at the head's centre and y pointing down.
// Later parts cover earlier ones, so blush comes first and the moustache follows the mouth. The
// helpers leave their own outline width set, and DrawHead puts it back afterwards.
void DrawHumanFace(Painter& p, const CharacterDesign& d, const Face& f, double R) {
  const double ey = R * 0.1, ex = R * 0.36;
  if (f.blush) {
    p.Flat({Ellipse(-R * 0.58, R * 0.42, R * 0.15, R * 0.09),
            Ellipse(R * 0.58, R * 0.42, R * 0.15, R * 0.09)}, "pink", 0.8);
  }
  if (d.shades) {
    // Shades replace the eyes altogether, so most eye states are invisible on such a character and
    // the brows and mouth must carry the expression.
    p.SetOutline(R * 0.04);
    p.Outlined({RoundRect(-ex - R * 0.27, ey - R * 0.2, R * 0.54, R * 0.36, R * 0.12),
                RoundRect(ex - R * 0.27, ey - R * 0.2, R * 0.54, R * 0.36, R * 0.12)}, "ink");
    p.Line([&](cairo_t* c) { cairo_move_to(c, -ex + R * 0.2, ey - R * 0.1); cairo_line_to(c, ex - R * 0.2, ey - R * 0.1); }, "ink", R * 0.08);
    for (int s : {-1, 1}) {
      p.Line([&](cairo_t* c) {
        cairo_move_to(c, s * ex - R * 0.14, ey - R * 0.02);
        cairo_line_to(c, s * ex - R * 0.02, ey - R * 0.12);
      }, "white", R * 0.05);
    }
    if (f.eyes == Eyes::Hurt || f.eyes == Eyes::Wide) {
      // shades slip down on a shock: eyes peek over them
      DrawEye(p, d, f, -ex, ey - R * 0.3, R * 0.6, -1);
      DrawEye(p, d, f, ex, ey - R * 0.3, R * 0.6, 1);
    }
  } else {
    DrawEye(p, d, f, -ex, ey, R, -1);
    DrawEye(p, d, f, ex, ey, R, 1);
  }
  DrawBrow(p, d, f.brows, -ex, ey, R, -1);
  DrawBrow(p, d, f.brows, ex, ey, R, 1);
  // The mouth slides slightly with the gaze, and the moustache below uses the same sideways shift
  // so that the two stay aligned.
  DrawMouth(p, f.mouth, f.lookX * R * 0.06, R * 0.52 + f.lookY * R * 0.04, R);
  if (d.mustache) {
    const double mx = f.lookX * R * 0.06, my = R * 0.36;
    p.SetOutline(R * 0.045);
    p.Shaded({RoundPolygon({{mx - R * 0.42, my + R * 0.1}, {mx - R * 0.2, my - R * 0.08}, {mx, my - R * 0.02},
                            {mx + R * 0.2, my - R * 0.08}, {mx + R * 0.42, my + R * 0.1}, {mx, my + R * 0.06}}, R * 0.05)},
             d.hairColor);
  }
  if (f.sweat) DrawSweat(p, R * 0.78, -R * 0.3, R);
  if (f.tear) DrawSweat(p, -ex, ey + R * 0.32, R * 0.8);
}

// The robot's counterpart to DrawHumanFace: it reads the same Face but shows it as lit blocks on a
// dark panel and a row of bars. There are no brow strokes or blush here; angry and worried brows
// are cut out of the eye blocks instead.
void DrawVisorFace(Painter& p, const CharacterDesign& d, const Face& f, double R) {
  p.SetOutline(R * 0.045);
  p.Outlined({RoundRect(-R * 0.82, -R * 0.28, R * 1.64, R * 0.62, R * 0.26)}, "navy");
  const double ey = R * 0.03 + f.lookY * R * 0.05, ox = f.lookX * R * 0.08;
  for (int s : {-1, 1}) {
    double ex = s * R * 0.38 + ox;
    switch (f.eyes) {
      case Eyes::Closed:
        p.Line([&](cairo_t* c) { cairo_arc(c, ex, ey + R * 0.08, R * 0.14, M_PI * 1.15, M_PI * 1.85); }, d.eyes, R * 0.08);
        break;
      case Eyes::Hurt:
        p.Line([&](cairo_t* c) {
          cairo_move_to(c, ex - R * 0.1, ey - R * 0.1); cairo_line_to(c, ex + R * 0.1, ey + R * 0.1);
          cairo_move_to(c, ex + R * 0.1, ey - R * 0.1); cairo_line_to(c, ex - R * 0.1, ey + R * 0.1);
        }, d.eyes, R * 0.08);
        break;
      default: {
        // Squint has no case of its own here and gets the same block height as Open, 0.2 R.
        double hh = f.eyes == Eyes::Half ? R * 0.08 : f.eyes == Eyes::Wide ? R * 0.26 : R * 0.2;
        double yy = f.brows == Brows::Angry ? -s * 0.0 : 0;
        p.Flat({RoundRect(ex - R * 0.15, ey - hh / 2 + yy, R * 0.3, hh, R * 0.06)}, d.eyes);
        // The glint is at least 2 units high, so it survives in a half-shut eye: at R = 50 the
        // block is 4 high and 35 percent of it would be just 1.4.
        p.Flat({RoundRect(ex - R * 0.1, ey - hh / 2 + R * 0.03, R * 0.08, std::max(2.0, hh * 0.35), 2)}, "white");
        if (f.brows == Brows::Angry) {  // the inner top corner cut away: a frown
          // The cut works by painting over the block, so its colour must match the navy panel
          // behind it.
          p.Flat({Polygon({{ex - R * 0.2, ey - R * 0.2}, {ex + R * 0.2, ey - R * 0.2},
                           {ex - s * R * 0.2, ey - R * 0.02}})}, "navy");
        } else if (f.brows == Brows::Worried) {  // the outer top corner cut away: a droop
          p.Flat({Polygon({{ex - R * 0.2, ey - R * 0.2}, {ex + R * 0.2, ey - R * 0.2},
                           {ex + s * R * 0.2, ey - R * 0.02}})}, "navy");
        }
        if (f.tear) p.Flat({RoundRect(ex - R * 0.03, ey + hh / 2, R * 0.06, R * 0.16, 2)}, "sky");
      }
    }
  }
  // speaker mouth: equaliser bars, taller when singing
  int bars = 5;
  // open scales the bars from 0.22 for a resting mouth up to 1 for Wide, so the tallest bar is
  // 0.26 R and stays inside the 0.34 R speaker box.
  double open = f.mouth == Mouth::Wide ? 1.0 : f.mouth == Mouth::Open || f.mouth == Mouth::Oh ? 0.75
              : f.mouth == Mouth::Grimace ? 0.4 : 0.22;
  p.Outlined({RoundRect(-R * 0.42, R * 0.46, R * 0.84, R * 0.34, R * 0.1)}, "ink");
  for (int i = 0; i < bars; ++i) {
    double x = -R * 0.34 + i * R * 0.16;
    // The sine varies the bars between 60 and 100 percent by index alone, so the pattern is the
    // same on every drawing. At R = 50 a resting mouth gives at most 2.86, and the minimum of 3
    // below turns it into a level row.
    double hgt = R * 0.26 * open * (0.6 + 0.4 * std::fabs(std::sin(i * 1.7 + 0.5)));
    std::string col = f.mouth == Mouth::Grimace || f.mouth == Mouth::Frown ? "red" : "mint";
    p.Flat({RoundRect(x, R * 0.63 - hgt / 2, R * 0.1, std::max(3.0, hgt), 2)}, col);
  }
  if (f.sweat) DrawSweat(p, R * 0.85, -R * 0.5, R);
}

// Hair and headgear behind the head.
void DrawBackHair(Painter& p, const CharacterDesign& d, double R) {
  const std::string& hc = d.hairColor;
  if (d.hair == "afro") {
    std::vector<Shape> cloud;
    // Twelve puffs sit 30 degrees apart on an oval ring, and the big circle added afterwards fills
    // the middle.
    for (int i = 0; i < 12; ++i) {
      double a = i * 2 * M_PI / 12 + 0.2;
      cloud.push_back(Circle(std::cos(a) * R * 1.12, -R * 0.32 + std::sin(a) * R * 0.98, R * 0.42));
    }
    cloud.push_back(Circle(0, -R * 0.32, R * 1.2));
    p.Shaded(cloud, hc);
  } else if (d.hair == "buns") {
    p.Shaded({Circle(-R * 0.82, -R * 0.78, R * 0.42), Circle(R * 0.82, -R * 0.78, R * 0.42)}, hc);
    p.Shaded({RoundPolygon({{-R * 1.08, -R * 0.3}, {R * 1.08, -R * 0.3}, {R * 1.12, R * 0.72},
                            {-R * 1.12, R * 0.72}}, R * 0.3)}, hc);
  } else if (d.hair == "hood") {
    p.Shaded({RoundPolygon({{-R * 1.25, R * 0.9}, {-R * 1.32, -R * 0.45}, {-R * 0.8, -R * 1.2},
                            {-R * 1.6, -R * 1.95}, {R * 0.1, -R * 1.35}, {R * 1.05, -R * 1.0},
                            {R * 1.3, -R * 0.2}, {R * 1.25, R * 0.9}}, R * 0.35)},
             hc);
  } else if (d.hair == "quiff") {
    p.Shaded({Ellipse(0, -R * 0.1, R * 1.06, R * 1.0)}, hc);
  } else if (d.hair == "robot") {
    // A thick ink line under a thinner slate one makes an outlined antenna with 4 units of ink on
    // each side. These widths are fixed and do not follow R.
    p.Line([&](cairo_t* c) { cairo_move_to(c, R * 0.2, -R * 0.9); cairo_line_to(c, R * 0.45, -R * 1.55); }, "ink", 14);
    p.Line([&](cairo_t* c) { cairo_move_to(c, R * 0.2, -R * 0.9); cairo_line_to(c, R * 0.45, -R * 1.55); }, "slate", 6);
    p.Shaded({Circle(R * 0.45, -R * 1.6, R * 0.17)}, d.accent);
    p.Highlight({Circle(R * 0.45, -R * 1.6, R * 0.17)});
  }
}

// Draws what lies over the face, after it is finished: fringes, the star clip and the hood's rim.
// The style names must match those in DrawBackHair, since a style such as buns or hood is split
// between both; an unknown name leaves the head bare.
void DrawFrontHair(Painter& p, const CharacterDesign& d, double R) {
  const std::string& hc = d.hairColor;
  if (d.hair == "quiff") {
    p.Shaded({RoundPolygon({{-R * 1.02, R * 0.05}, {-R * 0.98, -R * 0.7}, {-R * 0.45, -R * 1.2},
                            {-R * 0.05, -R * 1.62}, {R * 0.18, -R * 1.12}, {R * 0.95, -R * 1.72},
                            {R * 0.8, -R * 1.0}, {R * 1.38, -R * 0.82}, {R * 1.02, -R * 0.05},
                            {R * 0.82, -R * 0.42}, {R * 0.5, -R * 0.26}, {R * 0.3, -R * 0.52},
                            {-R * 0.05, -R * 0.3}, {-R * 0.3, -R * 0.55}, {-R * 0.62, -R * 0.3},
                            {-R * 0.85, -R * 0.36}}, R * 0.1)},
             hc);
    p.Highlight({Ellipse(-R * 0.35, -R * 0.95, R * 0.35, R * 0.16, -0.5)}, 0.5);
  } else if (d.hair == "buns") {
    p.Shaded({RoundPolygon({{-R * 1.02, R * 0.4}, {-R * 1.0, -R * 0.5}, {-R * 0.5, -R * 0.98},
                            {R * 0.5, -R * 0.98}, {R * 1.0, -R * 0.5}, {R * 1.02, R * 0.4},
                            {R * 0.82, -R * 0.25}, {R * 0.45, -R * 0.42}, {R * 0.15, -R * 0.3},
                            {-R * 0.2, -R * 0.45}, {-R * 0.55, -R * 0.32}, {-R * 0.85, -R * 0.22}},
                           R * 0.12)},
             hc);
    // star clip
    std::vector<std::pair<double, double>> star;
    // Ten points 36 degrees apart alternate between radius 0.24 R and 0.1 R, giving five spikes.
    // The first, at -90 degrees, points straight up and lands at (0.62 R, -0.86 R).
    for (int i = 0; i < 10; ++i) {
      double a = -M_PI / 2 + i * M_PI / 5, r = i % 2 ? R * 0.1 : R * 0.24;
      star.push_back({R * 0.62 + std::cos(a) * r, -R * 0.62 + std::sin(a) * r});
    }
    p.SetOutline(R * 0.04);
    p.Shaded({RoundPolygon(star, 2)}, d.accent);
  } else if (d.hair == "mohawk") {
    std::vector<std::pair<double, double>> m = {{-R * 0.3, -R * 0.55}};
    const double tips[5][2] = {{-0.42, -1.45}, {-0.12, -1.95}, {0.25, -2.05}, {0.62, -1.8}, {0.95, -1.3}};
    const double bases[4][2] = {{-0.2, -1.0}, {0.08, -1.15}, {0.42, -1.1}, {0.65, -0.95}};
    // Walks the crest from left to right, tip then valley. There is one valley fewer than tips,
    // hence the check on i; the two points after the loop close the shape along the scalp.
    for (int i = 0; i < 5; ++i) {
      m.push_back({R * tips[i][0], R * tips[i][1]});
      if (i < 4) m.push_back({R * bases[i][0], R * bases[i][1]});
    }
    m.push_back({R * 0.7, -R * 0.55});
    m.push_back({R * 0.2, -R * 0.8});
    p.Shaded({RoundPolygon(m, R * 0.06)}, hc);
    // a swept fringe over one eye
    p.Shaded({RoundPolygon({{-R * 0.55, -R * 0.75}, {R * 0.25, -R * 0.85}, {-R * 0.2, -R * 0.2},
                            {-R * 0.75, R * 0.05}, {-R * 0.7, -R * 0.35}}, R * 0.08)}, hc);
  } else if (d.hair == "flat") {
    // a flat-top with short sides
    p.Shaded({RoundPolygon({{-1.02 * R, 0.0 * R}, {-1.05 * R, -0.6 * R}, {-0.86 * R, -1.12 * R},
                            {0.86 * R, -1.12 * R}, {1.05 * R, -0.6 * R}, {1.02 * R, 0.0 * R},
                            {0.86 * R, -0.36 * R}, {0.3 * R, -0.5 * R}, {-0.3 * R, -0.46 * R},
                            {-0.86 * R, -0.36 * R}}, R * 0.12)}, hc);
    // grey temples: the coach is not young
    p.ShadedNoOutline({RoundRect(-1.0 * R, -0.6 * R, 0.18 * R, 0.52 * R, 0.08 * R),
                       RoundRect(0.82 * R, -0.6 * R, 0.18 * R, 0.52 * R, 0.08 * R)}, "steel");
  } else if (d.hair == "afro") {
    std::vector<Shape> fringe;
    // Seven overlapping puffs, 0.28 R apart with radius 0.22 R. Each step from the middle sits
    // 0.06 R lower, so the row bends round the forehead and the outermost are at -0.54 R.
    for (int i = -3; i <= 3; ++i) fringe.push_back(Circle(i * R * 0.28, -R * 0.72 + std::fabs(i) * R * 0.06, R * 0.22));
    p.Shaded(fringe, hc);
  } else if (d.hair == "hood") {
    // hood rim around the face and a few strands of hair
    p.Shaded({RoundPolygon({{-R * 0.9, -R * 0.55}, {-R * 0.1, -R * 0.95}, {R * 0.75, -R * 0.6},
                            {R * 0.35, -R * 0.3}, {-R * 0.05, -R * 0.52}, {-R * 0.45, -R * 0.25}}, R * 0.1)},
             d.accent);
    // The arc runs over the top of the head and ends a little below its centre on both sides. The
    // second, narrower pass leaves 0.07 R of ink along each edge.
    p.Line([&](cairo_t* c) {
      cairo_arc(c, 0, R * 0.05, R * 1.12, M_PI * 0.93, M_PI * 2.07);
    }, "ink", R * 0.3);
    p.Line([&](cairo_t* c) {
      cairo_arc(c, 0, R * 0.05, R * 1.12, M_PI * 0.93, M_PI * 2.07);
    }, p.palette().ShadeName(hc), R * 0.16);
  }
}

}  // namespace

// Draws a whole head at (cx, cy) from back to front: back hair, ears, skull, face, front hair. The
// order does the hiding, so moving a step changes what covers what. Face and hair are placed by
// headR alone; headRy only stretches the skull, so headR 100 with headRy 1.1 is 110 tall from
// centre to top.
void DrawHead(Painter& p, const CharacterDesign& d, const Face& face, double cx, double cy,
              double scale, double tiltDeg) {
  cairo_t* c = p.cr();
  // cairo_save does not cover the Painter's own outline and shade settings, so they are kept here
  // and put back by hand at the end.
  const double savedOutline = p.outline(), savedShade = p.shadeOffset();
  cairo_save(c);
  // Cairo applies the last transform first: points are scaled, then tilted about the head's
  // centre, then moved to (cx, cy). Everything drawn until the restore can therefore treat the
  // centre as the origin.
  cairo_translate(c, cx, cy);
  cairo_rotate(c, tiltDeg * M_PI / 180);
  cairo_scale(c, scale, scale);
  const double R = d.headR, Ry = d.headR * d.headRy;
  p.SetOutline(savedOutline);
  DrawBackHair(p, d, R);
  p.SetOutline(savedOutline);
  // Robots have no ears and a hood hides them. The others get ears before the skull, which covers
  // their inner halves.
  if (d.hair != "robot" && d.hair != "hood") {
    p.Shaded({Circle(-R * 0.97, R * 0.12, R * 0.2), Circle(R * 0.97, R * 0.12, R * 0.2)}, d.skin);
  }
  // Skull shape and face type are separate settings: head picks box or oval, while hair decides
  // below between visor and human face.
  if (d.head == "box") {
    p.Shaded({RoundRect(-R, -Ry, 2 * R, 2 * Ry, R * 0.38)}, d.skin);
    p.Outlined({Circle(-R, 0, R * 0.16), Circle(R, 0, R * 0.16)}, d.accent);
  } else {
    p.Shaded({Ellipse(0, 0, R, Ry)}, d.skin);
  }
  if (d.hair == "robot") {
    DrawVisorFace(p, d, face, R);
  } else {
    DrawHumanFace(p, d, face, R);
  }
  // The face code leaves its thinner outline behind, and the front hair would inherit it without
  // this reset.
  p.SetOutline(savedOutline);
  DrawFrontHair(p, d, R);
  cairo_restore(c);
  p.SetOutline(savedOutline);
  p.SetShadeOffset(savedShade);
}

}  // namespace art
