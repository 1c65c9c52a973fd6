#include "NoteSkins.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "Atlas.h"

namespace art {
namespace {

constexpr int kNote = 180, kTileW = 64, kTileH = 64, kSplash = 280;
const char* kLanes[4] = {"Left", "Down", "Up", "Right"};
const char* kLaneColors[4] = {"purple", "sky", "mint", "orange"};
// rotation of the "up" drawing for each lane
const double kLaneAngle[4] = {-M_PI / 2, M_PI, 0, M_PI / 2};

enum class Style { Arrow, Gem, Block };

// Whose notes a piece draws. The player's are solid lane colour; the opponent's are the same
// lane shape and colour as a rim around a dark core, so both sides read at a glance while
// sharing the four lanes.
enum class Side { Player, Opponent };

// The opponent's core colour and rim width (pixels at full note size).
constexpr const char* kOpponentCore = "navy";
constexpr double kOpponentRim = 15;

struct SkinDef {
  std::string id;
  Style style;
};

using Pts = std::vector<std::pair<double, double>>;

Pts Rotated(const Pts& pts, double a, double cx, double cy, double k = 1) {
  Pts out;
  for (auto [x, y] : pts) {
    out.push_back({cx + (x * std::cos(a) - y * std::sin(a)) * k,
                   cy + (x * std::sin(a) + y * std::cos(a)) * k});
  }
  return out;
}

const Pts& ArrowUp() {
  static const Pts pts = {{0, -66}, {66, 2}, {28, 2}, {28, 60}, {-28, 60}, {-28, 2}, {-66, 2}};
  return pts;
}

// The pixel arrow: cells of a 7x7 grid.
const std::vector<std::pair<int, int>>& BlockCells() {
  static const std::vector<std::pair<int, int>> cells = [] {
    std::vector<std::pair<int, int>> c;
    const char* rows[7] = {"...#...", "..###..", ".#####.", "#######", "..###..", "..###..", "..###.."};
    for (int y = 0; y < 7; ++y)
      for (int x = 0; x < 7; ++x)
        if (rows[y][x] == '#') c.push_back({x - 3, y - 3});
    return c;
  }();
  return cells;
}

// Draws the lane's note in the skin's style centred at (cx, cy), k = size factor.
// The arrow outline shrunk towards its own middle by `inset` pixels (at k = 1): the core of
// the opponent's hollow arrow.
Pts ArrowInset(double inset) {
  // the arrow's edges are axis-aligned or at 45 degrees, so moving every corner inwards along
  // its bisector keeps the rim even
  const double d = inset * std::sqrt(2.0), t = inset * (1 + std::sqrt(2.0));
  return {{0, -66 + d}, {66 - t, 2 - inset}, {28 - inset, 2 - inset}, {28 - inset, 60 - inset},
          {-28 + inset, 60 - inset}, {-28 + inset, 2 - inset}, {-66 + t, 2 - inset}};
}

void DrawNoteShape(Painter& p, Style style, int lane, double cx, double cy, double k,
                   const std::string& color, bool glossy = true, Side side = Side::Player) {
  const double a = kLaneAngle[lane];
  const bool opp = side == Side::Opponent;
  switch (style) {
    case Style::Arrow: {
      Shape s = RoundPolygon(Rotated(ArrowUp(), a, cx, cy, k), 14 * k);
      p.Shaded({s}, color);
      if (opp) {
        Shape core = RoundPolygon(Rotated(ArrowInset(kOpponentRim), a, cx, cy, k), 6 * k);
        p.Outlined({core}, kOpponentCore);
      }
      if (glossy) p.Highlight({s}, opp ? 0.35 : 0.6);
      break;
    }
    case Style::Gem: {
      Shape outer = Circle(cx, cy, 70 * k);
      p.Shaded({outer}, color);
      p.ShadedNoOutline({Circle(cx, cy, 50 * k)}, opp ? kOpponentCore : p.palette().ShadeName(color));
      Shape arrow = RoundPolygon(Rotated({{0, -38}, {36, 6}, {14, 6}, {14, 34}, {-14, 34},
                                          {-14, 6}, {-36, 6}}, a, cx, cy, k), 7 * k);
      double o = p.outline();
      p.SetOutline(o * 0.7);
      p.Outlined({arrow}, opp ? color : "white");
      p.SetOutline(o);
      if (glossy) p.Highlight({outer}, opp ? 0.35 : 0.7);
      break;
    }
    case Style::Block: {
      const double cell = 19 * k;
      std::vector<Shape> cells;
      for (auto [gx, gy] : BlockCells()) {
        double x = gx * cell, y = gy * cell;
        double rx = x * std::cos(a) - y * std::sin(a), ry = x * std::sin(a) + y * std::cos(a);
        cells.push_back(RoundRect(cx + rx - cell / 2 - 0.5, cy + ry - cell / 2 - 0.5, cell + 1,
                                  cell + 1, 2 * k));
      }
      p.Shaded(cells, opp ? kOpponentCore : color);
      for (auto [gx, gy] : BlockCells()) {
        double x = gx * cell, y = gy * cell;
        double rx = x * std::cos(a) - y * std::sin(a), ry = x * std::sin(a) + y * std::cos(a);
        if (opp) {
          // the opponent's pixels are lit from inside: a lane-coloured square in each dark cell
          p.Flat({RoundRect(cx + rx - cell * 0.3, cy + ry - cell * 0.3, cell * 0.6, cell * 0.6, 2 * k)}, color);
        } else {
          p.Flat({RoundRect(cx + rx - cell / 2 + 3 * k, cy + ry - cell / 2 + 3 * k, cell * 0.3,
                            cell * 0.3, 1)}, "white", glossy ? 0.7 : 0.3);
        }
      }
      break;
    }
  }
}

Surface Note(const JobContext& ctx, Style style, int lane, Side side = Side::Player) {
  Surface s = MakeSurface(kNote, kNote);
  Painter p(s.get(), ctx.palette);
  p.SetOutline(7);
  p.SetShadeOffset(9);
  DrawNoteShape(p, style, lane, kNote / 2.0, kNote / 2.0, 1.0, kLaneColors[lane], true, side);
  return s;
}

// The long-note body: vertical bands only, so tiles stack without a seam.
Surface HoldTile(const JobContext& ctx, Style style, int lane, Side side = Side::Player) {
  Surface s = MakeSurface(kTileW, kTileH);
  Painter p(s.get(), ctx.palette);
  const std::string col = kLaneColors[lane];
  const double w = style == Style::Block ? 58 : 54, x0 = (kTileW - w) / 2;
  auto band = [&](double x, double bw, const std::string& c, double alpha = 1) {
    p.Flat({[=](cairo_t* cr) { cairo_rectangle(cr, x, 0, bw, kTileH); }}, c, alpha);
  };
  band(x0, w, "ink");
  if (side == Side::Opponent) {
    // the hollow trail: lane-coloured rails around the dark core of the opponent's notes
    band(x0 + 6, w - 12, col);
    band(x0 + 14, w - 28, kOpponentCore);
    band(x0 + 14, w - 28, "ink", 0.25);
    if (style == Style::Block) p.Flat({RoundRect(kTileW / 2.0 - 5, kTileH / 2.0 - 5, 10, 10, 2)}, col);
    return s;
  }
  band(x0 + 6, w - 12, p.palette().ShadeName(col));
  band(x0 + 6, w - 20, col);
  band(x0 + 12, style == Style::Gem ? 6 : 8, "white", 0.6);
  if (style == Style::Block) {
    // pixel studs, one per tile, so the repeat is part of the look
    p.Flat({RoundRect(kTileW / 2.0 - 6, kTileH / 2.0 - 6, 12, 12, 2)}, "white", 0.5);
  }
  return s;
}

// The end of a long note: the same bands closing in a round (or stepped) cap at the top.
Surface HoldEnd(const JobContext& ctx, Style style, int lane, Side side = Side::Player) {
  Surface s = MakeSurface(kTileW, 56);
  Painter p(s.get(), ctx.palette);
  const std::string col = kLaneColors[lane];
  const double w = style == Style::Block ? 58 : 54, x0 = (kTileW - w) / 2;
  auto cap = [&](double inset, const std::string& c, double alpha = 1) {
    double ww = w - 2 * inset, r = style == Style::Block ? 4 : ww / 2;
    p.Flat({[=](cairo_t* cr) {
      cairo_new_sub_path(cr);
      cairo_arc(cr, x0 + inset + ww - r, inset + r, r, -M_PI / 2, 0);
      cairo_line_to(cr, x0 + inset + ww, 56);
      cairo_line_to(cr, x0 + inset, 56);
      cairo_arc(cr, x0 + inset + r, inset + r, r, M_PI, 1.5 * M_PI);
      cairo_close_path(cr);
    }}, c, alpha);
  };
  cap(0, "ink");
  if (side == Side::Opponent) {
    cap(6, col);
    cap(14, kOpponentCore);
    cap(14, "ink", 0.25);
    return s;
  }
  cap(6, p.palette().ShadeName(col));
  p.Flat({[&](cairo_t* cr) {
    double ww = w - 20, r = style == Style::Block ? 3 : ww / 2;
    cairo_new_sub_path(cr);
    cairo_arc(cr, x0 + 6 + ww - r, 6 + r, r, -M_PI / 2, 0);
    cairo_line_to(cr, x0 + 6 + ww, 56);
    cairo_line_to(cr, x0 + 6, 56);
    cairo_arc(cr, x0 + 6 + r, 6 + r, r, M_PI, 1.5 * M_PI);
    cairo_close_path(cr);
  }}, col);
  p.Flat({[&](cairo_t* cr) { cairo_rectangle(cr, x0 + 12, 20, style == Style::Gem ? 6 : 8, 36); }},
         "white", 0.6);
  return s;
}

// Tap area states: 0 idle, 1 pressed, 2.. confirm frames.
Surface TapArea(const JobContext& ctx, Style style, int lane, int state) {
  Surface s = MakeSurface(kNote + 40, kNote + 40);
  Painter p(s.get(), ctx.palette);
  const double c = (kNote + 40) / 2.0;
  p.SetOutline(7);
  p.SetShadeOffset(8);
  if (state == 0) {
    DrawNoteShape(p, style, lane, c, c, 1.0, "steel", false);
  } else if (state == 1) {
    DrawNoteShape(p, style, lane, c, c, 0.88, p.palette().ShadeName(kLaneColors[lane]), false);
  } else {
    const int f = state - 2;  // 0..2
    const double ring = 78 + f * 12;
    p.Line([&](cairo_t* cr) { cairo_arc(cr, c, c, ring, 0, 2 * M_PI); }, "white", 10 - f * 3,
           0.9 - f * 0.25);
    DrawNoteShape(p, style, lane, c, c, 1.06 - f * 0.03, kLaneColors[lane]);
    p.Flat({Circle(c, c, 60)}, "white", 0.35 - f * 0.1);
  }
  return s;
}

// The lane backing: a dark translucent strip behind one side's four lanes, so notes and
// receptors read on any stage. Drawn nine-sliced (kBackingBorder on every side) to the lanes'
// width and the screen's height; the stage still shows through it.
constexpr int kBacking = 160, kBackingBorder = 48;

Surface LaneBacking(const JobContext& ctx) {
  Surface s = MakeSurface(kBacking, kBacking);
  Painter p(s.get(), ctx.palette);
  const double r = 40;
  p.Flat({RoundRect(0, 0, kBacking, kBacking, r)}, "ink", 0.58);
  // a thin lit rim along the edges keeps the strip's shape against dark stages
  p.Line([&](cairo_t* cr) {
    cairo_new_sub_path(cr);
    RoundRect(3, 3, kBacking - 6, kBacking - 6, r - 3)(cr);
  }, "steel", 3, 0.35);
  return s;
}

Surface Splash(const JobContext& ctx, int lane, int frame) {
  Surface s = MakeSurface(kSplash, kSplash);
  Painter p(s.get(), ctx.palette);
  const double c = kSplash / 2.0, t = (frame + 1) / 4.0;
  const std::string col = kLaneColors[lane];
  const double fade = 1.0 - 0.22 * frame;
  p.Line([&](cairo_t* cr) { cairo_arc(cr, c, c, 50 + 80 * t, 0, 2 * M_PI); }, col,
         22 * (1 - t) + 4, fade);
  p.Line([&](cairo_t* cr) { cairo_arc(cr, c, c, 50 + 80 * t, 0, 2 * M_PI); }, "white",
         8 * (1 - t) + 2, fade);
  // sparks: eight diamonds flying out, each rotated a little per lane so lanes differ
  std::vector<Shape> sparks, cores;
  for (int i = 0; i < 8; ++i) {
    double a = i * M_PI / 4 + lane * 0.2, r = 40 + 95 * t, len = 34 * (1.1 - t), wid = 11 * (1.1 - t);
    double x = c + std::cos(a) * r, y = c + std::sin(a) * r;
    double ca = std::cos(a), sa = std::sin(a);
    sparks.push_back(Polygon({{x + ca * len, y + sa * len}, {x - sa * wid, y + ca * wid},
                              {x - ca * len * 0.6, y - sa * len * 0.6}, {x + sa * wid, y - ca * wid}}));
  }
  p.SetOutline(4);
  cairo_push_group(p.cr());
  p.Outlined(sparks, col);
  if (frame < 2) {
    cores.push_back(Circle(c, c, 46 * (1 - t * 0.7)));
    p.Outlined(cores, "white");
  }
  cairo_pop_group_to_source(p.cr());
  cairo_paint_with_alpha(p.cr(), fade);
  return s;
}

Surface SkinIcon(const JobContext& ctx, Style style) {
  Surface s = MakeSurface(220, 220);
  Painter p(s.get(), ctx.palette);
  p.SetOutline(6);
  p.Shaded({RoundRect(8, 8, 204, 204, 36)}, "navy");
  p.SetOutline(5);
  p.SetShadeOffset(6);
  const double pos[4][2] = {{62, 62}, {158, 62}, {62, 158}, {158, 158}};
  for (int lane = 0; lane < 4; ++lane) {
    DrawNoteShape(p, style, lane, pos[lane][0], pos[lane][1], 0.55, kLaneColors[lane]);
  }
  return s;
}

// A mock of the lanes in play beside the sheet: the opponent's lanes (left) and the player's
// (right) on their backings over a busy backdrop, each with notes, a long note and a splash.
Surface Playfield(const JobContext& ctx, Style style, cairo_surface_t* sheet) {
  const double z = 0.6;                 // the mock's scale of the art
  const double lane = 220 * z, group = lane * 4, gap = 40, h = 900;
  const int sw = cairo_image_surface_get_width(sheet), sh = cairo_image_surface_get_height(sheet);
  const double k = std::min(1.0, h / sh);
  const int fieldW = int(group * 2 + gap * 3);
  Surface s = MakeSurface(fieldW + 40 + int(sw * k), int(h));
  Painter p(s.get(), ctx.palette);
  // a loud backdrop, as a stage would be: warm and cool bands with a fire-coloured blob
  p.Flat({[&](cairo_t* c) { cairo_rectangle(c, 0, 0, fieldW, h); }}, "violet");
  for (int i = 0; i < 8; ++i)
    p.Flat({[&](cairo_t* c) { cairo_rectangle(c, i * fieldW / 8.0, 0, fieldW / 16.0, h); }}, i % 2 ? "orange" : "pink");
  p.Flat({Circle(fieldW * 0.85, h - 170, 150)}, "yellow");
  const double hitY = h - 150;
  for (int g = 0; g < 2; ++g) {
    const Side side = g == 0 ? Side::Opponent : Side::Player;
    const double x0 = gap + g * (group + gap);
    p.Flat({RoundRect(x0, -40, group, h + 80, 40 * z)}, "ink", 0.58);
    auto laneX = [&](int i) { return x0 + lane * (i + 0.5); };
    for (int i = 0; i < 4; ++i) {
      Surface t = TapArea(ctx, style, i, g == 1 && i == 1 ? 1 : g == 1 && i == 2 ? 2 : 0);
      Blit(s.get(), t.get(), laneX(i) - (kNote + 40) * z / 2, hitY - (kNote + 40) * z / 2, z);
    }
    const int longLane = g == 0 ? 1 : 2;
    for (double y = hitY - 64 * z; y > 300; y -= 64 * z) {
      Surface t = HoldTile(ctx, style, longLane, side);
      Blit(s.get(), t.get(), laneX(longLane) - kTileW * z / 2, y, z);
    }
    Surface end = HoldEnd(ctx, style, longLane, side);
    Blit(s.get(), end.get(), laneX(longLane) - kTileW * z / 2, 300 - 56 * z + 1, z);
    const double noteY[4][2] = {{380, 620}, {150, 520}, {0, 0}, {260, 700}};
    for (int i = 0; i < 4; ++i) {
      for (double y : noteY[i]) {
        if (y <= 0 || i == longLane) continue;
        Surface n = Note(ctx, style, i, side);
        Blit(s.get(), n.get(), laneX(i) - kNote * z / 2, y - kNote * z / 2, z);
      }
    }
    Surface n = Note(ctx, style, longLane, side);
    Blit(s.get(), n.get(), laneX(longLane) - kNote * z / 2, hitY - kNote * z / 2 - 6, z);
    if (g == 1) {
      Surface sp = Splash(ctx, 0, 1);
      Blit(s.get(), sp.get(), laneX(0) - kSplash * z / 2, hitY - kSplash * z / 2, z);
    }
  }
  Blit(s.get(), sheet, fieldW + 40, 0, k);
  return s;
}

void BuildSkin(JobContext& ctx, const SkinDef& skin) {
  Atlas atlas;
  for (int lane = 0; lane < 4; ++lane) {
    const std::string n = kLanes[lane];
    atlas.Add("note" + n, Note(ctx, skin.style, lane));
    atlas.Add("hold" + n, HoldTile(ctx, skin.style, lane), false, true);
    atlas.Add("holdEnd" + n, HoldEnd(ctx, skin.style, lane), false, true);
    atlas.Add("note" + n + "Opponent", Note(ctx, skin.style, lane, Side::Opponent));
    atlas.Add("hold" + n + "Opponent", HoldTile(ctx, skin.style, lane, Side::Opponent), false, true);
    atlas.Add("holdEnd" + n + "Opponent", HoldEnd(ctx, skin.style, lane, Side::Opponent), false, true);
    atlas.Add("tap" + n, TapArea(ctx, skin.style, lane, 0));
    atlas.Add("tap" + n + "Pressed", TapArea(ctx, skin.style, lane, 1));
    for (int f = 0; f < 3; ++f) {
      atlas.Add(FrameName("tap" + n + "Confirm", f), TapArea(ctx, skin.style, lane, 2 + f));
    }
    for (int f = 0; f < 4; ++f) {
      atlas.Add(FrameName("splash" + n, f), Splash(ctx, lane, f));
    }
  }
  atlas.Add("laneBacking", LaneBacking(ctx), false);
  atlas.Add("icon", SkinIcon(ctx, skin.style));
  const std::string dir = ctx.outDir + "/notes";
  std::string error;
  if (!MakeDirs(dir) || !atlas.Write(dir, skin.id, &error)) {
    ctx.Fail(error.empty() ? "cannot create " + dir : error);
    return;
  }
  nlohmann::json j = {{"id", skin.id},
                      {"atlas", skin.id + ".xml"},
                      {"lanes", {"Left", "Down", "Up", "Right"}},
                      {"laneColors", {kLaneColors[0], kLaneColors[1], kLaneColors[2], kLaneColors[3]}},
                      {"noteSize", kNote},
                      {"holdTile", {{"width", kTileW}, {"height", kTileH}}},
                      {"holdEndRoundSide", "top"},
                      {"opponentSuffix", "Opponent"},
                      {"laneBacking", {{"frame", "laneBacking"}, {"nineSlice", kBackingBorder}}},
                      {"confirmFps", 24},
                      {"splashFps", 24}};
  if (!WriteText(dir + "/" + skin.id + ".json", j.dump(2) + "\n")) {
    ctx.Fail("cannot write " + skin.id + ".json");
    return;
  }
  ctx.Record({"noteskin", skin.id, "notes/" + skin.id + ".png", "notes/" + skin.id + ".xml", "notes/" + skin.id + ".json"});
  ctx.AddPreview({"Note skin " + skin.id + ": play field and sheet", Playfield(ctx, skin.style, atlas.sheet()), 20, ""});
}

}  // namespace

std::vector<Job> NoteSkinJobs() {
  std::vector<Job> jobs;
  for (SkinDef s : {SkinDef{"default-note", Style::Arrow}, SkinDef{"gem-note", Style::Gem},
                    SkinDef{"block-note", Style::Block}}) {
    jobs.push_back({"noteskin:" + s.id, [s](JobContext& ctx) { BuildSkin(ctx, s); }});
  }
  return jobs;
}

}  // namespace art
