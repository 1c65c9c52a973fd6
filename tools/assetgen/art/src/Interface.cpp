// Interface sheets under ui/: kit (buttons, panels, tabs, toggles, sliders, plates), icons,
// ratings (rating words, combo digits, count-in). ui/kit.json gives the nine-slice borders of
// the stretchable kit pieces. The menu pictures are in MenuArt.cpp.
#include "Interface.h"

#include <cmath>
#include <utility>
#include <nlohmann/json.hpp>

#include "Atlas.h"
#include "Character.h"
#include "Icons.h"
#include "MenuArt.h"
#include "Text.h"

namespace art {
namespace {

// A kit picture that may be stretched, with the width in pixels of the border that must keep its
// shape; one number serves all four sides.
struct Sliced {
  std::string name;
  int border;
};

// Palette colours that also become part of the picture names, as in "button_mint", so a change
// here renames entries in the atlas and in kit.json.
const char* kButtonColors[] = {"mint", "sky", "orange", "red", "purple", "steel", "yellow"};

// A chunky button: a body on a darker base; pressed sinks onto the base.
Surface Button(const JobContext& ctx, double w, double h, const std::string& color, bool pressed,
               double radius) {
  Surface s = MakeSurface(int(w), int(h));
  Painter p(s.get(), ctx.palette);
  p.SetOutline(6);
  p.SetShadeOffset(8);
  // Base and body have the same height, and only the body moves. At 460 x 170 both are 142 tall:
  // the base spans y 21 to 163, the body 7 to 149, or 17 to 159 when pressed. The visible lip
  // shrinks from 14 to 4 while the picture keeps its size, so swapping the two states does not
  // move the button.
  const double lip = 14, sink = pressed ? 10 : 0, o = 7;
  p.Shaded({RoundRect(o, o + lip, w - 2 * o, h - 2 * o - lip, radius)}, p.palette().ShadeName(color));
  Shape body = RoundRect(o, o + sink, w - 2 * o, h - 2 * o - lip, radius);
  p.Shaded({body}, color);
  // The raised state catches light; the pressed one is darkened slightly instead.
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
  // Inset 18 further than the rim, which leaves a band of that width on each side. The corner
  // radius shrinks by 16 to follow the rim, so radius has to be larger than 16; a rim of 60 gives
  // a body of 44.
  p.ShadedNoOutline({RoundRect(26, 26, w - 52, h - 52, radius - 16)}, body);
  return s;
}

// Two pills, each with a radius of half its height: an ink one inset by 4 and the coloured one
// inset by 10, leaving an edge of 6. Both take the same alpha, and the second is painted over the
// first.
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
  // Only the top corners are round; the bottom stays square. The sides come partly from cairo_arc,
  // which joins the current point to the start of its arc, and closing the path draws the top
  // edge.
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
  // The knob sits 40 to either side of the middle of the track, x = 90, so both states mirror each
  // other.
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
  // Track and fill use the same shape and differ only in outline, so a fill lies exactly over its
  // track. The ends are half circles: a height of 48 gives a radius of 18, and with the inset of 6
  // that makes the border of 24 that BuildKit lists.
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
  // DrawUiIcon restores the painter's outline, so the settings made above still hold after the
  // tick is drawn.
  if (on) DrawUiIcon(p, font, "check", 50, 48, 64);
  return s;
}

Surface RoundButton(const JobContext& ctx, const Font& font, const std::string& color,
                    const std::string& icon, bool pressed) {
  Surface s = MakeSurface(150, 160);
  Painter p(s.get(), ctx.palette);
  p.SetOutline(6);
  // The face moves from y = 74 to 82 over a base fixed at 86, so the visible edge drops from 12 to
  // 4. The icon gets the same shift, or it would slide across the face.
  const double sink = pressed ? 8 : 0;
  p.Shaded({Circle(75, 86, 64)}, p.palette().ShadeName(color));
  p.Shaded({Circle(75, 74 + sink, 64)}, color);
  if (!pressed) p.Highlight({Circle(75, 74, 64)}, 0.45);
  DrawUiIcon(p, font, icon, 75, 74 + sink, 78);
  return s;
}


// Frame and fill share one canvas size, so they line up when drawn at the same position. The fill
// is inset 8 further, which leaves that much of the frame visible all round.
Surface HealthBar(const JobContext& ctx, bool frame) {
  Surface s = MakeSurface(900, 64);
  Painter p(s.get(), ctx.palette);
  p.SetOutline(6);
  if (frame) {
    p.Flat({RoundRect(4, 4, 892, 56, 28)}, "ink");
  } else {
    // white so the game can tint it with a character's health-bar colour
    p.Flat({RoundRect(12, 12, 876, 40, 20)}, "white");
    // A half-transparent band over the lower 16 pixels gives the bar some depth while leaving most
    // of it white for the tint.
    p.Flat({RoundRect(12, 36, 876, 16, 8)}, "steel", 0.5);
  }
  return s;
}

void BuildKit(JobContext& ctx) {
  Font font(ctx.fontPath);
  Atlas atlas;
  // Each stretchable picture is added to the atlas and listed here under the same name; this list
  // becomes the nineSlice part of kit.json. Pieces of fixed size, such as toggles and knobs, go
  // into the atlas only.
  std::vector<Sliced> sliced;
  for (const char* c : kButtonColors) {
    const std::string n = std::string("button_") + c;
    atlas.Add(n, Button(ctx, 460, 170, c, false, 48));
    atlas.Add(n + "_pressed", Button(ctx, 460, 170, c, true, 48));
    // The border must contain the whole rounded corner: an inset of 7 plus a radius of 48 is 55,
    // which fits in 56. A larger radius needs a larger border.
    sliced.push_back({n, 56});
    sliced.push_back({n + "_pressed", 56});
  }
  // Named after the icon rather than the colour, because sky is used twice and the names would
  // collide.
  const std::pair<const char*, const char*> rounds[] = {{"mint", "play"}, {"sky", "back"},
      {"orange", "pause"}, {"red", "close"}, {"purple", "settings"}, {"yellow", "replay"}, {"sky", "home"}};
  for (auto [c, icon] : rounds) {
    const std::string n = std::string("round_") + icon;
    atlas.Add(n, RoundButton(ctx, font, c, icon, false));
    atlas.Add(n + "_pressed", RoundButton(ctx, font, c, icon, true));
  }
  // The same rule for panels: an inset of 8 plus a radius of 60 is 68, within the border of 80.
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
  // When the folder cannot be made, the || skips the write and error stays empty, which is how the
  // next line picks its message. Returning before Record keeps a failed sheet out of the manifest.
  if (!MakeDirs(dir) || !atlas.Write(dir, "kit", &error)) {
    ctx.Fail(error.empty() ? "cannot create " + dir : error);
    return;
  }
  nlohmann::json j = nlohmann::json::object();
  for (const auto& s : sliced) j[s.name] = {{"border", {s.border, s.border, s.border, s.border}}};
  WriteText(dir + "/kit.json", nlohmann::json({{"atlas", "kit.xml"}, {"nineSlice", j}}).dump(2) + "\n");
  ctx.Record({"ui", "kit", "ui/kit.png", "ui/kit.xml", "ui/kit.json"});
  // The preview outlives this function but the atlas does not, so the contact sheet gets its own
  // copy of the pixels.
  Surface copy = MakeSurface(cairo_image_surface_get_width(atlas.sheet()), cairo_image_surface_get_height(atlas.sheet()));
  Blit(copy.get(), atlas.sheet(), 0, 0);
  ctx.AddPreview({"ui/kit: buttons (normal, pressed), panels, tabs, toggles, sliders, plates", std::move(copy), 40, ""});
}

void BuildIcons(JobContext& ctx) {
  Font font(ctx.fontPath);
  Atlas atlas;
  for (const auto& name : IconNames()) {
    // The canvas is 16 larger than the icon, which leaves 8 pixels on each side for outlines that
    // reach past the design box.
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
  // The last field is empty because icons have no JSON beside them; WriteManifest then leaves out
  // the "data" key.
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
  // The height grows by the rise of the tilted line. At size 96 and 5 degrees, a text 500 wide
  // gives 163.2 + 43.6, cut to 206 pixels, and a width of 586.
  const double w = tw + size * 0.9, h = size * 1.7 + tw * std::sin(std::fabs(tilt) * M_PI / 180);
  Surface s = MakeSurface(int(w), int(h));
  Painter p(s.get(), ctx.palette);
  // Moving the origin to the centre before turning makes the text rotate about the middle of the
  // picture, not about its corner.
  cairo_translate(p.cr(), w / 2, h / 2);
  cairo_rotate(p.cr(), tilt * M_PI / 180);
  TextStyle st;
  st.size = size;
  st.fill = fill;
  st.shade = p.palette().ShadeName(fill);
  // Scales with the lettering, so words of different sizes look equally bold: 19.2 at size 96, 40
  // at size 200.
  st.outlineWidth = size * 0.2;
  DrawText(p, font, text, 0, 0, st);
  return s;
}

void BuildRatings(JobContext& ctx) {
  Font font(ctx.fontPath);
  Atlas atlas;
  // Picture name, text shown and palette colour. The texts are part of the pictures, so other
  // wording means drawing the sheet again.
  const std::tuple<const char*, const char*, const char*> words[] = {
      {"perfect", "PERFECT!", "yellow"}, {"good", "GOOD", "mint"}, {"cool", "COOL", "sky"},
      {"bad", "BAD", "purple"}, {"miss", "MISS", "red"}, {"combo", "COMBO", "white"},
      {"ready", "READY?", "pink"}, {"set", "SET", "orange"}, {"go", "GO!", "yellow"},
      {"clear", "CLEAR!", "mint"}, {"failed", "FAILED", "red"}, {"new_record", "NEW RECORD!", "yellow"}};
  for (auto [name, text, color] : words) {
    const bool big = std::string(name) == "ready" || std::string(name) == "go" || std::string(name) == "set";
    // The three start words are drawn at 140, the rest at 96. A negative tilt turns
    // counter-clockwise, so the words rise to the right.
    atlas.Add(name, Word(ctx, font, text, big ? 140 : 96, color, -5));
  }
  for (int d = 0; d < 10; ++d) {
    // Digits are not tilted: each is a picture of its own, and tilted ones set side by side would
    // form steps instead of one line.
    atlas.Add("num" + std::to_string(d), Word(ctx, font, std::to_string(d), 96, "white", 0));
  }
  // The battle's count-in before "GO!": big coloured digits, drawn at the size they show.
  const std::pair<const char*, const char*> countIn[] = {{"3", "sky"}, {"2", "mint"}, {"1", "pink"}};
  for (auto [digit, color] : countIn) atlas.Add(std::string("count") + digit, Word(ctx, font, digit, 200, color, -5));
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

}  // namespace

// Eight dots on a circle of radius 44 grow from 10 to 18, and the largest is yellow. Each frame
// turns the ring clockwise by 45 degrees: the yellow dot is at 315 degrees in frame 0 and at 0
// degrees in frame 1. Frame 8 would equal frame 0, so the eight frames loop without a jump.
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

// These names can be given in GenerateOptions::only to draw a single sheet. The jobs may run at
// the same time, so each builds its own font and atlas or shares nothing but the context.
std::vector<Job> InterfaceJobs() {
  return {{"ui:kit", BuildKit}, {"ui:icons", BuildIcons}, {"ui:ratings", BuildRatings},
          {"ui:modes", BuildModes}, {"ui:pictures", BuildPictures}, {"ui:banners", BuildBanners},
          {"ui:backgrounds", BuildBackgrounds}};
}

}  // namespace art
