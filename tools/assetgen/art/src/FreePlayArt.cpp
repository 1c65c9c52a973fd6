// Sheets under freeplay/:
//   discs:  disc_any (the disc of a song no fragment names) and disc_<fragment>, one record per
//           id fragment of our songs: a black record with grooves, a label in the song's
//           colour and an emblem (an icon, or the fragment's initial).
//   pieces: notice, the strip in the list that explains the star rule (a star badge at its
//           left end, room for the text on the right).
#include "FreePlayArt.h"

#include <cctype>
#include <cmath>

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
  BuildSheet(ctx, atlas, "pieces", "freeplay/pieces: the notice strip");
}

}  // namespace

std::vector<Job> FreePlayArtJobs() { return {{"freeplay:discs", BuildDiscs}, {"freeplay:pieces", BuildPieces}}; }

}  // namespace art
