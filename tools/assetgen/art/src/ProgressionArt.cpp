// Sheets under progression/:
//   badges: achievement badges badge_<kind> (song, score, week, accuracy, mode, crown, streak,
//           event, night, hidden, lost): a medal on a ribbon with the kind's emblem.
//   pieces: road-map node_card and node_lock (the locked overlay), fork (the bar a branch
//           hangs from), connector_left / connector_right / connector_bottom, the goal marks
//           mark_collected and mark_by_ad; the login-day tile login_day (white, tinted by
//           state); the event week rows event_week_row, event_week_glow, event_week_finished.
#include "ProgressionArt.h"

#include <cmath>

#include "Atlas.h"
#include "Icons.h"
#include "Text.h"

namespace art {
namespace {

bool WriteSheet(JobContext& ctx, Atlas& atlas, const std::string& base, const std::string& title) {
  const std::string dir = ctx.outDir + "/progression";
  std::string error;
  if (!MakeDirs(dir) || !atlas.Write(dir, base, &error)) {
    ctx.Fail(error.empty() ? "cannot create " + dir : error);
    return false;
  }
  ctx.Record({"progression", base, "progression/" + base + ".png", "progression/" + base + ".xml", ""});
  Surface copy = MakeSurface(cairo_image_surface_get_width(atlas.sheet()), cairo_image_surface_get_height(atlas.sheet()));
  Blit(copy.get(), atlas.sheet(), 0, 0);
  ctx.AddPreview({title, std::move(copy), 52, ""});
  return true;
}

// A crescent moon centred on (cx, cy).
void Moon(Painter& p, double cx, double cy, double r) {
  cairo_t* c = p.cr();
  cairo_save(c);
  cairo_push_group(c);
  p.Shaded({Circle(cx, cy, r)}, "yellow");
  cairo_set_operator(c, CAIRO_OPERATOR_CLEAR);
  cairo_arc(c, cx + r * 0.55, cy - r * 0.35, r * 0.85, 0, 2 * M_PI);
  cairo_fill(c);
  cairo_pop_group_to_source(c);
  cairo_paint(c);
  cairo_restore(c);
}

Surface Badge(const JobContext& ctx, const Font& font, const std::string& kind, const char* color, const char* icon) {
  Surface s = MakeSurface(220, 250);
  Painter p(s.get(), ctx.palette);
  p.SetOutline(7);
  // Ribbon tails behind the medal.
  p.Shaded({Polygon({{62, 150}, {98, 160}, {84, 238}, {64, 218}, {42, 232}})}, "red");
  p.Shaded({Polygon({{158, 150}, {122, 160}, {136, 238}, {156, 218}, {178, 232}})}, "red");
  // The medal: a rim in the kind's colour and a dark face.
  Shape rim = Circle(110, 104, 92);
  p.Shaded({rim}, color);
  p.Highlight({rim}, 0.45);
  p.ShadedNoOutline({Circle(110, 104, 70)}, "navy");
  p.Line([](cairo_t* c) { cairo_arc(c, 110, 104, 70, 0, 2 * M_PI); }, "ink", 5);
  if (kind == "night") {
    Moon(p, 110, 104, 44);
    DrawUiIcon(p, font, "star", 150, 70, 34);
  } else if (kind == "hidden") {
    TextStyle st;
    st.size = 96;
    st.fill = "steel";
    st.outlineWidth = 10;
    DrawText(p, font, "?", 110, 108, st);
  } else if (kind == "lost") {
    DrawUiIcon(p, font, "heart", 110, 106, 96);
    p.Line([](cairo_t* c) {
      cairo_move_to(c, 108, 66);
      cairo_line_to(c, 96, 94);
      cairo_line_to(c, 118, 108);
      cairo_line_to(c, 104, 140);
    }, "ink", 8);
  } else {
    DrawUiIcon(p, font, icon, 110, 104, 96);
  }
  return s;
}

void BuildBadges(JobContext& ctx) {
  Font font(ctx.fontPath);
  Atlas atlas;
  struct Kind { const char* id; const char* color; const char* icon; };
  const Kind kinds[] = {{"song", "purple", "music"},   {"score", "orange", "star"},   {"week", "sky", "calendar"},
                        {"accuracy", "mint", "check"}, {"mode", "blue", "mode_noteup"}, {"crown", "yellow", "trophy"},
                        {"streak", "red", "speed_up"}, {"event", "pink", "mic"},       {"night", "violet", ""},
                        {"hidden", "slate", ""},       {"lost", "steel", ""}};
  for (const Kind& k : kinds) atlas.Add(std::string("badge_") + k.id, Badge(ctx, font, k.id, k.color, k.icon));
  WriteSheet(ctx, atlas, "badges", "progression/badges: achievement badges");
}

void BuildPieces(JobContext& ctx) {
  Font font(ctx.fontPath);
  Atlas atlas;
  {  // A road-map node: a card that holds the goal icons in a row.
    Surface s = MakeSurface(420, 260);
    Painter p(s.get(), ctx.palette);
    p.SetOutline(7);
    p.Shaded({RoundRect(8, 8, 404, 244, 40)}, "violet");
    p.Highlight({RoundRect(8, 8, 404, 244, 40)}, 0.3);
    p.ShadedNoOutline({RoundRect(30, 30, 360, 200, 28)}, "navy");
    atlas.Add("node_card", std::move(s), false);
  }
  {  // Its lock overlay: the card dimmed, a padlock in the middle.
    Surface s = MakeSurface(420, 260);
    Painter p(s.get(), ctx.palette);
    p.Flat({RoundRect(8, 8, 404, 244, 40)}, "ink", 0.65);
    DrawUiIcon(p, font, "lock", 210, 130, 120);
    atlas.Add("node_lock", std::move(s), false);
  }
  {  // The bar a fork's branches hang from (stretched to the fork's width).
    Surface s = MakeSurface(240, 48);
    Painter p(s.get(), ctx.palette);
    p.SetOutline(6);
    p.Shaded({Capsule(22, 24, 218, 24, 14)}, "steel");
    atlas.Add("fork", std::move(s), false);
  }
  for (const char* side : {"left", "right"}) {  // connectors to a branch's neighbours
    Surface s = MakeSurface(140, 48);
    Painter p(s.get(), ctx.palette);
    p.SetOutline(6);
    const bool left = std::string(side) == "left";
    p.Shaded({Capsule(left ? 18 : 30, 24, left ? 110 : 122, 24, 12)}, "steel");
    p.Flat({Circle(left ? 30 : 110, 24, 5)}, "white", 0.8);
    atlas.Add(std::string("connector_") + side, std::move(s), false);
  }
  {  // The connector down to the next node.
    Surface s = MakeSurface(48, 140);
    Painter p(s.get(), ctx.palette);
    p.SetOutline(6);
    p.Shaded({Capsule(24, 18, 24, 122, 12)}, "steel");
    p.Flat({Circle(24, 70, 5)}, "white", 0.8);
    atlas.Add("connector_bottom", std::move(s), false);
  }
  {  // Goal marks: passed by play, passed by watching an ad.
    struct Mark { const char* id; const char* color; const char* icon; };
    for (const Mark& m : {Mark{"mark_collected", "green", "check"}, Mark{"mark_by_ad", "orange", "ad"}}) {
      Surface s = MakeSurface(110, 110);
      Painter p(s.get(), ctx.palette);
      p.SetOutline(6);
      p.Shaded({Circle(55, 55, 48)}, m.color);
      p.Highlight({Circle(55, 55, 48)}, 0.4);
      DrawUiIcon(p, font, m.icon, 55, 56, 66);
      atlas.Add(m.id, std::move(s));
    }
  }
  {  // A login day: a white tile (tinted by its state) with a plate for the day's label.
    Surface s = MakeSurface(220, 260);
    Painter p(s.get(), ctx.palette);
    p.SetOutline(7);
    p.Shaded({RoundRect(10, 10, 200, 240, 30)}, "white");
    p.Flat({RoundRect(26, 26, 168, 44, 20)}, "ink", 0.8);
    p.Flat({RoundRect(34, 86, 152, 146, 22)}, "steel", 0.35);
    atlas.Add("login_day", std::move(s), false);
  }
  {  // Event week rows: the row, its glow (the current week) and its finished look.
    Surface row = MakeSurface(920, 220);
    {
      Painter p(row.get(), ctx.palette);
      p.SetOutline(7);
      p.Shaded({RoundRect(12, 12, 896, 196, 44)}, "navy");
      p.ShadedNoOutline({RoundRect(32, 32, 300, 156, 30)}, "violet");
      p.Flat({RoundRect(352, 40, 530, 140, 26)}, "ink", 0.45);
    }
    atlas.Add("event_week_row", std::move(row), false);
    Surface glow = MakeSurface(920, 220);
    {
      Painter p(glow.get(), ctx.palette);
      for (int i = 0; i < 5; ++i)
        p.Line([i](cairo_t* c) {
          const double d = 4 + i * 3;
          const double x = 12 - d / 2, y = 12 - d / 2, w = 896 + d, h = 196 + d, r = 44 + d / 2;
          cairo_new_sub_path(c);
          cairo_arc(c, x + w - r, y + r, r, -M_PI / 2, 0);
          cairo_arc(c, x + w - r, y + h - r, r, 0, M_PI / 2);
          cairo_arc(c, x + r, y + h - r, r, M_PI / 2, M_PI);
          cairo_arc(c, x + r, y + r, r, M_PI, 3 * M_PI / 2);
          cairo_close_path(c);
        }, "yellow", 4, 0.9 - i * 0.16);
    }
    atlas.Add("event_week_glow", std::move(glow), false);
    Surface done = MakeSurface(920, 220);
    {
      Painter p(done.get(), ctx.palette);
      p.Flat({RoundRect(12, 12, 896, 196, 44)}, "ink", 0.45);
      p.SetOutline(6);
      p.Shaded({RoundRect(640, 60, 240, 100, 50)}, "green");
      DrawUiIcon(p, font, "check", 692, 110, 70);
      TextStyle st;
      st.size = 34;
      st.outlineWidth = 7;
      DrawText(p, font, "DONE", 790, 112, st);
    }
    atlas.Add("event_week_finished", std::move(done), false);
  }
  WriteSheet(ctx, atlas, "pieces", "progression/pieces: road-map node, lock, fork and connectors, goal marks, login day, event week rows");
}

}  // namespace

std::vector<Job> ProgressionArtJobs() { return {{"progression:badges", BuildBadges}, {"progression:pieces", BuildPieces}}; }

}  // namespace art
