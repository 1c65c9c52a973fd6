// Sheets under freeplay/:
//   discs:  disc_any (the disc of a song no fragment names) and disc_<fragment>, one record per
//           id fragment of our songs: a black record with grooves, a label in the song's
//           colour and an emblem (an icon, or the fragment's initial).
//   pieces: notice, the strip in the list that explains the star rule (a star badge at its
//           left end, room for the text on the right); tab_plain / tab_active, the header
//           row's plain and active header (nine-sliced by the game, 28 px corners);
//           week_plain / week_active, a week's header with the round socket of its icon at
//           the left; unlock_popup, the card of the "song unlocked" popup (rays behind, a
//           ribbon across the top for the title, room for a song cell in the middle).
#include "FreePlayArt.h"

#include <cctype>
#include <cmath>
#include <tuple>
#include <vector>

#include "Atlas.h"
#include "Icons.h"
#include "Text.h"

namespace art {
namespace {

struct Disc {
  const char* fragment;
  const char* label;
  const char* icon;  // "" draws the fragment's initial
};

const Disc kDiscs[] = {
    {"any", "steel", "music"},   {"tutorial", "mint", "hand"},  {"boss", "red", "trophy"},
    {"brass", "yellow", ""},     {"cartridge", "purple", ""},   {"gear", "orange", "settings"},
    {"glass", "sky", ""},        {"neon", "pink", "speed_up"},  {"pixel", "green", ""},
    {"rain", "blue", ""},        {"riptide", "navy", ""},       {"slick", "violet", ""},
    {"static", "slate", "mic"},  {"velvet", "red", "heart"},
};

Surface DrawDisc(const JobContext& ctx, const Font& font, const Disc& d) {
  constexpr double kSize = 200, c = kSize / 2;
  Surface s = MakeSurface(static_cast<int>(kSize), static_cast<int>(kSize));
  Painter p(s.get(), ctx.palette);
  p.SetOutline(6);
  p.Shaded({Circle(c, c, 94)}, "ink");
  for (double r = 84; r > 48; r -= 9)  // grooves
    p.Line([r, c](cairo_t* cr) { cairo_arc(cr, c, c, r, 0, 2 * M_PI); }, "slate", 2, 0.7);
  p.Flat({Ellipse(c - 34, c - 40, 40, 14, -0.6)}, "white", 0.18);  // the shine
  p.Shaded({Circle(c, c, 42)}, d.label);
  p.Highlight({Circle(c, c, 42)}, 0.35);
  if (*d.icon) {
    DrawUiIcon(p, font, d.icon, c, c, 52);
  } else {
    TextStyle st;
    st.size = 44;
    st.outlineWidth = 7;
    DrawText(p, font, std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(d.fragment[0])))), c, c + 2, st);
  }
  p.Flat({Circle(c, c, 6)}, "ink");  // the spindle hole
  return s;
}

Surface DrawNotice(const JobContext& ctx, const Font& font) {
  Surface s = MakeSurface(600, 120);
  Painter p(s.get(), ctx.palette);
  p.SetOutline(6);
  p.Shaded({RoundRect(6, 6, 588, 108, 30)}, "navy");
  p.Flat({RoundRect(18, 16, 564, 30, 14)}, "white", 0.08);
  p.Shaded({Circle(60, 60, 40)}, "orange");
  DrawUiIcon(p, font, "star", 60, 62, 58);
  for (int i = 0; i < 3; ++i) p.Flat({Circle(560 - i * 22, 96, 5)}, "yellow", 0.8);
  return s;
}

// A header plate: the body in `body`, a gloss band and, when `socket`, the icon's socket.
Surface DrawHeader(const JobContext& ctx, int width, const char* body, bool active, bool socket) {
  constexpr int kHeight = 64;
  Surface s = MakeSurface(width, kHeight);
  Painter p(s.get(), ctx.palette);
  p.SetOutline(5);
  p.SetShadeOffset(5);
  p.Shaded({RoundRect(4, 4, width - 8, kHeight - 8, 26)}, body);
  p.Flat({RoundRect(16, 10, width - 32, 14, 7)}, "white", active ? 0.22 : 0.12);
  if (active) p.Line(RoundRect(9, 9, width - 18, kHeight - 18, 21), "sky", 3);  // the lit rim
  if (socket) {
    p.Outlined({Circle(36, kHeight / 2.0, 22)}, active ? "cream" : "slate");
    p.Flat({Circle(36, kHeight / 2.0, 17)}, "white", active ? 0.5 : 0.12);
  }
  if (active) p.Flat({Circle(width - 20.0, kHeight / 2.0, 5)}, "sky", 0.9);  // the lit lamp
  return s;
}

Surface DrawUnlockPopup(const JobContext& ctx) {
  constexpr double kW = 560, kH = 400, cx = kW / 2;
  Surface s = MakeSurface(static_cast<int>(kW), static_cast<int>(kH));
  Painter p(s.get(), ctx.palette);
  for (int i = 0; i < 16; ++i) {  // rays behind the card
    const double a0 = i * M_PI / 8, a1 = a0 + M_PI / 16, r = 200;
    p.Flat({Polygon({{cx, 150}, {cx + r * std::cos(a0), 150 + r * std::sin(a0)},
                     {cx + r * std::cos(a1), 150 + r * std::sin(a1)}})},
           i % 2 ? "yellow" : "orange", 0.35);
  }
  p.SetOutline(7);
  p.Shaded({RoundRect(20, 70, kW - 40, kH - 80, 40)}, "purple");
  p.Flat({RoundRect(40, 132, kW - 80, 190, 26)}, "navy", 0.55);  // the cell's bed
  p.Shaded({Polygon({{10, 36}, {70, 36}, {70, 118}, {10, 118}, {36, 77}})}, "crimson");  // ribbon ends
  p.Shaded({Polygon({{kW - 10, 36}, {kW - 70, 36}, {kW - 70, 118}, {kW - 10, 118}, {kW - 36, 77}})}, "crimson");
  p.Shaded({RoundRect(50, 20, kW - 100, 92, 20)}, "pink");
  p.Highlight({RoundRect(50, 20, kW - 100, 92, 20)}, 0.3);
  for (const auto& [x, y, r] : std::vector<std::tuple<double, double, double>>{{52, 140, 10}, {508, 150, 8}, {516, 350, 11}, {44, 344, 7}}) {
    p.Outlined({Circle(x, y, r)}, "yellow");
  }
  return s;
}

void BuildSheet(JobContext& ctx, Atlas& atlas, const std::string& base, const std::string& title) {
  const std::string dir = ctx.outDir + "/freeplay";
  std::string error;
  if (!MakeDirs(dir) || !atlas.Write(dir, base, &error)) {
    ctx.Fail(error.empty() ? "cannot create " + dir : error);
    return;
  }
  ctx.Record({"freeplay", base, "freeplay/" + base + ".png", "freeplay/" + base + ".xml", ""});
  const int w = cairo_image_surface_get_width(atlas.sheet()), h = cairo_image_surface_get_height(atlas.sheet());
  Surface preview = MakeSurface(w, h);
  Blit(preview.get(), atlas.sheet(), 0, 0);
  ctx.AddPreview({title, std::move(preview), 50, ""});
}

void BuildDiscs(JobContext& ctx) {
  Font font(ctx.fontPath);
  Atlas atlas;
  for (const Disc& d : kDiscs) atlas.Add(std::string("disc_") + d.fragment, DrawDisc(ctx, font, d));
  BuildSheet(ctx, atlas, "discs", "freeplay/discs: the song discs by id fragment");
}

void BuildPieces(JobContext& ctx) {
  Font font(ctx.fontPath);
  Atlas atlas;
  atlas.Add("notice", DrawNotice(ctx, font), false);
  atlas.Add("tab_plain", DrawHeader(ctx, 160, "violet", false, false), false);
  atlas.Add("tab_active", DrawHeader(ctx, 160, "navy", true, false), false);
  atlas.Add("week_plain", DrawHeader(ctx, 256, "violet", false, true), false);
  atlas.Add("week_active", DrawHeader(ctx, 256, "navy", true, true), false);
  atlas.Add("unlock_popup", DrawUnlockPopup(ctx), false);
  BuildSheet(ctx, atlas, "pieces", "freeplay/pieces: the notice strip, the tab headers and the unlock popup");
}

}  // namespace

std::vector<Job> FreePlayArtJobs() { return {{"freeplay:discs", BuildDiscs}, {"freeplay:pieces", BuildPieces}}; }

}  // namespace art
