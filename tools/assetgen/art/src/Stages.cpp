// Stages: each is a few parallax layers (sky, far, mid, floor, front) of 2560x1920, wide enough
// for a 16:9 window with room for the camera to pan (the 1080x1920 portrait screen shows the
// middle), plus stage.json with the layer order, parallax factors and where the three
// characters stand. The scenery is laid out around a 1440-wide core (kCore) in the middle;
// what fills the whole width (sky, skylines, floors, rows of trees or heads) spans all of it.
#include "Stages.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "CharacterSheet.h"
#include "Random.h"
#include "Text.h"

namespace art {
namespace {

// Being integers, they truncate in counts such as 90 * kW / 1440 = 160 and kW / 150 = 17.
constexpr int kW = 2560, kH = 1920;
constexpr double kCore = (kW - 1440) / 2.0;  // x of the 1440-wide core's left edge
constexpr double kFloorY = 1180;  // where the characters' feet are
// The characters' feet, either side of the stage's middle: close enough that both stand whole
// in a portrait window (the battle camera shows about 640 of the stage's pixels across) before
// the camera follows a singer, with the partner on the raised spot between and behind them.
constexpr double kOpponentX = kW / 2.0 - 170, kHeroX = kW / 2.0 + 170, kPartnerX = kW / 2.0, kPartnerY = 1040;
// The cast stands a little smaller than drawn so that two singers fit a portrait window side
// by side with room for their arms; the partner, further back, smaller again.
constexpr double kCharacterScale = 0.9;
// Comes to 0.765 and already contains kCharacterScale, so it is used alone and not multiplied by
// it again, both in StagePreview and as partnerScale in stage.json.
constexpr double kPartnerScale = 0.85 * kCharacterScale;

// The name is also the PNG's file name, and the name "front" makes a layer draw over the cast. The
// image belongs to the layer, so layers are moved into the vector.
struct Layer {
  std::string name;
  double parallax;
  Surface image;
};

// draw appends the stage's layers from back to front; their position in the vector decides the
// paint order. id names the output folder and the job.
struct StageDef {
  std::string id, name;
  void (*draw)(const JobContext&, std::vector<Layer>&);
};

// Captures by value because the shape is run after this function has returned and its parameters
// are gone.
Shape Rect(double x, double y, double w, double h) {
  return [=](cairo_t* c) { cairo_rectangle(c, x, y, w, h); };
}

Layer NewLayer(const std::string& name, double parallax) { return {name, parallax, MakeSurface(kW, kH)}; }

// Fills the canvas without gaps: the first colour reaches up to 0 and the last down to kH. Each
// band is one pixel taller than its step, and the next one paints over the extra row, which hides
// seams at fractional heights. The rooftop's five colours from 120 to 980 give steps of 172.
// colors must not be empty.
void SkyBands(Painter& p, const std::vector<std::string>& colors, double top, double bottom) {
  const double h = (bottom - top) / colors.size();
  p.Flat({Rect(0, 0, kW, top + 1)}, colors.front());
  for (size_t i = 0; i < colors.size(); ++i) p.Flat({Rect(0, top + i * h, kW, h + 1)}, colors[i]);
  p.Flat({Rect(0, bottom, kW, kH - bottom)}, colors.back());
}

// x and y are the centre of the left puff, not of the cloud: at scale s it spans x - 40s to x +
// 152s and rises 74s above y.
void Cloud(Painter& p, double x, double y, double s, const std::string& color) {
  p.Shaded({Circle(x, y, 40 * s), Circle(x + 50 * s, y - 22 * s, 52 * s), Circle(x + 110 * s, y, 42 * s),
            RoundRect(x - 40 * s, y - 10 * s, 190 * s, 50 * s, 25 * s)}, color);
}

// Every fifth star is yellow and every ninth gets a cross whose arms are three times its radius.
// Each star takes four numbers from rng, so a new count also changes whatever the caller draws
// from the same generator afterwards.
void Stars(Painter& p, Rng& rng, int n, double maxY) {
  for (int i = 0; i < n; ++i) {
    double x = rng.Range(0, kW), y = rng.Range(0, maxY), r = rng.Range(2, 5);
    p.Flat({Circle(x, y, r)}, i % 5 == 0 ? "yellow" : "white", rng.Range(0.5, 1));
    if (i % 9 == 0) {
      p.Line([&](cairo_t* c) {
        cairo_move_to(c, x - r * 3, y); cairo_line_to(c, x + r * 3, y);
        cairo_move_to(c, x, y - r * 3); cairo_line_to(c, x, y + r * 3);
      }, "white", 2.5, 0.9);
    }
  }
}

// A row of buildings between y = base - height and base.
void Skyline(Painter& p, Rng& rng, double base, double minH, double maxH, const std::string& color,
             const std::string& window, double windowChance, bool outline) {
  // The row starts 40 px left of the canvas and runs on past the right edge, so neither side ends
  // in a gap.
  double x = -40;
  while (x < kW + 40) {
    double w = rng.Range(90, 190), h = rng.Range(minH, maxH);
    // The wall goes 400 px below base, where the floor layer covers it, so the row has no visible
    // foot.
    std::vector<Shape> shapes = {Rect(x, base - h, w, h + 400)};
    if (rng.Next() < 0.3) shapes.push_back(Rect(x + w * 0.3, base - h - 40, w * 0.4, 41));
    if (outline) p.Shaded(shapes, color);
    else p.Flat(shapes, color);
    if (rng.Next() < 0.25) {
      double ax = x + w * 0.7;
      p.Line([&](cairo_t* c) { cairo_move_to(c, ax, base - h); cairo_line_to(c, ax, base - h - 60); }, color, 5);
      p.Flat({Circle(ax, base - h - 62, 6)}, "red");
    }
    // Every cell draws a random number, lit or not. The limits keep a 16 px window more than 10 px
    // from the right wall: a 90 px building has columns at x + 16 and x + 46, and the next at x +
    // 76 would pass x + 64.
    for (double wy = base - h + 24; wy < base - 20; wy += 38) {
      for (double wx = x + 16; wx < x + w - 26; wx += 30) {
        if (rng.Next() < windowChance) p.Flat({RoundRect(wx, wy, 16, 22, 3)}, window);
      }
    }
    x += w + rng.Range(-10, 16);
  }
}

// Cone sizes follow the width and their places in the cabinet follow the height: at 180 by 300 the
// woofer has radius 54 centred 198 px down, the tweeter radius 36 at 72.
void Speaker(Painter& p, double x, double y, double w, double h) {
  p.Shaded({RoundRect(x, y, w, h, 14)}, "navy");
  const double r1 = w * 0.3, r2 = w * 0.2;
  p.Outlined({Circle(x + w / 2, y + h * 0.66, r1)}, "ink");
  p.ShadedNoOutline({Circle(x + w / 2, y + h * 0.66, r1 * 0.75)}, "slate");
  p.Outlined({Circle(x + w / 2, y + h * 0.66, r1 * 0.3)}, "steel");
  p.Outlined({Circle(x + w / 2, y + h * 0.24, r2)}, "ink");
  p.ShadedNoOutline({Circle(x + w / 2, y + h * 0.24, r2 * 0.7)}, "slate");
}

void StringLights(Painter& p, double y, double sag, const std::vector<std::string>& colors) {
  p.Line([&](cairo_t* c) {
    cairo_move_to(c, 0, y);
    cairo_curve_to(c, kW * 0.3, y + sag, kW * 0.7, y + sag, kW, y);
  }, "ink", 5);
  for (int i = 1; i < 18; ++i) {
    // Bulbs sit on the same Bezier curve as the wire, so its control points are repeated here and
    // both must change together. The ends are left out, giving 17 bulbs. At t = 0.5 the wire has
    // dropped by 0.75 * sag, so y 140 with sag 140 gives 245.
    double t = i / 18.0, u = 1 - t;
    // point on the cubic
    double bx = 3 * u * t * t * kW * 0.7 + 3 * u * u * t * kW * 0.3 + t * t * t * kW;
    double by = u * u * u * y + 3 * u * u * t * (y + sag) + 3 * u * t * t * (y + sag) + t * t * t * y;
    const std::string& col = colors[i % colors.size()];
    p.Flat({Circle(bx, by + 18, 22)}, col, 0.35);
    p.SetOutline(4);
    p.Outlined({Ellipse(bx, by + 16, 9, 13)}, col);
    p.Flat({Circle(bx - 3, by + 12, 3)}, "white");
  }
}

// The fixed seed repeats the same scenery on a rerun. Both skylines share rng, so the far row's
// arguments also decide how the mid row turns out. Every block's Painter ends before its layer is
// moved into the list.
void DrawRooftop(const JobContext& ctx, std::vector<Layer>& layers) {
  Rng rng(11);
  Layer sky = NewLayer("sky", 0.05), far = NewLayer("far", 0.2), mid = NewLayer("mid", 0.45),
        floor = NewLayer("floor", 1.0), front = NewLayer("front", 1.25);
  {
    Painter p(sky.image.get(), ctx.palette);
    SkyBands(p, {"violet", "purple", "pink", "orange", "yellow"}, 120, 980);
    const double sunX = kCore + 1440 * 0.62;
    p.Flat({Circle(sunX, 860, 230)}, "yellow");
    p.Flat({Circle(sunX, 860, 190)}, "cream");
    for (int i = 0; i < 4; ++i) p.Flat({Rect(sunX - 240, 800 + i * 42, 480, 10 + i * 3)}, "yellow");
    p.SetOutline(5);
    Cloud(p, kCore + 160, 420, 1.3, "pink");
    Cloud(p, kCore + 980, 300, 1.0, "pink");
    Cloud(p, kCore + 600, 560, 0.8, "cream");
    Cloud(p, kCore + 1200, 640, 1.1, "cream");
    Cloud(p, 140, 520, 1.2, "cream");
    Cloud(p, kW - 300, 380, 1.15, "pink");
    Cloud(p, kW - 520, 700, 0.8, "cream");
  }
  {
    Painter p(far.image.get(), ctx.palette);
    Skyline(p, rng, 1000, 120, 330, "purple", "pink", 0.25, false);
  }
  {
    Painter p(mid.image.get(), ctx.palette);
    p.SetOutline(5);
    Skyline(p, rng, 1080, 160, 420, "violet", "yellow", 0.35, true);
  }
  {
    Painter p(floor.image.get(), ctx.palette);
    p.SetOutline(6);
    // water tank and vents behind the stage
    for (double tx : {kCore + 90, 260.0}) {
      p.Shaded({RoundRect(tx, 820, 220, 200, 30)}, "brown");
      p.Shaded({Polygon({{tx - 20, 830}, {tx + 110, 740}, {tx + 240, 830}})}, "crimson");
      // The legs run to 1110, past the roof's edge at 1100; the roof is painted later and covers
      // their ends.
      for (int i = 0; i < 3; ++i) p.Line([&](cairo_t* c) { cairo_move_to(c, tx + 20 + i * 90, 1020); cairo_line_to(c, tx + 20 + i * 90, 1110); }, "ink", 10);
    }
    for (double vx : {kCore + 1160, kW - 360.0}) {
      p.Shaded({RoundRect(vx, 960, 200, 120, 16)}, "steel");
      for (int i = 0; i < 4; ++i) p.Flat({RoundRect(vx + 20, 980 + i * 24, 160, 10, 4)}, "slate");
    }
    // the roof
    p.Shaded({Rect(-20, 1100, kW + 40, kH - 1100 + 20)}, "slate");
    p.Flat({Rect(0, 1100, kW, 26)}, "steel");
    for (int r = 0; r < 10; ++r) {
      // Gaps grow by 8 px a line (84, 92, 100), which makes the roof seem to come towards the
      // viewer; the last two of the ten lines fall below the canvas.
      double y = 1160 + r * 80 + r * r * 4;
      p.Line([&](cairo_t* c) { cairo_move_to(c, 0, y); cairo_line_to(c, kW, y); }, "navy", 4, 0.6);
    }
    for (int i = -14; i <= 14; ++i) {
      p.Line([&](cairo_t* c) { cairo_move_to(c, kW / 2 + i * 70, 1126); cairo_line_to(c, kW / 2 + i * 260, kH); }, "navy", 4, 0.6);
    }
    // a raised platform for the partner
    p.Shaded({RoundRect(kW / 2 - 160, 1040, 320, 70, 12)}, "navy");
    p.Flat({Rect(kW / 2 - 140, 1056, 280, 8)}, "purple");
  }
  {
    Painter p(front.image.get(), ctx.palette);
    p.SetOutline(6);
    StringLights(p, 140, 140, {"yellow", "pink", "mint", "sky"});
    Speaker(p, kCore - 30, 980, 180, 300);
    Speaker(p, kCore + 1440 - 150, 980, 180, 300);
  }
  layers.push_back(std::move(sky));
  layers.push_back(std::move(far));
  layers.push_back(std::move(mid));
  layers.push_back(std::move(floor));
  layers.push_back(std::move(front));
}

void DrawNeonStreet(const JobContext& ctx, std::vector<Layer>& layers) {
  Rng rng(23);
  Layer sky = NewLayer("sky", 0.05), far = NewLayer("far", 0.2), mid = NewLayer("mid", 0.5),
        floor = NewLayer("floor", 1.0), front = NewLayer("front", 1.25);
  Font font(ctx.fontPath);
  {
    Painter p(sky.image.get(), ctx.palette);
    SkyBands(p, {"ink", "navy", "violet"}, 200, 1000);
    // This gives 160 stars. They come from the same rng as the skylines below, so changing the
    // count rearranges the buildings.
    Stars(p, rng, 90 * kW / 1440, 800);
    p.Flat({Circle(kCore + 300, 330, 110)}, "cream");
    p.Flat({Circle(kCore + 340, 300, 100)}, "navy");  // a crescent
  }
  {
    Painter p(far.image.get(), ctx.palette);
    Skyline(p, rng, 1040, 260, 560, "violet", "purple", 0.4, false);
  }
  {
    Painter p(mid.image.get(), ctx.palette);
    p.SetOutline(5);
    Skyline(p, rng, 1110, 300, 520, "navy", "sky", 0.2, true);
    // neon signs with their own glow
    struct Sign { double x, y, w, h; const char* text; const char* color; };
    const Sign signs[] = {{kCore + 160, 700, 300, 110, "BEAT", "pink"}, {kCore + 900, 620, 380, 120, "ARCADE", "mint"},
                          {kCore + 560, 470, 300, 90, "24 HRS", "yellow"}, {120, 560, 340, 110, "NOODLES", "sky"},
                          {kW - 440, 520, 320, 110, "KARAOKE", "pink"}};
    for (const auto& s : signs) {
      // The glow is a faint box 18 px larger on every side, painted first so that the sign covers
      // its middle.
      p.Flat({RoundRect(s.x - 18, s.y - 18, s.w + 36, s.h + 36, 30)}, s.color, 0.22);
      p.Shaded({RoundRect(s.x, s.y, s.w, s.h, 20)}, "ink");
      p.Line([&](cairo_t* c) {
        cairo_new_sub_path(c);
        RoundRect(s.x + 10, s.y + 10, s.w - 20, s.h - 20, 14)(c);
      }, s.color, 6);
      TextStyle st;
      st.size = s.h * 0.5;
      st.fill = s.color;
      st.outline = "ink";
      st.outlineWidth = 6;
      st.dropShadow = false;
      DrawTextFit(p, font, s.text, s.x + s.w / 2, s.y + s.h / 2, s.w - 50, st);
    }
  }
  {
    Painter p(floor.image.get(), ctx.palette);
    p.SetOutline(6);
    p.Shaded({Rect(-20, 1100, kW + 40, 60)}, "steel");  // pavement kerb
    p.Shaded({Rect(-20, 1150, kW + 40, kH)}, "navy");
    for (int i = 0; i < kW / 150; ++i) {
      double x = 80 + i * 150;
      // The lower corners move away from the middle by half their distance from it, for
      // perspective: a mark at x 1280 keeps its left edge vertical, while one at 1880 slants out
      // to 2180.
      p.Flat({Polygon({{x, 1200}, {x + 80, 1200}, {x + 40 + (x + 40 - kW / 2) * 0.5 + 40, 1500}, {x + (x - kW / 2) * 0.5, 1500}})}, "white", 0.16);
    }
    // a street lamp on each side
    for (double x : {140.0, kCore + 140, kCore + 1300, kW - 140.0}) {
      p.Shaded({RoundRect(x - 10, 560, 20, 560, 8)}, "slate");
      p.Shaded({RoundRect(x - 50, 540, 100, 40, 16)}, "slate");
      p.Flat({Polygon({{x - 40, 580}, {x + 40, 580}, {x + 160, 1140}, {x - 160, 1140}})}, "yellow", 0.12);
      p.Outlined({Ellipse(x, 582, 30, 10)}, "yellow");
    }
  }
  {
    Painter p(front.image.get(), ctx.palette);
    p.SetOutline(6);
    for (double x : {kCore + 70, kCore + 1440 - 190, 200.0, kW - 320.0}) {
      p.Shaded({Polygon({{x, 1300}, {x + 120, 1300}, {x + 80, 1150}, {x + 40, 1150}})}, "orange");
      p.Flat({Polygon({{x + 22, 1230}, {x + 98, 1230}, {x + 90, 1205}, {x + 30, 1205}})}, "white");
      p.Shaded({RoundRect(x - 10, 1290, 140, 24, 6)}, "ink");
    }
  }
  layers.push_back(std::move(sky));
  layers.push_back(std::move(far));
  layers.push_back(std::move(mid));
  layers.push_back(std::move(floor));
  layers.push_back(std::move(front));
}

// Stacks three tiers from the widest at the bottom, 0.5h, 0.39h and 0.28h wide, each overlapping
// the next. The top corner lies 1.11h above base before rounding, so a tree of h 400 stands nearly
// 444 px tall.
void Pine(Painter& p, double x, double base, double h, const std::string& color, bool outline) {
  std::vector<Shape> tiers;
  for (int i = 0; i < 3; ++i) {
    double w = h * (0.5 - i * 0.11), top = base - h * (0.45 + i * 0.27), bottom = base - h * (0.12 + i * 0.26);
    tiers.push_back(RoundPolygon({{x, top - h * 0.12}, {x + w / 2, bottom}, {x - w / 2, bottom}}, 10));
  }
  tiers.push_back(Rect(x - h * 0.04, base - h * 0.14, h * 0.08, h * 0.14 + 4));
  if (outline) p.Shaded(tiers, color);
  else p.Flat(tiers, color);
}

void DrawPineCamp(const JobContext& ctx, std::vector<Layer>& layers) {
  Rng rng(37);
  Layer sky = NewLayer("sky", 0.05), far = NewLayer("far", 0.15), mid = NewLayer("mid", 0.45),
        floor = NewLayer("floor", 1.0), front = NewLayer("front", 1.3);
  {
    Painter p(sky.image.get(), ctx.palette);
    SkyBands(p, {"navy", "violet", "purple"}, 150, 1000);
    Stars(p, rng, 110 * kW / 1440, 900);
    p.Flat({Circle(kCore + 1050, 380, 190)}, "cream", 0.25);
    p.Outlined({Circle(kCore + 1050, 380, 140)}, "cream");
    for (auto [cx, cy, r] : {std::tuple{1000.0, 340.0, 26.0}, {1100.0, 420.0, 18.0}, {1080.0, 320.0, 12.0}})
      p.Flat({Circle(kCore + cx, cy, r)}, "peach", 0.6);
  }
  {
    Painter p(far.image.get(), ctx.palette);
    // the same ridge repeated across the width, each a little shifted in height
    for (int r = 0; r < 3; ++r) {
      // Each ridge is 1500 px wide and they repeat every 1400, so neighbours overlap by 100 at the
      // foot. The starts are -840, 560 and 1960; the middle ridge's peaks stand 50 px higher, and
      // the snow caps shift with dy to stay on them.
      const double ox = kCore - 1400 + r * 1400, dy = r == 1 ? 0 : 50;
      p.Flat({Polygon({{ox - 50, 1080}, {ox + 200, 700 + dy}, {ox + 420, 900}, {ox + 650, 620 + dy}, {ox + 900, 880},
                       {ox + 1150, 680 + dy}, {ox + 1450, 1080}})}, "violet");
      p.Flat({Polygon({{ox + 200, 700 + dy}, {ox + 260, 790 + dy}, {ox + 180, 780 + dy}})}, "steel");
      p.Flat({Polygon({{ox + 650, 620 + dy}, {ox + 720, 720 + dy}, {ox + 640, 700 + dy}, {ox + 590, 710 + dy}})}, "steel");
      p.Flat({Polygon({{ox + 1150, 680 + dy}, {ox + 1210, 760 + dy}, {ox + 1120, 750 + dy}})}, "steel");
    }
  }
  {
    Painter p(mid.image.get(), ctx.palette);
    p.SetOutline(5);
    // The + 1 adds a tree near the right edge (24 here, the last around x 2530). Bases at 1120 and
    // 1150 lie below the ground's edge at 1110, so the floor layer hides the feet of both rows.
    for (int i = 0; i < kW / 110 + 1; ++i) Pine(p, i * 110 + rng.Range(-30, 30), 1120, rng.Range(260, 420), "navy", false);
    for (int i = 0; i < kW / 170 + 1; ++i) Pine(p, i * 170 + rng.Range(-40, 40), 1150, rng.Range(340, 520), "green", true);
  }
  {
    Painter p(floor.image.get(), ctx.palette);
    p.SetOutline(6);
    p.Shaded({RoundPolygon({{-40, 1110}, {kW + 40, 1110}, {kW + 40, kH + 40}, {-40, kH + 40}}, 20)}, "green");
    p.Flat({Ellipse(kW / 2, 1260, 560, 130)}, "brown");
    p.Flat({Ellipse(kW / 2, 1255, 520, 110)}, "tan", 0.5);
    // tent behind the partner
    p.Shaded({RoundPolygon({{kW / 2 - 230, 1110}, {kW / 2, 820}, {kW / 2 + 230, 1110}}, 14)}, "orange");
    p.ShadedNoOutline({Polygon({{kW / 2 - 60, 1110}, {kW / 2, 960}, {kW / 2 + 60, 1110}})}, "plum");
    // campfire in front
    double fx = kW / 2, fy = 1320;
    p.Shaded({Capsule(fx - 90, fy + 20, fx + 90, fy - 10, 18), Capsule(fx - 90, fy - 10, fx + 90, fy + 20, 18)}, "brown");
    p.Flat({Ellipse(fx, fy - 50, 150, 110)}, "yellow", 0.18);
    p.Shaded({RoundPolygon({{fx - 60, fy}, {fx - 40, fy - 90}, {fx - 10, fy - 60}, {fx + 5, fy - 150}, {fx + 30, fy - 70}, {fx + 50, fy - 100}, {fx + 60, fy}}, 12)}, "orange");
    p.ShadedNoOutline({RoundPolygon({{fx - 30, fy}, {fx - 15, fy - 50}, {fx + 5, fy - 90}, {fx + 25, fy - 45}, {fx + 32, fy}}, 8)}, "yellow");
    for (int i = 0; i < 40 * kW / 1440; ++i) {
      double x = rng.Range(0, kW), y = rng.Range(1420, kH - 40);
      p.Line([&](cairo_t* c) {
        cairo_move_to(c, x - 14, y); cairo_line_to(c, x - 20, y - 26);
        cairo_move_to(c, x, y); cairo_line_to(c, x, y - 34);
        cairo_move_to(c, x + 14, y); cairo_line_to(c, x + 22, y - 24);
      }, "navy", 6, 0.5);
    }
    // logs to sit on
    for (double lx : {kCore + 120, 300.0}) {
      p.Shaded({Capsule(lx, 1150, lx + 260, 1150, 30)}, "brown");
      p.Outlined({Circle(lx, 1150, 26)}, "tan");
    }
    for (double rx : {kCore + 1440 - 120, kW - 300.0}) {
      p.Shaded({Capsule(rx - 260, 1150, rx, 1150, 30)}, "brown");
      p.Outlined({Circle(rx, 1150, 26)}, "tan");
    }
  }
  {
    Painter p(front.image.get(), ctx.palette);
    p.SetOutline(6);
    for (int i = 0; i < 30 * kW / 1440; ++i) {
      double x = rng.Range(0, kW), y = rng.Range(300, 1100);
      p.Flat({Circle(x, y, 14)}, "yellow", 0.25);
      p.Flat({Circle(x, y, 5)}, "yellow");
    }
    for (double bx : {kCore, 0.0})
      p.Shaded({Circle(bx - 20, 1300, 120), Circle(bx + 100, 1340, 90)}, "green");
    for (double bx : {kCore + 1440, double(kW)})
      p.Shaded({Circle(bx + 20, 1290, 130), Circle(bx - 110, 1350, 80)}, "green");
  }
  layers.push_back(std::move(sky));
  layers.push_back(std::move(far));
  layers.push_back(std::move(mid));
  layers.push_back(std::move(floor));
  layers.push_back(std::move(front));
}

// Has no far layer, so it hands over four layers instead of five; BuildStage goes by the vector's
// size and the layer names.
void DrawConcertHall(const JobContext& ctx, std::vector<Layer>& layers) {
  Rng rng(53);
  Layer sky = NewLayer("sky", 0.05), mid = NewLayer("mid", 0.4), floor = NewLayer("floor", 1.0),
        front = NewLayer("front", 1.3);
  {
    Painter p(sky.image.get(), ctx.palette);
    SkyBands(p, {"ink", "plum", "crimson"}, 100, 1100);
    // a huge screen with an equaliser
    p.SetOutline(8);
    p.Shaded({RoundRect(kCore + 220, 260, 1000, 560, 30)}, "ink");
    for (int i = 0; i < 16; ++i) {
      double h = 80 + 340 * std::fabs(std::sin(i * 0.7 + 0.3)) * rng.Range(0.6, 1);
      const char* col = i % 3 == 0 ? "pink" : i % 3 == 1 ? "sky" : "mint";
      p.Flat({RoundRect(kCore + 260 + i * 60, 780 - h, 44, h, 8)}, col);
    }
    // side screens with the hall's star
    for (double sx : {kCore - 420, kCore + 1440 + 80}) {
      p.Shaded({RoundRect(sx, 340, 340, 400, 26)}, "ink");
      p.Flat({RoundRect(sx + 24, 364, 292, 352, 16)}, "violet");
      std::vector<std::pair<double, double>> star;
      for (int i = 0; i < 10; ++i) {
        // Even points use radius 130 and odd ones 55, a tenth of a turn apart; starting at -pi/2
        // puts a tip straight up, as y grows downwards.
        const double a = -M_PI / 2 + i * M_PI / 5, r = i % 2 ? 55 : 130;
        star.push_back({sx + 170 + std::cos(a) * r, 540 + std::sin(a) * r});
      }
      p.Shaded({RoundPolygon(star, 8)}, "yellow");
    }
  }
  {
    Painter p(mid.image.get(), ctx.palette);
    // spotlight beams
    for (int i = 0; i < 5; ++i) {
      double x = kCore + 120 + i * 300;
      // The beams lean further left and get narrower with i: the first lands at x - 100 to x +
      // 240, the fifth at x - 340 to x - 240.
      p.Flat({Polygon({{x - 30, 0}, {x + 30, 0}, {x + 240 - i * 120, 1150}, {x - 100 - i * 60, 1150}})},
             i % 2 ? "pink" : "yellow", 0.16);
    }
    p.SetOutline(5);
    p.Shaded({Rect(-20, 40, kW + 40, 60)}, "slate");
    // The offset of two continues the row to the left of the core. Boxes 2 to 6 are centred on the
    // five beams (650 + 30 = 680 for the first) and are painted over them, so the light seems to
    // come out of the box.
    for (int i = 0; i < kW / 300 + 1; ++i) p.Shaded({RoundRect(kCore + 90 + (i - 2) * 300, 80, 60, 70, 12)}, "ink");
  }
  {
    Painter p(floor.image.get(), ctx.palette);
    p.SetOutline(6);
    p.Shaded({RoundRect(-40, 1100, kW + 80, 200, 20)}, "brown");
    p.Flat({Rect(0, 1110, kW, 16)}, "tan");
    p.Shaded({Rect(-20, 1290, kW + 40, kH)}, "ink");
    for (int i = 0; i < kW / 140 + 3; ++i) {  // light stripes on the dark floor
      // Starting at -200 makes up for the stripes' lean to the right, which would otherwise leave
      // the lower left corner bare.
      const double x = i * 140 - 200;
      p.Flat({Polygon({{x, 1300}, {x + 60, 1300}, {x + 260, kH}, {x + 140, kH}})}, "plum", 0.35);
    }
    Speaker(p, kCore + 30, 900, 200, 210);
    Speaker(p, kCore + 1440 - 230, 900, 200, 210);
    Speaker(p, 120, 820, 240, 290);
    Speaker(p, kW - 360, 820, 240, 290);
    // Its top at 1030 is 10 px over kPartnerY, so the partner's feet land on the riser and not on
    // its edge.
    p.Shaded({RoundRect(kW / 2 - 170, 1030, 340, 76, 14)}, "slate");
  }
  {
    Painter p(front.image.get(), ctx.palette);
    // the crowd's heads and hands, low enough to stay under the lanes' receptors
    for (int i = 0; i < kW / 85 + 1; ++i) {
      double x = i * 85 + rng.Range(-20, 20), y = 1590 + rng.Range(-20, 30);
      p.Flat({Circle(x, y, 55), Capsule(x + 30, y - 20, x + 60, y - 130, 14)}, "navy");
      p.Flat({Circle(x + 60, y - 135, 14)}, "navy");
    }
  }
  layers.push_back(std::move(sky));
  layers.push_back(std::move(mid));
  layers.push_back(std::move(floor));
  layers.push_back(std::move(front));
}

// The ids name folders and jobs, and Places in StageDressing.cpp repeats them, so a new or renamed
// stage needs the same change there. The list is built once, at the first call.
const std::vector<StageDef>& Stages() {
  static const std::vector<StageDef> stages = {
      {"default-map", "Rooftop at Dusk", DrawRooftop},
      {"neon-street", "Neon Street", DrawNeonStreet},
      {"pine-camp", "Pine Camp", DrawPineCamp},
      {"concert-hall", "Concert Hall", DrawConcertHall},
  };
  return stages;
}

// The stage as a player sees it: layers, the three characters and the lanes' area.
Surface StagePreview(const JobContext& ctx, const std::vector<Layer>& layers, bool cast = true,
                     double k = 0.5) {
  // The crop is the middle 1080 px of the 2560: at k = 0.5 the surface is 540 by 960 and the
  // layers shift by -370. Parallax is left out, as the view is centred.
  Surface s = MakeSurface(int(1080 * k), int(kH * k));
  const double ox = -(kW - 1080) / 2.0 * k;
  for (const auto& l : layers) {
    if (l.name == "front") continue;
    Blit(s.get(), l.image.get(), ox, 0, k);
  }
  Painter p(s.get(), ctx.palette);
  p.SetOutline(6);
  p.SetShadeOffset(10);
  const auto& cs = ctx.characters;
  if (cast) {
  Pose pose = IdleFrames()[2];
  // Brings a layer x onto the portrait screen before scaling: the hero's 1450 becomes 710, then
  // 355 at k = 0.5.
  const double sx = -(kW - 1080) / 2.0;  // layer x to screen x
  // The partner goes first so that the singers overlap it. A role with no character is left out of
  // the picture.
  if (auto* d = FirstOfRole(cs, "partner")) DrawCharacter(p, *d, pose, (kPartnerX + sx) * k, kPartnerY * k, k * kPartnerScale);
  if (auto* d = FirstOfRole(cs, "opponent")) DrawCharacter(p, *d, SingFrames(3)[1], (kOpponentX + sx) * k, kFloorY * k, k * kCharacterScale);
  if (auto* d = FirstOfRole(cs, "hero")) DrawCharacter(p, *d, SingFrames(0)[1], (kHeroX + sx) * k, kFloorY * k, k * kCharacterScale);
  }
  for (const auto& l : layers) {
    if (l.name == "front") Blit(s.get(), l.image.get(), ox, 0, k);
  }
  return s;
}

// Draws the layers, writes their PNGs, stage.json and the thumbnail, and sets *preview as the last
// step. A failure returns early, so the caller finds the preview still empty; files and records
// made until then remain.
void BuildStage(JobContext& ctx, const StageDef& def, Surface* preview) {
  std::vector<Layer> layers;
  def.draw(ctx, layers);
  const std::string dir = ctx.outDir + "/stages/" + def.id;
  if (!MakeDirs(dir)) {
    ctx.Fail("cannot create " + dir);
    return;
  }
  nlohmann::json jl = nlohmann::json::array();
  for (size_t i = 0; i < layers.size(); ++i) {
    const auto& l = layers[i];
    const std::string file = dir + "/" + l.name + ".png";
    if (cairo_surface_write_to_png(l.image.get(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
      ctx.Fail("cannot write " + file);
      return;
    }
    // Orders step by 10 and leave a range around 0 free for what stands on the stage: with five
    // layers sky is -100, far -90, mid -80, floor -70 and front 40. The file is named relative to
    // stage.json, while Record takes paths below outDir.
    jl.push_back({{"name", l.name}, {"file", l.name + ".png"}, {"parallax", l.parallax},
                  {"order", int(i) * 10 - (l.name == "front" ? 0 : 100)}});
    ctx.Record({"stage-layer", def.id + "/" + l.name, "stages/" + def.id + "/" + l.name + ".png", "", ""});
  }
  // Positions are in layer pixels from the top left with y down, not in the portrait screen's
  // pixels.
  nlohmann::json j = {{"id", def.id}, {"name", def.name}, {"size", {kW, kH}}, {"screen", {1080, 1920}},
                      {"pixelsPerUnit", 100}, {"layers", jl},
                      {"frontLayersDrawOverCharacters", {"front"}},
                      {"positions", {{"opponent", {kOpponentX, kFloorY}}, {"hero", {kHeroX, kFloorY}},
                                     {"partner", {kPartnerX, kPartnerY}}}},
                      {"partnerScale", kPartnerScale}, {"characterScale", kCharacterScale}};
  if (!WriteText(dir + "/stage.json", j.dump(2) + "\n")) {
    ctx.Fail("cannot write " + dir + "/stage.json");
    return;
  }
  // Uses the sky layer as the stage's image, so a draw function has to produce a layer of that
  // name.
  ctx.Record({"stage", def.id, "stages/" + def.id + "/sky.png", "", "stages/" + def.id + "/stage.json"});
  // the picker cell: the stage without its cast
  Surface thumb = StagePreview(ctx, layers, false, 0.25);
  if (cairo_surface_write_to_png(thumb.get(), (dir + "/thumb.png").c_str()) != CAIRO_STATUS_SUCCESS) {
    ctx.Fail("cannot write " + dir + "/thumb.png");
    return;
  }
  ctx.Record({"stage-thumb", def.id, "stages/" + def.id + "/thumb.png", "", ""});
  *preview = StagePreview(ctx, layers);
}

}  // namespace

std::vector<Job> StageJobs() {
  std::vector<Job> jobs;
  for (const auto& def : Stages()) {
    // def is captured by copy, so the job carries its own data when it is run later. The check on
    // preview skips a stage that failed.
    jobs.push_back({"stage:" + def.id, [def](JobContext& ctx) {
      Surface preview;
      BuildStage(ctx, def, &preview);
      if (preview) ctx.AddPreview({def.id, std::move(preview), 30, "Stages (default-map, concert-hall, neon-street, pine-camp) with the default cast"});
    }});
  }
  return jobs;
}

}  // namespace art
