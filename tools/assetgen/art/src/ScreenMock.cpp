/*
 * Puts together a 1080 x 1920 picture of a battle from art already on disk and adds it, at half
 * size, as a preview; it writes no file itself. The stage, character, note and interface files
 * must therefore exist in the output directory before BuildScreenMock runs. LoadSheet reads each
 * picture with its frame table, and Put and PutCentred draw single frames from it by name.
 * Everything lands on one surface, so the order of the calls is the stacking order, from stage to
 * score.
 */
#include "ScreenMock.h"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "Text.h"

namespace art {
namespace {

// x, y, w and h locate the trimmed picture in the sheet. fx and fy are zero or negative for
// trimmed margins: -12 means 12 empty columns were cut off at the left.
struct SheetFrame {
  int x, y, w, h, fx, fy;
};

// A sheet read back from disk.
struct Sheet {
  Surface image;
  std::map<std::string, SheetFrame> frames;
  bool ok() const { return image && !frames.empty(); }
};

Sheet LoadSheet(const std::string& base) {
  Sheet s;
  s.image.reset(cairo_image_surface_create_from_png((base + ".png").c_str()));
  // Cairo returns an error surface rather than null, so the status has to be checked. Resetting
  // the pointer is what makes ok() false.
  if (cairo_surface_status(s.image.get()) != CAIRO_STATUS_SUCCESS) {
    s.image.reset();
    return s;
  }
  pugi::xml_document doc;
  // An unreadable table leaves frames empty, which also makes ok() false.
  if (!doc.load_file((base + ".xml").c_str())) return s;
  for (auto n : doc.select_nodes("//SubTexture")) {
    auto e = n.node();
    s.frames[e.attribute("name").value()] = {e.attribute("x").as_int(), e.attribute("y").as_int(),
                                             e.attribute("width").as_int(), e.attribute("height").as_int(),
                                             e.attribute("frameX").as_int(), e.attribute("frameY").as_int()};
  }
  return s;
}

// Draws a frame with its untrimmed top-left corner at (x, y).
void Put(cairo_t* c, const Sheet& sheet, const std::string& name, double x, double y, double k = 1) {
  auto it = sheet.frames.find(name);
  // An unknown name draws nothing and reports nothing, so a renamed frame just disappears from the
  // mock.
  if (it == sheet.frames.end()) return;
  const SheetFrame& f = it->second;
  cairo_save(c);
  cairo_translate(c, x, y);
  cairo_scale(c, k, k);
  // Runs after the scale, so the trimmed margin shrinks or grows with the picture.
  cairo_translate(c, -f.fx, -f.fy);
  // Without this clip the paint would also show the neighbouring frames of the sheet.
  cairo_rectangle(c, 0, 0, f.w, f.h);
  cairo_clip(c);
  cairo_set_source_surface(c, sheet.image.get(), -f.x, -f.y);
  cairo_paint(c);
  cairo_restore(c);
}

// The same, centred on (cx, cy) by the frame's visible size.
void PutCentred(cairo_t* c, const Sheet& sheet, const std::string& name, double cx, double cy, double k = 1) {
  auto it = sheet.frames.find(name);
  if (it == sheet.frames.end()) return;
  const SheetFrame& f = it->second;
  // Cancels the margin that Put adds back. With w = 100, fx = -12 and k = 1, x is cx - 62, and Put
  // starts the visible part at cx - 50.
  Put(c, sheet, name, cx - (f.w / 2.0 - f.fx) * k, cy - (f.h / 2.0 - f.fy) * k, k);
}

}  // namespace

void BuildScreenMock(JobContext& ctx) {
  const std::string out = ctx.outDir;
  std::ifstream stageIn(out + "/stages/default-map/stage.json");
  // Parsing without exceptions turns a missing or broken file into a value that is no object,
  // which is caught below together with the sheets.
  const nlohmann::json stage = nlohmann::json::parse(stageIn, nullptr, false);
  const CharacterDesign* heroD = FirstOfRole(ctx.characters, "hero");
  const CharacterDesign* opD = FirstOfRole(ctx.characters, "opponent");
  const CharacterDesign* partnerD = FirstOfRole(ctx.characters, "partner");
  if (!heroD || !opD || !partnerD) {
    ctx.Fail("screen mock: the designs need a hero, a partner and an opponent");
    return;
  }
  Sheet hero = LoadSheet(out + "/chars/" + heroD->id), op = LoadSheet(out + "/chars/" + opD->id),
        partner = LoadSheet(out + "/chars/" + partnerD->id), notes = LoadSheet(out + "/notes/default-note"),
        kit = LoadSheet(out + "/ui/kit"), ratings = LoadSheet(out + "/ui/ratings");
  if (!stage.is_object() || !hero.ok() || !op.ok() || !partner.ok() || !notes.ok() || !kit.ok() || !ratings.ok()) {
    ctx.Fail("screen mock: a default stage, character, note skin, kit or rating sheet is missing");
    return;
  }
  const int W = 1080, H = 1920;
  Surface screen = MakeSurface(W, H);
  cairo_t* c = cairo_create(screen.get());
  // Centres the stage on the screen: one 1400 px wide gives -160, cutting 160 px from each side.
  // Layers and cast both have to use this shift to stay aligned.
  const double ox = -(stage["size"][0].get<double>() - W) / 2;
  auto layer = [&](const std::string& name) {
    Surface img(cairo_image_surface_create_from_png((out + "/stages/default-map/" + name + ".png").c_str()));
    // A layer without a readable picture is skipped and the mock goes on.
    if (cairo_surface_status(img.get()) != CAIRO_STATUS_SUCCESS) return;
    cairo_set_source_surface(c, img.get(), ox, 0);
    cairo_paint(c);
  };
  // The front layer is held back until the cast is drawn, since it has to cover it.
  for (const auto& l : stage["layers"]) {
    if (l["name"] != "front") layer(l["name"]);
  }
  {
    // the lanes' dark strip, as the tap area draws it: over the floor, under the cast
    Painter p(screen.get(), ctx.palette);
    // Reaches 60 px past the top and bottom of the screen, so the 40 px corners stay out of sight
    // and the sides look straight.
    p.Flat({RoundRect(30, -60, W - 60, H + 120, 40)}, "ink", 0.58);
  }
  const auto& pos = stage["positions"];
  std::ifstream animIn(out + "/chars/" + heroD->id + ".json");
  const nlohmann::json anim = nlohmann::json::parse(animIn, nullptr, false);
  if (!anim.is_object() || !anim.contains("anchor")) {
    ctx.Fail("screen mock: chars/" + heroD->id + ".json has no anchor");
    return;
  }
  // The hero's anchor serves all three characters, so their sheets need to share one frame layout.
  const double ax = anim["anchor"][0], ay = anim["anchor"][1], pk = stage.value("partnerScale", 1.0);
  const double ck = stage.value("characterScale", 1.0);
  // A position marks where the anchor lands, so the scaled anchor is subtracted: position 700,
  // shift -160, anchor 300 and scale 0.5 give x = 390. The partner is drawn first and so stands
  // behind the others.
  Put(c, partner, "idle0002", pos["partner"][0].get<double>() + ox - ax * pk, pos["partner"][1].get<double>() - ay * pk, pk);
  Put(c, op, "singRight0001", pos["opponent"][0].get<double>() + ox - ax * ck, pos["opponent"][1].get<double>() - ay * ck, ck);
  Put(c, hero, "singUp0001", pos["hero"][0].get<double>() + ox - ax * ck, pos["hero"][1].get<double>() - ay * ck, ck);
  layer("front");

  // the lanes: tap areas on the hit line, notes falling towards it, one long note
  const double hitY = 1560, lane = W / 4.0;
  const char* lanes[] = {"Left", "Down", "Up", "Right"};
  // Stacks six body pieces upwards, centred from y = 1496 to 1176, and the end piece at 1110
  // closes them off. Lanes are 270 px wide, so 2.5 lanes is the centre of the third, at 675.
  for (double y = hitY - 64; y > 1130; y -= 64) PutCentred(c, notes, "holdUp", lane * 2.5, y);
  PutCentred(c, notes, "holdEndUp", lane * 2.5, 1110);
  for (int i = 0; i < 4; ++i) {
    PutCentred(c, notes, i == 2 ? "tapUpConfirm0000" : "tap" + std::string(lanes[i]), lane * (i + 0.5), hitY);
  }
  PutCentred(c, notes, "noteUp", lane * 2.5, hitY);
  PutCentred(c, notes, "noteLeft", lane * 0.5, 1330);
  PutCentred(c, notes, "noteRightOpponent", lane * 3.5, 1200);  // the opponent's, in the shared lanes
  PutCentred(c, notes, "noteDown", lane * 1.5, 1450);
  PutCentred(c, notes, "splashDown0001", lane * 1.5, hitY);

  // the health bar: the opponent's share on the left in its colour, the player's on the right
  const double barY = 1790;
  PutCentred(c, kit, "health_frame", W / 2.0, barY);
  // The bar is coloured on its own surface because ATOP paints wherever the target already has
  // pixels. Here that is just the fill's shape, while on the screen it would be the whole
  // rectangle.
  Surface fill = MakeSurface(900, 64);
  {
    cairo_t* fc = cairo_create(fill.get());
    Put(fc, kit, "health_fill", 0, 0);
    cairo_set_operator(fc, CAIRO_OPERATOR_ATOP);
    Rgb red = ctx.palette[opD->healthColor], sky = ctx.palette[heroD->healthColor];
    cairo_set_source_rgb(fc, red.r, red.g, red.b);
    cairo_rectangle(fc, 0, 0, 380, 64);
    cairo_fill(fc);
    cairo_set_source_rgb(fc, sky.r, sky.g, sky.b);
    cairo_rectangle(fc, 380, 0, 520, 64);
    cairo_fill(fc);
    cairo_destroy(fc);
  }
  cairo_set_source_surface(c, fill.get(), (W - 900) / 2.0, barY - 32);
  cairo_paint(c);
  // The colours meet at x = 90 + 380 = 470, and the icons sit 70 px to either side, at 400 and
  // 540.
  PutCentred(c, op, "iconDie", (W - 900) / 2.0 + 380 - 70, barY - 10);
  PutCentred(c, hero, "icon", (W - 900) / 2.0 + 380 + 70, barY - 10);

  // rating and combo over the lanes, score on a plate, the pause button
  PutCentred(c, ratings, "perfect", W / 2.0 - 60, 860);
  // Picks the frames num0, num4 and num2 and sets them 78 px apart around x = 480, the centre of
  // the rating above.
  for (int i = 0; i < 3; ++i) PutCentred(c, ratings, std::string("num") + "042"[i], W / 2.0 - 60 + (i - 1) * 78, 960, 0.9);
  PutCentred(c, kit, "plate", 300, 90, 1.6);
  PutCentred(c, kit, "round_pause", W - 100, 100);
  {
    Painter p(screen.get(), ctx.palette);
    Font font(ctx.fontPath);
    TextStyle st;
    st.size = 44;
    st.outlineWidth = 8;
    DrawText(p, font, "SCORE 12,340", 300, 90, st);
  }
  cairo_destroy(c);
  Surface preview = MakeSurface(W / 2, H / 2);
  Blit(preview.get(), screen.get(), 0, 0, 0.5);
  ctx.AddPreview({"1 battle", std::move(preview), 1, ART_SCREENS_ROW});
}

}  // namespace art
