/*
 * Draws the promotion pictures with cairo and writes the JSON lists that name them. Two
 * independent jobs share the table in Games: one makes icons, cards and strips plus
 * cloud_banners.json, the other makes week pictures plus week_banners.json. Each picture starts as
 * a Plate, gets a Motif or an icon and sometimes text, then goes through Save, which writes and
 * records it. A job stops at its first failure, so its list is written only once the pictures it
 * names are on disk. Each job also gathers its pictures on one preview surface.
 */
#include "PromoArt.h"

#include <cctype>
#include <cmath>

#include <nlohmann/json.hpp>

#include "Icons.h"
#include "Text.h"

namespace art {
namespace {

/// One of the maker's other games: its look and its lines on the banners.
struct PromoGame {
  // color, accent and the shade derived from accent are palette names, so they must exist in the
  // loaded palette. The job code splits id at its underscore to build the url.
  std::string id, name, color, accent, motif, line;
};

const std::vector<PromoGame>& Games() {
  static const std::vector<PromoGame> games = {
      {"ring_runner", "RING RUNNER", "navy", "yellow", "planet", "Dash around tiny planets!"},
      {"lantern_lane", "LANTERN LANE", "plum", "orange", "lantern", "Light the way home."},
      {"tide_tiles", "TIDE TILES", "blue", "mint", "waves", "Match the waves, calm the sea."},
  };
  return games;
}

// Fills every other wedge of a full turn, so `rays` counts the gaps too and should be even: 24
// gives 12 wedges of 15 degrees with equal gaps between them.
void Rays(Painter& p, double cx, double cy, double r, int rays, const std::string& color, double alpha) {
  for (int i = 0; i < rays; i += 2) {
    const double a0 = i * 2 * M_PI / rays, a1 = (i + 1) * 2 * M_PI / rays;
    p.Flat({Polygon({{cx, cy}, {cx + std::cos(a0) * r, cy + std::sin(a0) * r},
                     {cx + std::cos(a1) * r, cy + std::sin(a1) * r}})},
           color, alpha);
  }
}

/// The game's motif centred on (cx, cy), `s` pixels tall.
void Motif(Painter& p, const PromoGame& g, double cx, double cy, double s) {
  if (g.motif == "planet") {
    // The ring is stroked twice around the planet. This wide ink pass goes behind the body, the
    // narrower accent pass over it, so the ring crosses the front while ink shows along its edges:
    // at s = 190 the widths are 17.1 and 8.55, about 4 px of ink on each side. The new sub-path
    // keeps a leftover current point from being joined to the ellipse.
    p.Line([&](cairo_t* c) { cairo_new_sub_path(c); Ellipse(cx, cy, s * 0.48, s * 0.16, -0.35)(c); }, "ink", s * 0.09);
    p.Shaded({Circle(cx, cy, s * 0.3)}, g.accent);
    p.Highlight({Circle(cx, cy, s * 0.3)});
    p.Line([&](cairo_t* c) { cairo_new_sub_path(c); Ellipse(cx, cy, s * 0.48, s * 0.16, -0.35)(c); }, g.accent,
           s * 0.045);
    p.Outlined({Circle(cx + s * 0.36, cy - s * 0.3, s * 0.07)}, "white");
  } else if (g.motif == "lantern") {
    // The translucent glow comes first so that the lantern's parts cover its middle.
    p.Flat({Circle(cx, cy + s * 0.05, s * 0.42)}, g.accent, 0.35);
    p.Shaded({RoundRect(cx - s * 0.12, cy - s * 0.42, s * 0.24, s * 0.1, s * 0.03)}, "steel");
    p.Shaded({RoundRect(cx - s * 0.24, cy - s * 0.32, s * 0.48, s * 0.62, s * 0.14)}, g.accent);
    p.Shaded({Circle(cx, cy, s * 0.12)}, "yellow");
    p.Highlight({RoundRect(cx - s * 0.24, cy - s * 0.32, s * 0.48, s * 0.62, s * 0.14)});
    p.Shaded({RoundRect(cx - s * 0.16, cy + s * 0.3, s * 0.32, s * 0.1, s * 0.03)}, "steel");
  } else {
    // Any motif other than the two above ends up here as three waves, 0.24 s apart, with the
    // middle one white.
    for (int row = 0; row < 3; ++row) {
      const double y = cy - s * 0.24 + row * s * 0.24;
      p.Line(
          [&](cairo_t* c) {
            cairo_move_to(c, cx - s * 0.4, y);
            // Four S-curves of 0.2 s each span 0.8 s, centred on cx. Each leaves and arrives at
            // the same slope, so the joints are smooth.
            for (int k = 0; k < 4; ++k)
              cairo_curve_to(c, cx - s * 0.4 + (k + 0.25) * s * 0.2, y - s * 0.12, cx - s * 0.4 + (k + 0.75) * s * 0.2,
                             y + s * 0.12, cx - s * 0.4 + (k + 1) * s * 0.2, y);
          },
          row == 1 ? "white" : g.accent, s * 0.08);
    }
  }
}

// Reports a failure through ctx itself, so callers just return on false. Record runs only after
// the write succeeded.
bool Save(JobContext& ctx, const Surface& s, const std::string& name) {
  const std::string file = ctx.outDir + "/promo/" + name;
  if (cairo_surface_write_to_png(s.get(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
    ctx.Fail("cannot write " + file);
    return false;
  }
  ctx.Record({"promo", name, "promo/" + name, "", ""});
  return true;
}

/// A rounded, shaded body of `w` x `h` in `color` with rays from (rx, ry), clipped to it.
Surface Plate(const JobContext& ctx, int w, int h, double radius, const std::string& color, double rx, double ry) {
  Surface s = MakeSurface(w, h);
  Painter p(s.get(), ctx.palette);
  p.SetOutline(7);
  Shape body = RoundRect(5, 5, w - 10, h - 10, radius);
  p.Shaded({body}, color);
  // The clip lives between save and restore, otherwise later drawing through this painter would be
  // cut to the body too. Clearing the path first keeps older geometry out of the clip.
  cairo_save(p.cr());
  cairo_new_path(p.cr());
  body(p.cr());
  cairo_clip(p.cr());
  // The plate's diagonal is at least as long as the way from any inner point to a corner, so the
  // rays reach the edge wherever (rx, ry) lies on the plate.
  Rays(p, rx, ry, std::hypot(w, h), 24, "white", 0.08);
  cairo_restore(p.cr());
  // Stroked after the rays, which would otherwise tint the border. The stroke is centred on the
  // body's edge, so its outer 5 px exactly fill the 5 px inset.
  p.Line([&](cairo_t* c) { cairo_new_sub_path(c); body(c); }, "ink", 10);
  return s;
}

Surface Icon(const JobContext& ctx, const PromoGame& g) {
  Surface s = Plate(ctx, 256, 256, 56, g.color, 128, 128);
  Painter p(s.get(), ctx.palette);
  p.SetOutline(7);
  Motif(p, g, 128, 128, 190);
  return s;
}

// The name is centred at x = 360 with 440 px to fit in, from 140 to 580, between the two small
// motifs.
Surface Card(const JobContext& ctx, const Font& font, const PromoGame& g) {
  const int w = 720, h = 1066;
  Surface s = Plate(ctx, w, h, 40, g.color, w / 2.0, h * 0.3);
  Painter p(s.get(), ctx.palette);
  p.SetOutline(7);
  Motif(p, g, 110, h * 0.6, 120);
  Motif(p, g, w - 100, h * 0.62, 90);
  TextStyle st;
  st.size = 76;
  st.outlineWidth = 12;
  st.fill = g.accent;
  // The style takes palette names, so the shade has to be set along with the fill to match it.
  st.shade = p.palette().ShadeName(g.accent);
  DrawTextFit(p, font, g.name, w / 2.0, h * 0.64, w - 280, st);
  return s;
}

Surface Strip(const JobContext& ctx, const PromoGame& g) {
  const int w = 1200, h = 300;
  Surface s = Plate(ctx, w, h, 36, g.color, w * 0.85, h * 0.5);
  Painter p(s.get(), ctx.palette);
  p.SetOutline(6);
  Motif(p, g, w - 70, 70, 90);
  return s;
}

/// A banner week's picture (1000 x 300, the week art's shape): the game's motif on rays at the
/// right, "NEW WEEK" and the game's name on plates at the left.
Surface WeekPicture(const JobContext& ctx, const Font& font, const PromoGame& g) {
  const int w = 1000, h = 300;
  Surface s = Plate(ctx, w, h, 50, g.color, w * 0.78, h * 0.5);
  Painter p(s.get(), ctx.palette);
  p.SetOutline(7);
  // Shares its centre with the plate's rays, so they seem to come out of the motif.
  Motif(p, g, w * 0.78, h * 0.5, 230);
  p.Flat({RoundRect(50, 50, 500, 110, 55)}, "ink", 0.85);
  TextStyle st;
  st.size = 64;
  st.outlineWidth = 12;
  st.fill = g.accent;
  st.shade = p.palette().ShadeName(g.accent);
  // Centred on the ink plate, which spans x 50 to 550 and y 50 to 160. The 440 px limit leaves 30
  // px at each end.
  DrawTextFit(p, font, g.name, 300, 105, 440, st);
  p.Flat({RoundRect(70, 180, 360, 76, 38)}, "white");
  TextStyle ns;
  ns.size = 44;
  ns.fill = "ink";
  ns.outline = "white";
  ns.outlineWidth = 4;
  ns.dropShadow = false;
  DrawTextFit(p, font, "NEW WEEK", 250, 218, 320, ns);
  return s;
}

// The banner weeks the story list shows past the last local week until a banner service
// answers: two of the maker's games, each a week record (named in title case) with its picture.
void BuildWeekBanners(JobContext& ctx) {
  if (!MakeDirs(ctx.outDir + "/promo")) {
    ctx.Fail("cannot create " + ctx.outDir + "/promo");
    return;
  }
  Font font(ctx.fontPath);
  Surface preview = MakeSurface(1020, 640);
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  int index = 0;
  for (const PromoGame& g : Games()) {
    // The preview has room for two pictures: they are 300 px tall and placed 320 px apart on a 640
    // px surface.
    if (index == 2) break;
    const Surface picture = WeekPicture(ctx, font, g);
    const std::string file = g.id + "_week.png";
    if (!Save(ctx, picture, file)) return;
    Blit(preview.get(), picture.get(), 0, index * 320);
    // Swaps the first underscore for a dash: "ring_runner" becomes "ring-runner". The id needs an
    // underscore, because without one both halves would be the whole id.
    const std::string url = g.id.substr(0, g.id.find('_')) + "-" + g.id.substr(g.id.find('_') + 1);
    std::string title = g.name.substr(0, 1);
    // A letter stays a capital only at the start or after a space: "RING RUNNER" becomes "Ring
    // Runner". The cast to unsigned char is needed because tolower is undefined for negative
    // values.
    for (std::size_t i = 1; i < g.name.size(); ++i)
      title += g.name[i - 1] == ' ' ? g.name[i] : static_cast<char>(std::tolower(static_cast<unsigned char>(g.name[i])));
    list.push_back({{"gameId", "Android"}, {"adsId", "week-banner"}, {"week", title},
                    {"text", g.line + " A whole new week of play, free on every phone."},
                    {"url", "https://games.example.org/" + url}, {"imageUrl", ""}, {"bgUrl", ""},
                    {"picture", "promo/" + file}});
    ++index;
  }
  const std::string file = ctx.outDir + "/promo/week_banners.json";
  if (!WriteText(file, nlohmann::ordered_json{{"list", list}}.dump(2) + "\n")) {
    ctx.Fail("cannot write " + file);
    return;
  }
  ctx.AddPreview({"promo/<game>_week.png: the banner weeks of the story list", std::move(preview), 47, ""});
}

void BuildPromo(JobContext& ctx) {
  if (!MakeDirs(ctx.outDir + "/promo")) {
    ctx.Fail("cannot create " + ctx.outDir + "/promo");
    return;
  }
  Font font(ctx.fontPath);
  Surface preview = MakeSurface(1240, 1200);
  nlohmann::ordered_json banners = nlohmann::ordered_json::array();
  // Fills in the fields the sample entries share. `url` is only the last path segment, and the
  // empty package list is built explicitly so that it is written as [].
  const auto banner = [&](std::string id, std::string adsId, std::string text, std::string url, std::string icon,
                          std::string bg) {
    banners.push_back({{"id", std::move(id)}, {"adsId", std::move(adsId)}, {"text", std::move(text)},
                       {"url", "https://games.example.org/" + url}, {"bgUrl", std::move(bg)},
                       {"imageUrl", std::move(icon)}, {"gamePackageIds", nlohmann::ordered_json::array()},
                       {"gameVersion", ""}});
  };
  int index = 0;
  for (const PromoGame& g : Games()) {
    const Surface icon = Icon(ctx, g), card = Card(ctx, font, g), strip = Strip(ctx, g);
    if (!Save(ctx, icon, g.id + "_icon.png") || !Save(ctx, card, g.id + "_card.png") ||
        !Save(ctx, strip, g.id + "_strip.png"))
      return;
    Blit(preview.get(), card.get(), index * 250, 0, 0.33);
    Blit(preview.get(), icon.get(), index * 250, 380, 0.8);
    Blit(preview.get(), strip.get(), 0, 620 + index * 110, 0.33);
    const std::string url = g.id.substr(0, g.id.find('_')) + "-" + g.id.substr(g.id.find('_') + 1);
    // Only the first two games get a full-screen entry, while each game gets a strip entry below.
    // The doubled backslash puts a backslash and an n into the text, not a line break.
    if (index < 2)
      banner("promo-" + url, "home-fullscreen", g.line + "\\nFree on every phone.", url, g.id + "_icon.png",
             g.id + "_card.png");
    banner("strip-" + url, "home-banner", g.line + "\\nTap to play free!", url, g.id + "_icon.png",
           g.id + "_strip.png");
    ++index;
  }

  // Exists only so that Strip can draw the club. Strip reads just the colour and the motif fields,
  // so the line may stay empty.
  const PromoGame club{"club", "PLAYER CLUB", "purple", "pink", "lantern", ""};
  Surface clubIcon = Plate(ctx, 256, 256, 56, "pink", 128, 128);
  {
    Painter p(clubIcon.get(), ctx.palette);
    DrawUiIcon(p, font, "mail", 128, 128, 170);
  }
  Surface updateIcon = Plate(ctx, 256, 256, 56, "mint", 128, 128);
  {
    Painter p(updateIcon.get(), ctx.palette);
    DrawUiIcon(p, font, "download", 128, 128, 170);
  }
  if (!Save(ctx, clubIcon, "club_icon.png") || !Save(ctx, Strip(ctx, club), "club_strip.png") ||
      !Save(ctx, updateIcon, "update_icon.png"))
    return;
  // The game icons take x = 0, 250 and 500 in this row and are about 205 px wide, so the next two
  // start at 760 and 1000.
  Blit(preview.get(), clubIcon.get(), 760, 380, 0.8);
  Blit(preview.get(), updateIcon.get(), 1000, 380, 0.8);
  banner("club", "support", "Join the player club: new songs a week early!", "club", "club_icon.png",
         "club_strip.png");
  // The update notice is for the app's own version: the sample asks nobody to update.
  banners.push_back({{"id", "update"}, {"adsId", "force-update"}, {"text", "A new version is ready. Tap to update!"},
                     {"url", "https://games.example.org/tempo-clash"}, {"bgUrl", ""}, {"imageUrl", "update_icon.png"},
                     {"gamePackageIds", {"com.tempoclash.game"}}, {"gameVersion", "3.7.2"}});
  const nlohmann::ordered_json list = {{"banners", banners}, {"bannerOrders", nlohmann::ordered_json::array()}};
  const std::string file = ctx.outDir + "/promo/cloud_banners.json";
  if (!WriteText(file, list.dump(2) + "\n")) {
    ctx.Fail("cannot write " + file);
    return;
  }
  ctx.AddPreview({"promo/: the sample cross-promotions (cards, icons, strips)", std::move(preview), 46, ""});
}

}  // namespace

// Both jobs create promo/ themselves, so neither relies on the other having run.
std::vector<Job> PromoArtJobs() { return {{"promo:banners", BuildPromo}, {"promo:week-banners", BuildWeekBanners}}; }

}  // namespace art
