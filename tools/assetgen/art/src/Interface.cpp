// Interface sheets under ui/: kit (buttons, panels, tabs, toggles, sliders, plates), icons,
// ratings (rating words, combo digits, count-in), modes (mode-select cards); single pictures
// ui/title.png and ui/loading.png; week banners weekselect/<weekId>.png; the achievement icon.
// ui/kit.json gives the nine-slice borders of the stretchable kit pieces.
#include "Interface.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "Atlas.h"
#include "Character.h"
#include "Icons.h"
#include "ScreenMock.h"
#include "Text.h"

namespace art {
namespace {

struct Sliced {
  std::string name;
  int border;
};

const char* kButtonColors[] = {"mint", "sky", "orange", "red", "purple", "steel", "yellow"};

// A chunky button: a body on a darker base; pressed sinks onto the base.
Surface Button(const JobContext& ctx, double w, double h, const std::string& color, bool pressed,
               double radius) {
  Surface s = MakeSurface(int(w), int(h));
  Painter p(s.get(), ctx.palette);
  p.SetOutline(6);
  p.SetShadeOffset(8);
  const double lip = 14, sink = pressed ? 10 : 0, o = 7;
  p.Shaded({RoundRect(o, o + lip, w - 2 * o, h - 2 * o - lip, radius)}, p.palette().ShadeName(color));
  Shape body = RoundRect(o, o + sink, w - 2 * o, h - 2 * o - lip, radius);
  p.Shaded({body}, color);
  if (!pressed) p.Highlight({body}, 0.45);
  else p.Flat({body}, "ink", 0.12);
  return s;
}

Surface Panel(const JobContext& ctx, double w, double h, const std::string& body,
              const std::string& rim, double radius) {
  Surface s = MakeSurface(int(w), int(h));
  Painter p(s.get(), ctx.palette);
  p.SetOutline(7);
  p.SetShadeOffset(10);
  p.Shaded({RoundRect(8, 8, w - 16, h - 16, radius)}, rim);
  p.ShadedNoOutline({RoundRect(26, 26, w - 52, h - 52, radius - 16)}, body);
  return s;
}

Surface Plate(const JobContext& ctx, double w, double h, const std::string& color, double alpha) {
  Surface s = MakeSurface(int(w), int(h));
  Painter p(s.get(), ctx.palette);
  p.Flat({RoundRect(4, 4, w - 8, h - 8, (h - 8) / 2)}, "ink", alpha);
  p.Flat({RoundRect(10, 10, w - 20, h - 20, (h - 20) / 2)}, color, alpha);
  return s;
}

Surface Tab(const JobContext& ctx, bool on) {
  const double w = 300, h = 120;
  Surface s = MakeSurface(int(w), int(h));
  Painter p(s.get(), ctx.palette);
  p.SetOutline(6);
  Shape tab = [=](cairo_t* c) {
    cairo_new_sub_path(c);
    cairo_arc(c, w - 40, 40, 32, -M_PI / 2, 0);
    cairo_line_to(c, w - 8, h - 10);
    cairo_line_to(c, 8, h - 10);
    cairo_arc(c, 40, 40, 32, M_PI, 1.5 * M_PI);
    cairo_close_path(c);
  };
  p.Shaded({tab}, on ? "yellow" : "violet");
  if (on) p.Highlight({tab}, 0.4);
  return s;
}

Surface Toggle(const JobContext& ctx, bool on) {
  Surface s = MakeSurface(180, 100);
  Painter p(s.get(), ctx.palette);
  p.SetOutline(6);
  p.Shaded({RoundRect(10, 16, 160, 72, 36)}, on ? "mint" : "slate");
  const double kx = on ? 130 : 50;
  p.Shaded({Circle(kx, 50, 32)}, "white");
  p.Highlight({Circle(kx, 50, 32)});
  return s;
}

Surface Bar(const JobContext& ctx, double w, double h, const std::string& color, bool outline) {
  Surface s = MakeSurface(int(w), int(h));
  Painter p(s.get(), ctx.palette);
  p.SetOutline(5);
  p.SetShadeOffset(5);
  Shape b = RoundRect(6, 6, w - 12, h - 12, (h - 12) / 2);
  if (outline) p.Shaded({b}, color);
  else p.ShadedNoOutline({b}, color);
  return s;
}

Surface Knob(const JobContext& ctx) {
  Surface s = MakeSurface(96, 96);
  Painter p(s.get(), ctx.palette);
  p.SetOutline(6);
  p.Shaded({Circle(48, 48, 38)}, "yellow");
  p.Highlight({Circle(48, 48, 38)});
  return s;
}

Surface Checkbox(const JobContext& ctx, const Font& font, bool on) {
  Surface s = MakeSurface(100, 100);
  Painter p(s.get(), ctx.palette);
  p.SetOutline(6);
  p.Shaded({RoundRect(10, 10, 80, 80, 18)}, on ? "mint" : "cream");
  if (on) DrawUiIcon(p, font, "check", 50, 48, 64);
  return s;
}

Surface RoundButton(const JobContext& ctx, const Font& font, const std::string& color,
                    const std::string& icon, bool pressed) {
  Surface s = MakeSurface(150, 160);
  Painter p(s.get(), ctx.palette);
  p.SetOutline(6);
  const double sink = pressed ? 8 : 0;
  p.Shaded({Circle(75, 86, 64)}, p.palette().ShadeName(color));
  p.Shaded({Circle(75, 74 + sink, 64)}, color);
  if (!pressed) p.Highlight({Circle(75, 74, 64)}, 0.45);
  DrawUiIcon(p, font, icon, 75, 74 + sink, 78);
  return s;
}

Surface Spinner(const JobContext& ctx, int frame) {
  Surface s = MakeSurface(140, 140);
  Painter p(s.get(), ctx.palette);
  p.SetOutline(4);
  for (int i = 0; i < 8; ++i) {
    double a = (i + frame) * M_PI / 4, r = 10 + 8 * (i / 7.0);
    p.Outlined({Circle(70 + std::cos(a) * 44, 70 + std::sin(a) * 44, r)}, i == 7 ? "yellow" : "white");
  }
  return s;
}

Surface HealthBar(const JobContext& ctx, bool frame) {
  Surface s = MakeSurface(900, 64);
  Painter p(s.get(), ctx.palette);
  p.SetOutline(6);
  if (frame) {
    p.Flat({RoundRect(4, 4, 892, 56, 28)}, "ink");
  } else {
    // white so the game can tint it with a character's health-bar colour
    p.Flat({RoundRect(12, 12, 876, 40, 20)}, "white");
    p.Flat({RoundRect(12, 36, 876, 16, 8)}, "steel", 0.5);
  }
  return s;
}

void BuildKit(JobContext& ctx) {
  Font font(ctx.fontPath);
  Atlas atlas;
  std::vector<Sliced> sliced;
  for (const char* c : kButtonColors) {
    const std::string n = std::string("button_") + c;
    atlas.Add(n, Button(ctx, 460, 170, c, false, 48));
    atlas.Add(n + "_pressed", Button(ctx, 460, 170, c, true, 48));
    sliced.push_back({n, 56});
    sliced.push_back({n + "_pressed", 56});
  }
  const std::pair<const char*, const char*> rounds[] = {{"mint", "play"}, {"sky", "back"},
      {"orange", "pause"}, {"red", "close"}, {"purple", "settings"}, {"yellow", "replay"}, {"sky", "home"}};
  for (auto [c, icon] : rounds) {
    const std::string n = std::string("round_") + icon;
    atlas.Add(n, RoundButton(ctx, font, c, icon, false));
    atlas.Add(n + "_pressed", RoundButton(ctx, font, c, icon, true));
  }
  atlas.Add("panel", Panel(ctx, 400, 400, "cream", "purple", 60)); sliced.push_back({"panel", 80});
  atlas.Add("panel_dark", Panel(ctx, 400, 400, "navy", "violet", 60)); sliced.push_back({"panel_dark", 80});
  atlas.Add("popup", Panel(ctx, 400, 400, "white", "sky", 60)); sliced.push_back({"popup", 80});
  atlas.Add("cell", Panel(ctx, 400, 200, "violet", "navy", 40)); sliced.push_back({"cell", 60});
  atlas.Add("cell_selected", Panel(ctx, 400, 200, "purple", "yellow", 40)); sliced.push_back({"cell_selected", 60});
  atlas.Add("dialog_box", Panel(ctx, 400, 300, "white", "ink", 50)); sliced.push_back({"dialog_box", 70});
  atlas.Add("toast", Plate(ctx, 300, 110, "navy", 0.92)); sliced.push_back({"toast", 54});
  atlas.Add("plate", Plate(ctx, 300, 90, "ink", 0.75)); sliced.push_back({"plate", 44});
  atlas.Add("plate_light", Plate(ctx, 300, 90, "cream", 1)); sliced.push_back({"plate_light", 44});
  atlas.Add("header", Button(ctx, 460, 150, "purple", false, 30)); sliced.push_back({"header", 48});
  atlas.Add("tab_on", Tab(ctx, true)); sliced.push_back({"tab_on", 50});
  atlas.Add("tab_off", Tab(ctx, false)); sliced.push_back({"tab_off", 50});
  atlas.Add("toggle_on", Toggle(ctx, true));
  atlas.Add("toggle_off", Toggle(ctx, false));
  atlas.Add("checkbox_on", Checkbox(ctx, font, true));
  atlas.Add("checkbox_off", Checkbox(ctx, font, false));
  atlas.Add("slider_track", Bar(ctx, 300, 48, "navy", true)); sliced.push_back({"slider_track", 24});
  atlas.Add("slider_fill", Bar(ctx, 300, 48, "mint", false)); sliced.push_back({"slider_fill", 24});
  atlas.Add("slider_knob", Knob(ctx));
  atlas.Add("progress_track", Bar(ctx, 300, 60, "ink", true)); sliced.push_back({"progress_track", 30});
  atlas.Add("progress_fill", Bar(ctx, 300, 60, "yellow", false)); sliced.push_back({"progress_fill", 30});
  atlas.Add("health_frame", HealthBar(ctx, true)); sliced.push_back({"health_frame", 32});
  atlas.Add("health_fill", HealthBar(ctx, false)); sliced.push_back({"health_fill", 32});
  for (int i = 0; i < 8; ++i) atlas.Add(FrameName("spinner", i), Spinner(ctx, i));
  const std::string dir = ctx.outDir + "/ui";
  std::string error;
  if (!MakeDirs(dir) || !atlas.Write(dir, "kit", &error)) {
    ctx.Fail(error.empty() ? "cannot create " + dir : error);
    return;
  }
  nlohmann::json j = nlohmann::json::object();
  for (const auto& s : sliced) j[s.name] = {{"border", {s.border, s.border, s.border, s.border}}};
  WriteText(dir + "/kit.json", nlohmann::json({{"atlas", "kit.xml"}, {"nineSlice", j}}).dump(2) + "\n");
  ctx.Record({"ui", "kit", "ui/kit.png", "ui/kit.xml", "ui/kit.json"});
  Surface copy = MakeSurface(cairo_image_surface_get_width(atlas.sheet()), cairo_image_surface_get_height(atlas.sheet()));
  Blit(copy.get(), atlas.sheet(), 0, 0);
  ctx.AddPreview({"ui/kit: buttons (normal, pressed), panels, tabs, toggles, sliders, plates", std::move(copy), 40, ""});
}

void BuildIcons(JobContext& ctx) {
  Font font(ctx.fontPath);
  Atlas atlas;
  for (const auto& name : IconNames()) {
    Surface s = MakeSurface(144, 144);
    Painter p(s.get(), ctx.palette);
    DrawUiIcon(p, font, name, 72, 72, 128);
    atlas.Add(name, std::move(s));
  }
  const std::string dir = ctx.outDir + "/ui";
  std::string error;
  if (!MakeDirs(dir) || !atlas.Write(dir, "icons", &error)) {
    ctx.Fail(error.empty() ? "cannot create " + dir : error);
    return;
  }
  ctx.Record({"ui", "icons", "ui/icons.png", "ui/icons.xml", ""});
  Surface copy = MakeSurface(cairo_image_surface_get_width(atlas.sheet()), cairo_image_surface_get_height(atlas.sheet()));
  Blit(copy.get(), atlas.sheet(), 0, 0);
  ctx.AddPreview({"ui/icons", std::move(copy), 41, ""});
}

// Bold lettering with a thick outline, a shade band and a slight tilt.
Surface Word(const JobContext& ctx, const Font& font, const std::string& text, double size,
             const std::string& fill, double tilt) {
  // room for the outline, the drop shadow and the tilt
  const double tw = TextWidth(font, text, size);
  const double w = tw + size * 0.9, h = size * 1.7 + tw * std::sin(std::fabs(tilt) * M_PI / 180);
  Surface s = MakeSurface(int(w), int(h));
  Painter p(s.get(), ctx.palette);
  cairo_translate(p.cr(), w / 2, h / 2);
  cairo_rotate(p.cr(), tilt * M_PI / 180);
  TextStyle st;
  st.size = size;
  st.fill = fill;
  st.shade = p.palette().ShadeName(fill);
  st.outlineWidth = size * 0.2;
  DrawText(p, font, text, 0, 0, st);
  return s;
}

void BuildRatings(JobContext& ctx) {
  Font font(ctx.fontPath);
  Atlas atlas;
  const std::tuple<const char*, const char*, const char*> words[] = {
      {"perfect", "PERFECT!", "yellow"}, {"good", "GOOD", "mint"}, {"cool", "COOL", "sky"},
      {"bad", "BAD", "purple"}, {"miss", "MISS", "red"}, {"combo", "COMBO", "white"},
      {"ready", "READY?", "pink"}, {"set", "SET", "orange"}, {"go", "GO!", "yellow"},
      {"clear", "CLEAR!", "mint"}, {"failed", "FAILED", "red"}, {"new_record", "NEW RECORD!", "yellow"}};
  for (auto [name, text, color] : words) {
    const bool big = std::string(name) == "ready" || std::string(name) == "go" || std::string(name) == "set";
    atlas.Add(name, Word(ctx, font, text, big ? 140 : 96, color, -5));
  }
  for (int d = 0; d < 10; ++d) {
    atlas.Add("num" + std::to_string(d), Word(ctx, font, std::to_string(d), 96, "white", 0));
  }
  const std::string dir = ctx.outDir + "/ui";
  std::string error;
  if (!MakeDirs(dir) || !atlas.Write(dir, "ratings", &error)) {
    ctx.Fail(error.empty() ? "cannot create " + dir : error);
    return;
  }
  ctx.Record({"ui", "ratings", "ui/ratings.png", "ui/ratings.xml", ""});
  Surface copy = MakeSurface(cairo_image_surface_get_width(atlas.sheet()), cairo_image_surface_get_height(atlas.sheet()));
  Blit(copy.get(), atlas.sheet(), 0, 0);
  ctx.AddPreview({"ui/ratings: rating words, combo digits num0-num9, count-in", std::move(copy), 42, ""});
}

void Burst(Painter& p, double cx, double cy, double r, int rays, const std::string& a,
           const std::string& b) {
  for (int i = 0; i < rays; ++i) {
    double a0 = i * 2 * M_PI / rays, a1 = (i + 1) * 2 * M_PI / rays;
    p.Flat({Polygon({{cx, cy}, {cx + std::cos(a0) * r, cy + std::sin(a0) * r},
                     {cx + std::cos(a1) * r, cy + std::sin(a1) * r}})}, i % 2 ? a : b);
  }
}

Surface Title(const JobContext& ctx, const Font& font) {
  const int w = 1000, h = 600;
  Surface s = MakeSurface(w, h);
  Painter p(s.get(), ctx.palette);
  cairo_save(p.cr());
  cairo_arc(p.cr(), w / 2.0, h / 2.0, 290, 0, 2 * M_PI);
  cairo_clip(p.cr());
  Burst(p, w / 2.0, h / 2.0, 600, 24, "purple", "violet");
  cairo_restore(p.cr());
  p.SetOutline(8);
  p.Line([&](cairo_t* c) { cairo_arc(c, w / 2.0, h / 2.0, 290, 0, 2 * M_PI); }, "ink", 14);
  DrawUiIcon(p, font, "music", 150, 130, 150);
  DrawUiIcon(p, font, "star", 860, 110, 110);
  DrawUiIcon(p, font, "star", 150, 500, 80);
  for (auto [text, y, size, color, tilt] : {std::tuple{"TEMPO", 220.0, 190.0, "yellow", -6.0},
                                             std::tuple{"CLASH", 400.0, 210.0, "pink", -6.0}}) {
    cairo_save(p.cr());
    cairo_translate(p.cr(), w / 2.0, y);
    cairo_rotate(p.cr(), tilt * M_PI / 180);
    TextStyle st;
    st.size = size;
    st.fill = color;
    st.shade = p.palette().ShadeName(color);
    st.outlineWidth = 34;
    DrawText(p, font, text, 0, 0, st);
    cairo_restore(p.cr());
  }
  return s;
}

struct ModeCard {
  std::string id, label, icon, color;
};

Surface Card(const JobContext& ctx, const Font& font, const ModeCard& m, bool locked) {
  const int w = 480, h = 320;
  Surface s = MakeSurface(w, h);
  Painter p(s.get(), ctx.palette);
  p.SetOutline(7);
  p.SetShadeOffset(10);
  Shape body = RoundRect(10, 10, w - 20, h - 34, 44);
  p.Shaded({RoundRect(10, 24, w - 20, h - 34, 44)}, p.palette().ShadeName(m.color));
  p.Shaded({body}, m.color);
  cairo_save(p.cr());
  cairo_new_path(p.cr());
  body(p.cr());
  cairo_clip(p.cr());
  Burst(p, w * 0.5, h * 0.38, 500, 20, m.color, p.palette().ShadeName(m.color));
  p.Flat({RoundRect(0, 0, w, h, 0)}, m.color, 0.35);
  cairo_restore(p.cr());
  p.Highlight({body}, 0.35);
  DrawUiIcon(p, font, m.icon, w / 2.0, 120, 170);
  p.Flat({RoundRect(40, h - 110, w - 80, 70, 35)}, "ink", 0.85);
  TextStyle st;
  st.size = 44;
  st.outlineWidth = 9;
  DrawTextFit(p, font, m.label, w / 2.0, h - 75, w - 120, st);
  if (locked) {
    p.Flat({RoundRect(10, 10, w - 20, h - 34, 44)}, "ink", 0.55);
    DrawUiIcon(p, font, "lock", w / 2.0, 120, 150);
  }
  return s;
}

const std::vector<ModeCard>& ModeCards() {
  static const std::vector<ModeCard> cards = {
      {"story", "STORY", "mode_story", "red"},        {"freeplay", "FREE PLAY", "mode_freeplay", "sky"},
      {"twoplayer", "2 PLAYERS", "mode_twoplayer", "purple"}, {"noteup", "NOTE UP", "mode_noteup", "mint"},
      {"food", "FOOD PARTY", "mode_food", "orange"},   {"shooting", "SHOOTER", "mode_shooting", "slate"},
      {"ball", "BOUNCE", "mode_ball", "pink"},         {"chartest", "SING TEST", "mode_chartest", "violet"},
      {"wordgame", "WORD RUSH", "mode_wordgame", "yellow"}, {"challenge", "CHALLENGE", "mode_challenge", "crimson"},
      {"event", "LIVE EVENT", "mode_event", "blue"}};
  return cards;
}

void BuildModes(JobContext& ctx) {
  Font font(ctx.fontPath);
  Atlas atlas;
  for (const auto& m : ModeCards()) {
    atlas.Add("mode_" + m.id, Card(ctx, font, m, false));
    atlas.Add("mode_" + m.id + "_locked", Card(ctx, font, m, true));
  }
  const std::string dir = ctx.outDir + "/ui";
  std::string error;
  if (!MakeDirs(dir) || !atlas.Write(dir, "modes", &error)) {
    ctx.Fail(error.empty() ? "cannot create " + dir : error);
    return;
  }
  ctx.Record({"ui", "modes", "ui/modes.png", "ui/modes.xml", ""});
  Surface copy = MakeSurface(cairo_image_surface_get_width(atlas.sheet()), cairo_image_surface_get_height(atlas.sheet()));
  Blit(copy.get(), atlas.sheet(), 0, 0);
  ctx.AddPreview({"ui/modes: mode-select cards (and locked)", std::move(copy), 43, ""});
}

void BuildPictures(JobContext& ctx) {
  Font font(ctx.fontPath);
  const std::string dir = ctx.outDir + "/ui";
  if (!MakeDirs(dir)) {
    ctx.Fail("cannot create " + dir);
    return;
  }
  Surface title = Title(ctx, font);
  cairo_surface_write_to_png(title.get(), (dir + "/title.png").c_str());
  ctx.Record({"ui", "title", "ui/title.png", "", ""});

  // the loading overlay: full screen, dark with a pattern of notes, a plate and a spinner
  Surface load = MakeSurface(1080, 1920);
  {
    Painter p(load.get(), ctx.palette);
    p.Flat({[](cairo_t* c) { cairo_rectangle(c, 0, 0, 1080, 1920); }}, "navy");
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 9; ++x) {
        cairo_save(p.cr());
        cairo_push_group(p.cr());
        DrawUiIcon(p, font, (x + y) % 2 ? "music" : "star", 60 + x * 120 + (y % 2) * 60, 60 + y * 120, 70);
        cairo_pop_group_to_source(p.cr());
        cairo_paint_with_alpha(p.cr(), 0.12);
        cairo_restore(p.cr());
      }
    Surface t = Title(ctx, font);
    Blit(load.get(), t.get(), 90, 480, 0.9);
    p.Flat({RoundRect(290, 1160, 500, 110, 55)}, "ink", 0.9);
    TextStyle st;
    st.size = 56;
    st.outlineWidth = 10;
    DrawText(p, font, "LOADING...", 540, 1215, st);
    Surface sp = Spinner(ctx, 0);
    Blit(load.get(), sp.get(), 470, 1320);
  }
  cairo_surface_write_to_png(load.get(), (dir + "/loading.png").c_str());
  ctx.Record({"ui", "loading", "ui/loading.png", "", ""});

  const std::string adir = ctx.outDir + "/achievements";
  MakeDirs(adir);
  Surface ach = MakeSurface(256, 256);
  {
    Painter p(ach.get(), ctx.palette);
    p.SetOutline(8);
    p.Shaded({Circle(128, 128, 112)}, "purple");
    DrawUiIcon(p, font, "trophy", 128, 122, 150);
    DrawUiIcon(p, font, "star", 200, 200, 70);
  }
  cairo_surface_write_to_png(ach.get(), (adir + "/unlock_mode_icon.png").c_str());
  ctx.Record({"ui", "unlock_mode_icon", "achievements/unlock_mode_icon.png", "", ""});

  Surface preview = MakeSurface(1000 + 40 + 256, 600);
  Blit(preview.get(), title.get(), 0, 0);
  Blit(preview.get(), ach.get(), 1040, 0);
  ctx.AddPreview({"ui/title.png, achievements/unlock_mode_icon.png", std::move(preview), 44, ""});
  Surface loadHalf = MakeSurface(540, 960);
  Blit(loadHalf.get(), load.get(), 0, 0, 0.5);
  ctx.AddPreview({"4 loading", std::move(loadHalf), 1, ART_SCREENS_ROW});
}

// Menu backdrops: ui/home_background.png (the title with the hero and the partner on a burst)
// and ui/menu_background.png (the quiet pattern behind lists and popups), both 1080 x 1920.
void BuildBackgrounds(JobContext& ctx) {
  Font font(ctx.fontPath);
  const std::string dir = ctx.outDir + "/ui";
  if (!MakeDirs(dir)) {
    ctx.Fail("cannot create " + dir);
    return;
  }
  auto pattern = [&](Painter& p, const std::string& base, const std::string& dots) {
    p.Flat({[](cairo_t* c) { cairo_rectangle(c, 0, 0, 1080, 1920); }}, base);
    for (int y = 0; y < 17; ++y) {
      for (int x = 0; x < 10; ++x) {
        const double cx = 54 + x * 108 + (y % 2) * 54, cy = 60 + y * 116;
        p.Flat({Circle(cx, cy, 12 + (x + y) % 3 * 3)}, dots, 0.5);
      }
    }
  };
  Surface home = MakeSurface(1080, 1920);
  {
    Painter p(home.get(), ctx.palette);
    pattern(p, "violet", "purple");
    cairo_save(p.cr());
    cairo_arc(p.cr(), 540, 1150, 760, 0, 2 * M_PI);
    cairo_clip(p.cr());
    Burst(p, 540, 1150, 1400, 32, "purple", "pink");
    cairo_restore(p.cr());
    p.Flat({[](cairo_t* c) { cairo_rectangle(c, 0, 1560, 1080, 360); }}, "navy");
    p.Flat({[](cairo_t* c) { cairo_rectangle(c, 0, 1560, 1080, 18); }}, "ink");
    Surface title = Title(ctx, font);
    Blit(home.get(), title.get(), 40, 90);
    p.SetOutline(6);
    p.SetShadeOffset(10);
    if (auto* d = FirstOfRole(ctx.characters, "partner")) {
      Pose pose = SingFrames(2)[1];
      pose.accentLane = -1;
      DrawCharacter(p, *d, pose, 330, 1580, 1.35);
    }
    if (auto* d = FirstOfRole(ctx.characters, "hero")) {
      Pose pose = SingFrames(3)[1];
      pose.accentLane = -1;
      DrawCharacter(p, *d, pose, 730, 1600, 1.5);
    }
  }
  Surface menu = MakeSurface(1080, 1920);
  {
    Painter p(menu.get(), ctx.palette);
    pattern(p, "navy", "violet");
  }
  for (auto [name, img] : {std::pair{"home_background", home.get()}, std::pair{"menu_background", menu.get()}}) {
    const std::string file = dir + "/" + name + ".png";
    if (cairo_surface_write_to_png(img, file.c_str()) != CAIRO_STATUS_SUCCESS) {
      ctx.Fail("cannot write " + file);
      return;
    }
    ctx.Record({"ui", name, "ui/" + std::string(name) + ".png", "", ""});
  }
  Surface homeHalf = MakeSurface(540, 960), menuHalf = MakeSurface(540, 960);
  Blit(homeHalf.get(), home.get(), 0, 0, 0.5);
  Blit(menuHalf.get(), menu.get(), 0, 0, 0.5);
  ctx.AddPreview({"2 home", std::move(homeHalf), 1, ART_SCREENS_ROW});
  ctx.AddPreview({"3 menu", std::move(menuHalf), 1, ART_SCREENS_ROW});
}

// Week banners: the week's opponent on a burst, "WEEK n" and the name on plates.
void BuildBanners(JobContext& ctx) {
  Font font(ctx.fontPath);
  const std::string dir = ctx.outDir + "/weekselect";
  if (!MakeDirs(dir)) {
    ctx.Fail("cannot create " + dir);
    return;
  }
  struct Week { std::string id, character, title; };
  // the week ids of the song catalogue, each with its opponent
  const std::vector<Week> weeks = {{"Default", "", "TEMPO CLASH"}, {"tutorial", "pim", "TUTORIAL"},
                                   {"week1", "vela", "WEEK 1"}, {"week2", "bitsy", "WEEK 2"},
                                   {"week3", "duke", "WEEK 3"}, {"freeplay", "rico", "FREE PLAY"}};
  const int w = 1000, h = 300;
  Surface preview = MakeSurface(w * 2 + 20, (h + 20) * 3);
  int index = 0;
  for (const auto& wk : weeks) {
    const CharacterDesign* d = nullptr;
    for (const auto& c : ctx.characters) if (c.id == wk.character) d = &c;
    Surface s = MakeSurface(w, h);
    Painter p(s.get(), ctx.palette);
    p.SetOutline(7);
    const std::string color = d ? d->healthColor : "purple";
    Shape body = RoundRect(8, 8, w - 16, h - 16, 50);
    p.Shaded({body}, color);
    cairo_save(p.cr());
    cairo_new_path(p.cr());
    body(p.cr());
    cairo_clip(p.cr());
    Burst(p, w * 0.78, h * 0.5, 900, 28, color, p.palette().ShadeName(color));
    if (d) {
      Face f = ExpressionFace("smug", false);
      DrawHead(p, *d, f, w * 0.78, h * 0.62, 1.25, -6);
    } else {
      DrawUiIcon(p, font, "music", w * 0.78, h * 0.5, 200);
    }
    cairo_restore(p.cr());
    p.Line([&](cairo_t* c) { cairo_new_sub_path(c); body(c); }, "ink", 14);
    p.Flat({RoundRect(50, 50, 500, 110, 55)}, "ink", 0.85);
    TextStyle st;
    st.size = 70;
    st.outlineWidth = 12;
    st.fill = "yellow";
    st.shade = "orange";
    DrawTextFit(p, font, wk.title, 300, 105, 440, st);
    if (d) {
      p.Flat({RoundRect(70, 180, 360, 76, 38)}, "white");
      TextStyle ns;
      ns.size = 46;
      ns.fill = "ink";
      ns.outline = "white";
      ns.outlineWidth = 4;
      ns.dropShadow = false;
      DrawTextFit(p, font, wk.character == "rico" ? "ALL SONGS" : "VS " + d->name, 250, 218, 320, ns);
    }
    const std::string file = dir + "/" + wk.id + ".png";
    if (cairo_surface_write_to_png(s.get(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
      ctx.Fail("cannot write " + file);
      return;
    }
    ctx.Record({"banner", wk.id, "weekselect/" + wk.id + ".png", "", ""});
    Blit(preview.get(), s.get(), (index % 2) * (w + 20), (index / 2) * (h + 20));
    ++index;
  }
  ctx.AddPreview({"weekselect/<weekId>.png: week banners", std::move(preview), 45, ""});
}

}  // namespace

std::vector<Job> InterfaceJobs() {
  return {{"ui:kit", BuildKit}, {"ui:icons", BuildIcons}, {"ui:ratings", BuildRatings},
          {"ui:modes", BuildModes}, {"ui:pictures", BuildPictures}, {"ui:banners", BuildBanners},
          {"ui:backgrounds", BuildBackgrounds}};
}

}  // namespace art
