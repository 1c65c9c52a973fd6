// Menu pictures: mode-select cards (ui/modes), the title (ui/title.png), the loading overlay
// (ui/loading.png), the achievement icon, the menu backdrops (ui/home_background.png,
// ui/menu_background.png) and the week banners (weekselect/<weekId>.png).
#include "MenuArt.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "Atlas.h"
#include "Character.h"
#include "Icons.h"
#include "ScreenMock.h"
#include "Text.h"

namespace art {
namespace {

// Fills a disc of radius r around (cx, cy) with triangles in two turns of colour: even rays take
// b, odd rays a. With 24 rays each spans 15 degrees. Pass an even count, or ray 0 and the last ray
// meet in the same colour. The outer edges are straight chords, so the fan reaches a little less
// than r between its points; the callers clip it to a smaller shape, which hides that edge.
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
  // The clip holds the burst inside the 290 circle. It must be undone before the outline and
  // icons, which reach past that circle and would be cut.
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
  // Both tuples must deduce to the same type for the braced list to be a range, so the numbers
  // carry a decimal point: a plain 220 in one of them would make that field an int and stop the
  // build.
  for (auto [text, y, size, color, tilt] : {std::tuple{"TEMPO", 220.0, 190.0, "yellow", -6.0},
                                             std::tuple{"CLASH", 400.0, 210.0, "pink", -6.0}}) {
    cairo_save(p.cr());
    // Moving before turning makes each word rotate about its own anchor at (500, y) and not about
    // the corner of the canvas. Cairo's y runs downward, so -6 degrees lifts the right end of the
    // word.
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

// One mode card: id goes into the sprite name, label is the text on the plate, icon is a
// DrawUiIcon name and color a palette name, which also gives the darker shade.
struct ModeCard {
  std::string id, label, icon, color;
};

// Paints one card from back to front; the locked version is the same drawing with a veil and a
// padlock on top, so the two match in size and layout and can be swapped in place.
Surface Card(const JobContext& ctx, const Font& font, const ModeCard& m, bool locked) {
  const int w = 480, h = 320;
  Surface s = MakeSurface(w, h);
  Painter p(s.get(), ctx.palette);
  p.SetOutline(7);
  p.SetShadeOffset(10);
  Shape body = RoundRect(10, 10, w - 20, h - 34, 44);
  // The shade plate lies 14 lower than the face (24 to 310 against 10 to 296), so a strip of it
  // shows below and gives the card its thickness. It has to be drawn first.
  p.Shaded({RoundRect(10, 24, w - 20, h - 34, 44)}, p.palette().ShadeName(m.color));
  p.Shaded({body}, m.color);
  cairo_save(p.cr());
  // cairo_save does not put the current path aside, so the path is emptied first; anything left
  // over from earlier drawing would otherwise become part of the clip.
  cairo_new_path(p.cr());
  body(p.cr());
  cairo_clip(p.cr());
  Burst(p, w * 0.5, h * 0.38, 500, 20, m.color, p.palette().ShadeName(m.color));
  // A thin coat of the card's own colour over the burst: rays already in that colour stay as they
  // are, while the darker ones are pulled 35 percent towards it, which keeps the rays quieter than
  // the icon.
  p.Flat({RoundRect(0, 0, w, h, 0)}, m.color, 0.35);
  cairo_restore(p.cr());
  p.Highlight({body}, 0.35);
  DrawUiIcon(p, font, m.icon, w / 2.0, 120, 170);
  p.Flat({RoundRect(40, h - 110, w - 80, 70, 35)}, "ink", 0.85);
  TextStyle st;
  st.size = 44;
  st.outlineWidth = 9;
  // The plate runs from y 210 to 280, so 245 is its middle. The label may take 360 of the plate's
  // 400, which leaves 20 at each end however long the text is.
  DrawTextFit(p, font, m.label, w / 2.0, h - 75, w - 120, st);
  if (locked) {
    // The veil goes over the finished card and the padlock over the veil, so the mode's icon is
    // dimmed while the lock in its place keeps full strength.
    p.Flat({RoundRect(10, 10, w - 20, h - 34, 44)}, "ink", 0.55);
    DrawUiIcon(p, font, "lock", w / 2.0, 120, 150);
  }
  return s;
}

// The table is built once, on the first call, and handed out by reference. Each entry yields two
// sprites, mode_<id> and mode_<id>_locked, so changing an id renames both in the sheet.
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

}  // namespace

void BuildModes(JobContext& ctx) {
  Font font(ctx.fontPath);
  Atlas atlas;
  for (const auto& m : ModeCards()) {
    atlas.Add("mode_" + m.id, Card(ctx, font, m, false));
    atlas.Add("mode_" + m.id + "_locked", Card(ctx, font, m, true));
  }
  const std::string dir = ctx.outDir + "/ui";
  std::string error;
  // Write is tried only when the folder exists. An empty error therefore points to the folder and
  // gets its own message; the return keeps a failed sheet from being recorded or previewed.
  if (!MakeDirs(dir) || !atlas.Write(dir, "modes", &error)) {
    ctx.Fail(error.empty() ? "cannot create " + dir : error);
    return;
  }
  ctx.Record({"ui", "modes", "ui/modes.png", "ui/modes.xml", ""});
  // The preview takes ownership of its picture, while the sheet belongs to the local atlas and
  // ends with it, so a copy of the same size is handed over.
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
        // The icon is painted into a group and faded as one picture. Fading each of its layers
        // separately would let the lower ones show through the upper. Odd rows shift by 60, so the
        // last icon there (x = 8) is centred at 1080, half off the right edge.
        cairo_push_group(p.cr());
        DrawUiIcon(p, font, (x + y) % 2 ? "music" : "star", 60 + x * 120 + (y % 2) * 60, 60 + y * 120, 70);
        cairo_pop_group_to_source(p.cr());
        cairo_paint_with_alpha(p.cr(), 0.12);
        cairo_restore(p.cr());
      }
    Surface t = Title(ctx, font);
    // At 0.9 the 1000 wide title becomes 900, and 90 on each side centres it on 1080. It ends at y
    // 1020, above the plate that starts at 1160.
    Blit(load.get(), t.get(), 90, 480, 0.9);
    p.Flat({RoundRect(290, 1160, 500, 110, 55)}, "ink", 0.9);
    TextStyle st;
    st.size = 56;
    st.outlineWidth = 10;
    DrawText(p, font, "LOADING...", 540, 1215, st);
    // The spinner is not painted in: the loading screen turns its own over this spot.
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
  // Covers a 1080 x 1920 surface with base and lays staggered dots on it. The radius cycles
  // through 12, 15 and 18, since % and * bind equally and run left to right: x + y = 5 gives 12 +
  // 2 * 3 = 18. Odd rows shift by half a step, so their last dot is cut by the right edge.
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
    // The circle is wider than the canvas (-220 to 1300), so only its top, at y 390, and its lower
    // arc show as curves. The floor drawn next covers everything below 1560.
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
    // A missing role only leaves that figure out; the picture is still written. The partner comes
    // before the hero, so the hero lies on top where they overlap, and both follow the floor so
    // that it does not cover them.
    if (auto* d = FirstOfRole(ctx.characters, "partner")) {
      Pose pose = SingFrames(2)[1];
      // pose is a copy of the second sing frame, so this override touches this picture alone.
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
    // The first failed write ends the job, previews included. The home picture comes first, so it
    // stays recorded even when the menu picture fails.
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
  // Room for two columns and three rows with gaps of 20, which is 2020 x 960 and fits exactly the
  // six weeks above. A seventh banner would be placed at y = 3 * 320 = 960, just below the
  // picture, so the height must grow with the list.
  Surface preview = MakeSurface(w * 2 + 20, (h + 20) * 3);
  int index = 0;
  for (const auto& wk : weeks) {
    const CharacterDesign* d = nullptr;
    // An id that no design carries, such as the empty one of Default, leaves d null. The banner is
    // then purple with a music icon and has no name plate, but its files are written all the same.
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
    // The burst is centred on the head, right of the middle, so its radius must span the long left
    // side: the far corner of the body is about 785 away, within the 900.
    Burst(p, w * 0.78, h * 0.5, 900, 28, color, p.palette().ShadeName(color));
    if (d) {
      Face f = ExpressionFace("smug", false);
      DrawHead(p, *d, f, w * 0.78, h * 0.62, 1.25, -6);
    } else {
      DrawUiIcon(p, font, "music", w * 0.78, h * 0.5, 200);
    }
    cairo_restore(p.cr());
    // Drawn after the clip is lifted, so the full width of the line shows and covers the cut edges
    // of burst and head. The new sub-path keeps cairo from joining an earlier point to the
    // outline.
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
      // The character rico stands for the free play banner, which has no single opponent, so its
      // plate names the songs; the others read "VS " and the design's name.
      DrawTextFit(p, font, wk.character == "rico" ? "ALL SONGS" : "VS " + d->name, 250, 218, 320, ns);
    }
    const std::string file = dir + "/" + wk.id + ".png";
    if (cairo_surface_write_to_png(s.get(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
      ctx.Fail("cannot write " + file);
      return;
    }
    // The week item template the story list builds from: the art, the week's opponent standing
    // beside the track names (none for the default item), and room for four tracks.
    const nlohmann::ordered_json item = {{"art", "weekselect/" + wk.id + ".png"}, {"character", wk.character},
                                         {"tracks", 4}};
    const std::string itemFile = dir + "/" + wk.id + ".json";
    // The picture is written first, then its item, and only after both is the banner recorded, so
    // a recorded banner has both files. A failure stops the remaining weeks but leaves the earlier
    // ones on disk.
    if (!WriteText(itemFile, item.dump(2) + "\n")) {
      ctx.Fail("cannot write " + itemFile);
      return;
    }
    ctx.Record({"banner", wk.id, "weekselect/" + wk.id + ".png", "", "weekselect/" + wk.id + ".json"});
    Blit(preview.get(), s.get(), (index % 2) * (w + 20), (index / 2) * (h + 20));
    ++index;
  }
  ctx.AddPreview({"weekselect/<weekId>.png: week banners", std::move(preview), 45, ""});
}

}  // namespace art
