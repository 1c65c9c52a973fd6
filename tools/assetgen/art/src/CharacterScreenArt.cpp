// ui/characters: "tab_on" / "tab_off" (dark tabs the panel's white and sky-blue labels read
// on), "cell" / "cell_selected" (a portrait card, 2x its shown size), "floor" (the lit disc
// under the shown model) and "badge" (a bust in a star, the mode-select button's picture).
// The game nine-slices the tabs and cells with the borders in ui/characters.json.
#include "CharacterScreenArt.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "Atlas.h"

namespace art {
namespace {

// Each border has to cover the rounded corner so that stretching leaves the curve alone: a tab's
// corner ends at 8 + 30 = 38 px, under 44, and a cell's inner panel corner at 22 + 24 = 46, under
// 48. Raise the border along with an inset or radius.
constexpr double kTabW = 280, kTabH = 112, kTabBorder = 44;
constexpr double kCellW = 208, kCellH = 240, kCellBorder = 48;

Surface Tab(const JobContext& ctx, bool on) {
  Surface s = MakeSurface(int(kTabW), int(kTabH));
  Painter p(s.get(), ctx.palette);
  p.SetOutline(6);
  // The body keeps 8 px free at the top and sides but runs down to y 8 + 104 = 112, the bottom
  // edge of the surface.
  const Shape body = RoundRect(8, 8, kTabW - 16, kTabH - 8, 30);
  p.Shaded({body}, on ? "violet" : "navy");
  if (on) {
    p.Line([](cairo_t* c) { cairo_move_to(c, 40, 18); cairo_line_to(c, kTabW - 40, 18); }, "yellow", 8);
    p.Highlight({body}, 0.25);
  }
  return s;
}

Surface Cell(const JobContext& ctx, bool selected) {
  Surface s = MakeSurface(int(kCellW), int(kCellH));
  Painter p(s.get(), ctx.palette);
  p.SetOutline(7);
  p.Shaded({RoundRect(8, 8, kCellW - 16, kCellH - 16, 34)}, selected ? "yellow" : "slate");
  p.ShadedNoOutline({RoundRect(22, 22, kCellW - 44, kCellH - 44, 24)}, selected ? "purple" : "violet");
  // A soft spot behind the portrait.
  p.Flat({Ellipse(kCellW / 2, kCellH * 0.42, 70, 70)}, selected ? "pink" : "blue", 0.35);
  return s;
}

Surface Floor(const JobContext& ctx) {
  const double w = 520, h = 160;
  Surface s = MakeSurface(int(w), int(h));
  Painter p(s.get(), ctx.palette);
  // Rings go from largest to smallest, each over the last, so the light builds up towards the
  // middle: the scale falls 1.0, 0.84, 0.68, 0.52, 0.36 while the opacity rises from 0.22 to 0.62.
  for (int i = 0; i < 5; ++i) {
    const double k = 1.0 - i * 0.16;
    p.Flat({Ellipse(w / 2, h / 2, (w / 2 - 6) * k, (h / 2 - 6) * k)}, i % 2 ? "sky" : "violet", 0.22 + i * 0.1);
  }
  p.SetOutline(5);
  p.Outlined({Ellipse(w / 2, h / 2, w * 0.22, h * 0.2)}, "navy");
  p.Highlight({Ellipse(w / 2, h / 2, w * 0.22, h * 0.2)}, 0.3);
  return s;
}

Surface Badge(const JobContext& ctx) {
  const double w = 200;
  Surface s = MakeSurface(int(w), int(w));
  Painter p(s.get(), ctx.palette);
  std::vector<std::pair<double, double>> star;
  // Ten corners 36 degrees apart alternate between radius 92 (tips) and 48 (notches). Image y
  // grows downwards, so starting at -90 degrees puts the first tip on top, at (100, 12); the + 4
  // lowers the star, whose bottom tips reach only about y 178.
  for (int i = 0; i < 10; ++i) {
    const double a = -M_PI / 2 + i * M_PI / 5, r = i % 2 ? 48 : 92;
    star.push_back({w / 2 + std::cos(a) * r, w / 2 + std::sin(a) * r + 4});
  }
  p.Shaded({RoundPolygon(star, 10)}, "yellow");
  p.Shaded({Circle(w / 2, 82, 26)}, "peach");
  p.Shaded({RoundRect(w / 2 - 38, 108, 76, 46, 22)}, "sky");
  p.Flat({Circle(w / 2 - 9, 80, 4), Circle(w / 2 + 9, 80, 4)}, "ink");
  return s;
}

void BuildCharacterScreen(JobContext& ctx) {
  Atlas atlas;
  atlas.Add("tab_on", Tab(ctx, true));
  atlas.Add("tab_off", Tab(ctx, false));
  atlas.Add("cell", Cell(ctx, false));
  atlas.Add("cell_selected", Cell(ctx, true));
  atlas.Add("floor", Floor(ctx));
  atlas.Add("badge", Badge(ctx));
  const std::string dir = ctx.outDir + "/ui";
  std::string error;
  // A failed MakeDirs skips Write and leaves error empty, which is how the message is chosen.
  if (!MakeDirs(dir) || !atlas.Write(dir, "characters", &error)) {
    ctx.Fail(error.empty() ? "cannot create " + dir : error);
    return;
  }
  nlohmann::json slices = nlohmann::json::object();
  // These keys must equal the names given to atlas.Add above.
  for (const char* tab : {"tab_on", "tab_off"}) slices[tab] = {{"border", {kTabBorder, kTabBorder, kTabBorder, kTabBorder}}};
  for (const char* cell : {"cell", "cell_selected"})
    slices[cell] = {{"border", {kCellBorder, kCellBorder, kCellBorder, kCellBorder}}};
  WriteText(dir + "/characters.json", nlohmann::json({{"atlas", "characters.xml"}, {"nineSlice", slices}}).dump(2) + "\n");
  ctx.Record({"ui", "characters", "ui/characters.png", "ui/characters.xml", "ui/characters.json"});
  // The atlas is local to this call, so the preview gets its own copy of the sheet.
  Surface copy = MakeSurface(cairo_image_surface_get_width(atlas.sheet()), cairo_image_surface_get_height(atlas.sheet()));
  Blit(copy.get(), atlas.sheet(), 0, 0);
  ctx.AddPreview({"ui/characters: panel tabs, picker cells, show floor, button badge", std::move(copy), 41, ""});
}

}  // namespace

std::vector<Job> CharacterScreenJobs() { return {{"ui:characters", BuildCharacterScreen}}; }

}  // namespace art
