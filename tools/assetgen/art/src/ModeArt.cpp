// Sheets under modes/: food (foods, plates and covers), guns (gun-1..3, the sight, muzzle
// flashes), ball (the ball and the platforms of each theme), letters (word-game letters A-Z,
// "1QUESTION", letter slots, the key plate, the overlay panel and its countdown badge), lucky
// (lucky stars and boost cards).
#include "ModeArt.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Atlas.h"
#include "Icons.h"
#include "Text.h"

namespace art {
namespace {

using Pts = std::vector<std::pair<double, double>>;

// Shared last step of the five sheet builders: writes the atlas as modes/<base>.png and .xml,
// records it and adds a preview. On failure it reports through ctx.Fail and returns false, with
// nothing recorded. Add every sprite before calling it, because the sheet is written here.
bool WriteSheet(JobContext& ctx, Atlas& atlas, const std::string& base, const std::string& title) {
  const std::string dir = ctx.outDir + "/modes";
  std::string error;
  if (!MakeDirs(dir) || !atlas.Write(dir, base, &error)) {
    ctx.Fail(error.empty() ? "cannot create " + dir : error);
    return false;
  }
  ctx.Record({"mode", base, "modes/" + base + ".png", "modes/" + base + ".xml", ""});
  // The atlas belongs to the caller and ends with the job, so the preview, which owns its picture,
  // receives a copy.
  Surface copy = MakeSurface(cairo_image_surface_get_width(atlas.sheet()), cairo_image_surface_get_height(atlas.sheet()));
  Blit(copy.get(), atlas.sheet(), 0, 0);
  ctx.AddPreview({title, std::move(copy), 50, ""});
  return true;
}

Surface Canvas(int w, int h) { return MakeSurface(w, h); }

// Draws one food around the origin, so the caller must first move the origin to the middle of its
// canvas. Later shapes cover earlier ones, and the order of the calls is what stacks the layers. A
// kind that matches no branch comes out as the taco.
void Food(Painter& p, const std::string& kind) {
  if (kind == "burger") {
    p.Shaded({RoundPolygon({{-80, -6}, {-60, -56}, {0, -76}, {60, -56}, {80, -6}}, 16)}, "orange");
    // Only the first pair spells out its type; the list takes its element type from that one and
    // the bare braces are converted to it. Removing the first entry means naming the type on the
    // next.
    for (auto [x, y] : {std::pair{-30.0, -50.0}, {6.0, -62.0}, {36.0, -42.0}, {-4.0, -34.0}}) p.Flat({Ellipse(x, y, 7, 4)}, "cream");
    p.Shaded({RoundPolygon({{-88, 0}, {88, 0}, {70, 22}, {40, 10}, {10, 24}, {-30, 10}, {-70, 24}}, 6)}, "mint");
    p.Shaded({RoundRect(-82, 14, 164, 26, 10)}, "brown");
    p.Shaded({RoundRect(-80, 38, 160, 30, 14)}, "orange");
  } else if (kind == "pizza") {
    p.Shaded({RoundPolygon({{-74, -60}, {74, -60}, {0, 78}}, 12)}, "yellow");
    p.Shaded({RoundRect(-84, -76, 168, 28, 14)}, "tan");
    for (auto [x, y] : {std::pair{-30.0, -28.0}, {24.0, -20.0}, {-2.0, 14.0}}) p.Shaded({Circle(x, y, 14)}, "red");
  } else if (kind == "donut") {
    // The inner circle runs the opposite way to the outer one, so under cairo's default winding
    // rule the two cancel in the middle and the hole stays open. The new sub-path before each arc
    // prevents a line from being drawn between the circles.
    Shape ring = [](cairo_t* c) { cairo_new_sub_path(c); cairo_arc(c, 0, 0, 76, 0, 2 * M_PI); cairo_new_sub_path(c); cairo_arc_negative(c, 0, 0, 26, 2 * M_PI, 0); };
    p.Shaded({ring}, "tan");
    // The icing covers radius 32 to 64 on a ring of 26 to 76, raised by 4, so dough stays visible
    // on both sides of it.
    Shape icing = [](cairo_t* c) { cairo_new_sub_path(c); cairo_arc(c, 0, -4, 64, 0, 2 * M_PI); cairo_new_sub_path(c); cairo_arc_negative(c, 0, -4, 32, 2 * M_PI, 0); };
    p.ShadedNoOutline({icing}, "pink");
    const char* sp[] = {"yellow", "mint", "sky", "white"};
    for (int i = 0; i < 12; ++i) {
      // Twelve steps of 0.52 make 6.24 radians, just under a full turn, so the sprinkles go round
      // once with even gaps. Radius 48 is the middle of the icing, and the -4 below follows its
      // raised centre.
      double a = i * 0.52, r = 48;
      double x = std::cos(a) * r, y = std::sin(a) * r - 4;
      p.Line([=](cairo_t* c) { cairo_move_to(c, x - 5, y - 3); cairo_line_to(c, x + 5, y + 3); }, sp[i % 4], 6);
    }
  } else if (kind == "icecream") {
    p.Shaded({RoundPolygon({{-46, -4}, {46, -4}, {0, 86}}, 8)}, "tan");
    p.Line([](cairo_t* c) { cairo_move_to(c, -28, 20); cairo_line_to(c, 14, 60); cairo_move_to(c, 28, 20); cairo_line_to(c, -14, 60); }, "brown", 4);
    p.Shaded({Circle(-24, -24, 34), Circle(24, -24, 34), Circle(0, -56, 36)}, "pink");
    p.Shaded({Circle(0, -90, 12)}, "red");
  } else if (kind == "sushi") {
    p.Shaded({RoundRect(-76, -10, 152, 60, 26)}, "white");
    p.Shaded({RoundPolygon({{-84, -4}, {-60, -46}, {60, -52}, {86, -10}, {50, 6}, {-50, 6}}, 16)}, "orange");
    p.Line([](cairo_t* c) { for (int i = -2; i <= 2; ++i) { cairo_move_to(c, i * 26 - 8, -40); cairo_line_to(c, i * 26 + 6, -4); } }, "cream", 5);
    p.Shaded({RoundRect(-14, -16, 28, 70, 4)}, "navy");
  } else if (kind == "cake") {
    p.Shaded({RoundPolygon({{-80, 60}, {80, 60}, {80, -10}, {-80, -30}}, 8)}, "cream");
    p.Shaded({RoundPolygon({{-84, -26}, {84, -4}, {84, -24}, {-84, -50}}, 6)}, "pink");
    p.Flat({RoundRect(-80, 14, 160, 12, 4)}, "pink");
    p.Shaded({Circle(-6, -62, 18)}, "red");
  } else if (kind == "fries") {
    // In C++ the remainder of a negative number is negative, so abs keeps the row symmetric: from
    // i = -3 to 3 the tops lie at -70, -90, -80, -70, -80, -90, -70. The sticks end between 0 and
    // 20, below the box's rim at -20, and the box drawn next hides those ends.
    for (int i = -3; i <= 3; ++i) p.Shaded({RoundRect(i * 16 - 7, -70 - std::abs(i % 3) * 10, 14, 90, 4)}, "yellow");
    p.Shaded({RoundPolygon({{-66, -20}, {66, -20}, {50, 80}, {-50, 80}}, 10)}, "red");
    p.Outlined({Circle(0, 26, 18)}, "white");
  } else {  // taco
    // With y running downward, the arc from pi to two pi is the upper half of the circle. The
    // shell reaches up to -44 and is drawn last, so the fillings show only where they rise above
    // it, up to -82.
    Shape shell = [](cairo_t* c) { cairo_new_sub_path(c); cairo_arc(c, 0, 40, 84, M_PI, 2 * M_PI); cairo_close_path(c); };
    p.Shaded({Circle(-50, -40, 22), Circle(-10, -58, 24), Circle(34, -52, 24), Circle(62, -34, 18)}, "mint");
    p.Shaded({Circle(-26, -46, 15), Circle(18, -50, 15), Circle(48, -40, 12)}, "red");
    p.Shaded({RoundRect(-60, -44, 120, 20, 8)}, "yellow");
    p.Shaded({shell}, "yellow");
  }
}

void BuildFood(JobContext& ctx) {
  Atlas atlas;
  // Each kind becomes the sprite food_<kind>, and the foods table further down builds the same
  // names for the list. A new food needs an entry in both, as well as a branch in Food.
  for (const char* kind : {"burger", "pizza", "donut", "icecream", "sushi", "cake", "fries", "taco"}) {
    Surface s = Canvas(220, 220);
    Painter p(s.get(), ctx.palette);
    p.SetOutline(7);
    p.SetShadeOffset(9);
    // Puts Food's origin in the middle of the 220 cell. The drawings must stay within 110 of it,
    // outline included; the cherry on the ice cream reaches -102, which leaves 8 for its line.
    cairo_translate(p.cr(), 110, 110);
    Food(p, kind);
    atlas.Add(std::string("food_") + kind, std::move(s));
  }
  {
    Surface s = Canvas(340, 170);
    Painter p(s.get(), ctx.palette);
    p.SetOutline(7);
    p.Shaded({Ellipse(170, 90, 160, 70)}, "white");
    p.ShadedNoOutline({Ellipse(170, 86, 110, 44)}, "cream");
    atlas.Add("disk", std::move(s));
  }
  {
    Surface s = Canvas(340, 260);
    Painter p(s.get(), ctx.palette);
    p.SetOutline(7);
    p.Shaded({Ellipse(170, 200, 160, 44)}, "steel");
    // An upper half circle standing on the centre line of the dish, with its top at y 60. The
    // knob, centred at 52, is drawn afterwards and overlaps that top, so no gap shows.
    Shape dome = [](cairo_t* c) { cairo_new_sub_path(c); cairo_arc(c, 170, 200, 140, M_PI, 2 * M_PI); cairo_close_path(c); };
    p.Shaded({dome}, "steel");
    p.Highlight({dome}, 0.6);
    p.Shaded({Circle(170, 52, 22)}, "yellow");
    atlas.Add("disk_cover", std::move(s));
  }
  {
    // The table the plates stand on: a cloth-covered top seen from the front, two legs.
    Surface s = Canvas(660, 260);
    Painter p(s.get(), ctx.palette);
    p.SetOutline(7);
    // The legs come first, so the cloth, which hangs down to 178, hides their tops at 150.
    p.Shaded({RoundRect(70, 150, 44, 100, 10), RoundRect(546, 150, 44, 100, 10)}, "brown");
    p.Shaded({RoundRect(14, 40, 632, 70, 22)}, "tan");
    p.Shaded({RoundPolygon({{24, 96}, {636, 96}, {612, 178}, {48, 178}}, 12)}, "red");
    for (int i = 0; i < 8; ++i) p.Flat({RoundRect(52 + i * 72, 106, 34, 64, 6)}, "white", 0.85);
    p.Highlight({RoundRect(14, 40, 632, 40, 22)}, 0.5);
    atlas.Add("table", std::move(s));
  }
  Font font(ctx.fontPath);
  // "enter": the dinner bell rings and the call to the table grows in (8 frames).
  for (int f = 0; f < 8; ++f) {
    Surface s = Canvas(520, 260);
    Painter p(s.get(), ctx.palette);
    p.SetOutline(6);
    // The text grows over the first half and then holds: 0.45 at frame 0, 0.725 at frame 2 and 1
    // from frame 4 on, which gives sizes of 25.2, 40.6 and 56. The divisor has to be 4.0, since
    // whole-number division would hold it at 0.45 until frame 4.
    const double grow = 0.45 + 0.55 * std::min(1.0, f / 4.0);
    // The swing is an angle in radians, at most 0.35 or about 20 degrees to either side. It
    // applies between save and restore only, so the bell tilts about (260, 88) while the sound
    // arcs and the text stay level.
    const double swing = std::sin(f * 1.4) * 0.35;
    cairo_save(p.cr());
    cairo_translate(p.cr(), 260, 88);
    cairo_rotate(p.cr(), swing);
    p.Shaded({RoundPolygon({{-46, 40}, {46, 40}, {30, -30}, {-30, -30}}, 18)}, "yellow");
    p.Shaded({Circle(0, -40, 12), Circle(0, 50, 12)}, "orange");
    cairo_restore(p.cr());
    for (int r = 0; r < 3; ++r) {
      // The angle lifts the arcs further up for each ring and each frame. The second arc mirrors
      // the first across the bell: -a on the right becomes pi + a on the left, with the ends
      // swapped because cairo_arc runs towards growing angles. The radius gains 16 per ring and 3
      // per frame, so the waves spread outwards.
      const double a = 0.5 + r * 0.5 + f * 0.1;
      p.Line([=](cairo_t* c) { cairo_arc(c, 260, 88, 70 + r * 16 + f * 3, -a, -a + 0.5); }, "white", 6);
      p.Line([=](cairo_t* c) { cairo_arc(c, 260, 88, 70 + r * 16 + f * 3, M_PI + a - 0.5, M_PI + a); }, "white", 6);
    }
    TextStyle style;
    style.size = 56 * grow;
    style.fill = "cream";
    style.shade = "peach";
    DrawTextFit(p, font, "Dinner time!", 260, 214, 500, style);
    atlas.Add(FrameName("enter", f), std::move(s), false);
  }
  // "eat": a big mouth takes three bites, crumbs flying (9 frames).
  for (int f = 0; f < 9; ++f) {
    Surface s = Canvas(360, 300);
    Painter p(s.get(), ctx.palette);
    p.SetOutline(7);
    // The sine is zero at frames 0, 3 and 6 and has a size of about 0.87 at the others, so nine
    // frames hold three bites. A tenth frame would equal the first, which lets the animation loop
    // without a jump. The mouth's half height goes from 10 to about 48.
    const double open = std::fabs(std::sin(f * M_PI / 3.0));
    p.Shaded({Circle(180, 150, 120)}, "peach");
    p.Flat({Circle(130, 100, 16), Circle(230, 100, 16)}, "ink");
    p.Flat({Circle(124, 94, 5), Circle(224, 94, 5)}, "white");
    p.Shaded({Ellipse(180, 190, 62, 10 + 44 * open)}, "crimson");
    // A shut mouth has no room for the tongue, and its height would be almost nothing. A threshold
    // is used because the sine of a multiple of pi does not come out as exactly zero in floating
    // point.
    if (open > 0.3) p.Flat({Ellipse(180, 206 + 20 * open, 30, 10 * open)}, "pink");
    p.Flat({Circle(96, 160, 14), Circle(264, 160, 14)}, "pink", 0.7);
    for (int c = 0; c < 5; ++c) {
      // Five crumbs 1.25 radians apart make nearly a full circle. Their distance is 128, 142 and
      // 156 within each bite and starts over with the next, because f % 3 follows the same
      // three-frame rhythm as the mouth.
      const double a = c * 1.25 + f * 0.4;
      const double d = 128 + (f % 3) * 14;
      p.Shaded({Circle(180 + std::cos(a) * d, 150 + std::sin(a) * d * 0.8, 8)}, c % 2 ? "tan" : "yellow");
    }
    atlas.Add(FrameName("eat", f), std::move(s), false);
  }
  // "end": the last plate spins away empty and the table calls it a night (8 frames).
  for (int f = 0; f < 8; ++f) {
    Surface s = Canvas(520, 300);
    Painter p(s.get(), ctx.palette);
    p.SetOutline(7);
    cairo_save(p.cr());
    // The plate turns about its own centre and sinks 6 per frame, from 110 to 152. The sparks
    // below circle around the fixed height of 110 and widen by 6 per frame, so plate and sparks
    // drift apart.
    cairo_translate(p.cr(), 260, 110 + f * 6);
    cairo_rotate(p.cr(), f * 0.5);
    p.Shaded({Ellipse(0, 0, 120, 52)}, "white");
    p.ShadedNoOutline({Ellipse(0, -3, 82, 32)}, "cream");
    cairo_restore(p.cr());
    for (int k = 0; k < 4; ++k) {
      const double a = k * M_PI / 2 + f * 0.3;
      p.Shaded({Circle(260 + std::cos(a) * (140 + f * 6), 110 + std::sin(a) * 70, 10)}, "yellow");
    }
    TextStyle style;
    style.size = 60;
    style.fill = f % 2 ? "pink" : "white";
    DrawTextFit(p, font, "Out of steam!", 260, 262, 500, style);
    atlas.Add(FrameName("end", f), std::move(s), false);
  }
  // A failed sheet ends the job here, before the list, so the run does not write a list that names
  // pictures it could not save.
  if (!WriteSheet(ctx, atlas, "food", "modes/food: foods, plate (disk), cover, table and its animations")) return;
  // The table's default foods: each food's picture and the colour it answers to.
  const std::pair<const char*, const char*> foods[] = {{"burger", "orange"}, {"pizza", "yellow"}, {"donut", "pink"},
                                                       {"icecream", "sky"},  {"sushi", "red"},    {"cake", "cream"},
                                                       {"fries", "crimson"}, {"taco", "mint"}};
  std::string list = "{\"foods\": [\n";
  for (const auto& [kind, colour] : foods) {
    const Rgb c = ctx.palette[colour];
    // Exactly enough for "#", six digits and the closing zero. This relies on each channel lying
    // between 0 and 1: 0.5 becomes 127.5, is rounded to 128 and printed as 80. A larger value
    // would need a third digit and the text would be cut short.
    char hex[8];
    std::snprintf(hex, sizeof hex, "#%02X%02X%02X", static_cast<int>(std::lround(c.r * 255)),
                  static_cast<int>(std::lround(c.g * 255)), static_cast<int>(std::lround(c.b * 255)));
    // The list ends in a newline only straight after its header, so the first food gets no comma
    // in front; every later one follows a closing brace and does. Changing the header's last
    // character would break this.
    list += std::string(list.back() == '\n' ? "" : ",\n") + "  {\"food\": \"food_" + kind + "\", \"weight\": 1, \"color\": \"" +
            hex + "\"}";
  }
  list += "\n]}\n";
  if (!WriteText(ctx.outDir + "/modes/food-list.json", list)) ctx.Fail("cannot write modes/food-list.json");
}

// Draws one of the three guns in the coordinates of a 400 x 210 canvas, pointing right. Kind also
// picks the body and trim colours; values other than 0 and 1 take the last branch, which reads
// entry 2 directly. The grip is drawn before the body, which covers its upper end.
void Gun(Painter& p, int kind) {
  const char* body[] = {"orange", "sky", "purple"};
  const char* trim[] = {"yellow", "mint", "pink"};
  // grip, body, barrel, tank: each gun a different silhouette
  p.Shaded({RoundPolygon({{110, 100}, {160, 100}, {140, 190}, {86, 190}}, 14)}, "slate");
  if (kind == 0) {
    p.Shaded({RoundRect(40, 50, 240, 80, 34)}, body[0]);
    // The barrel starts at 270, inside the body that ends at 280. The overlap of 10 keeps the
    // rounded ends from leaving a gap between them; the other two guns join in the same way.
    p.Shaded({RoundRect(270, 68, 90, 44, 16)}, "steel");
    p.Shaded({Circle(110, 52, 34)}, trim[0]);
  } else if (kind == 1) {
    p.Shaded({RoundPolygon({{20, 60}, {300, 40}, {330, 100}, {40, 130}}, 20)}, body[1]);
    p.Shaded({RoundRect(310, 56, 60, 30, 12), RoundRect(310, 90, 60, 24, 10)}, "steel");
    for (int i = 0; i < 3; ++i) p.Shaded({Circle(120 + i * 50, 86, 14)}, trim[1]);
  } else {
    p.Shaded({RoundRect(20, 40, 280, 100, 50)}, body[2]);
    p.Shaded({RoundPolygon({{290, 60}, {370, 40}, {370, 140}, {290, 120}}, 14)}, "steel");
    p.Shaded({RoundRect(90, 20, 110, 30, 14)}, trim[2]);
    p.Outlined({Circle(80, 90, 20)}, "yellow");
  }
}

// The weapon picker's weapons: toy blasters, each its own silhouette; all unlock by ad.
struct WeaponSpec {
  // Used twice, in the sprite name weapon-<id> and as the id in weapons.json, so picture and list
  // agree as long as both read it from here.
  const char* id;
  // Copied into weapons.json as it stands, without escaping, so it must not contain a double quote
  // or a backslash.
  const char* description;
};
// The position matters: entry i is drawn by Weapon with kind i, and entry 0 is the one listed
// under defaults. Swapping two entries gives them each other's picture. A fifth entry would appear
// in weapons.json at once, but gets a sprite only when the loop in BuildGuns runs further and
// Weapon has a branch for it.
constexpr WeaponSpec kWeapons[] = {{"foam-blaster", "Soft darts, loud pops"},
                                   {"bubble-rifle", "A stream of shiny bubbles"},
                                   {"confetti-cannon", "Every shot is a party"},
                                   {"spark-pistol", "Tiny sparks, quick hands"}};

// Draws entry kind of kWeapons on a 280 x 170 canvas, grip first so that the body covers its top.
// Kinds other than 0, 1 and 2 give the spark pistol.
void Weapon(Painter& p, int kind) {
  p.Shaded({RoundPolygon({{90, 90}, {130, 90}, {116, 160}, {74, 160}}, 12)}, "slate");
  if (kind == 0) {
    p.Shaded({RoundRect(20, 40, 190, 60, 26)}, "mint");
    p.Shaded({RoundRect(200, 54, 60, 32, 12)}, "orange");
    p.Shaded({Circle(70, 40, 22)}, "yellow");
  } else if (kind == 1) {
    p.Shaded({RoundRect(14, 50, 220, 46, 22)}, "sky");
    p.Outlined({Circle(240, 60, 22), Circle(254, 30, 12)}, "white");
    p.Shaded({Circle(110, 40, 28)}, "pink");
  } else if (kind == 2) {
    p.Shaded({RoundPolygon({{20, 70}, {210, 30}, {250, 50}, {250, 110}, {210, 124}, {20, 104}}, 16)}, "purple");
    for (int i = 0; i < 4; ++i) p.Flat({Circle(80 + i * 36, 78, 8)}, i % 2 ? "yellow" : "mint");
  } else {
    p.Shaded({RoundRect(40, 50, 150, 54, 24)}, "red");
    p.Shaded({RoundRect(180, 62, 70, 28, 12)}, "steel");
    // Ten corners, alternately far and near, make a five-pointed spark over the muzzle. It goes on
    // after the steel barrel, which ends at 250 and would otherwise cover its middle.
    p.Outlined({Polygon({{232, 40}, {246, 58}, {268, 60}, {250, 74}, {256, 96}, {236, 84}, {216, 96}, {222, 74}, {204, 60}, {226, 58}})},
               "yellow");
  }
}

// The stand the weapon picker shows the weapon in use on: a round plinth with a glow.
void WeaponHolder(Painter& p) {
  p.Flat({Circle(120, 110, 96)}, "sky");
  p.Shaded({RoundRect(40, 170, 160, 44, 20)}, "steel");
  p.Shaded({RoundRect(70, 150, 100, 30, 14)}, "slate");
  p.Highlight({Circle(120, 110, 96)});
}

// modes/guns.json (the guns the shooting mode places, in the picker's order) and
// modes/weapons.json (the weapon picker's weapons and those unlocked from the start).
void WriteGunLists(JobContext& ctx) {
  const char* names[] = {"Sunny Popper", "Sky Zapper", "Grape Blaster"};
  std::string guns = "{\"guns\": [\n";
  for (int i = 0; i < 3; ++i) {
    // The number starts at 1 to match the sprites BuildGuns adds. The same text serves as gun id,
    // sprite and sound name: i = 0 gives gun-1 and Audio/shot-gun-1. The names array must hold one
    // entry for each pass of the loop.
    const std::string id = "gun-" + std::to_string(i + 1);
    guns += std::string(i ? ",\n" : "") + "  {\"gunID\": \"" + id + "\", \"name\": \"" + names[i] + "\", \"sprite\": \"" + id +
            "\", \"sound\": \"Audio/shot-" + id +
            "\", \"initialSightX\": 0, \"gunLocalPosition\": [0.4, -3.7, 0], \"gunBaseRotation\": [-13, -20, 0], "
            "\"sightMinX\": -3, \"sightMaxX\": 3}";
  }
  guns += "\n]}\n";
  if (!WriteText(ctx.outDir + "/modes/guns.json", guns)) ctx.Fail("cannot write modes/guns.json");
  std::string weapons = std::string("{\"defaults\": [\"") + kWeapons[0].id + "\"],\n \"weapons\": [\n";
  // Runs over the whole table, so the list follows kWeapons without a count to keep in step. The
  // comma is written before each entry but the first, which leaves none after the last, as JSON
  // requires.
  for (std::size_t i = 0; i < std::size(kWeapons); ++i)
    weapons += std::string(i ? ",\n" : "") + "  {\"id\": \"" + kWeapons[i].id + "\", \"coin\": 0, \"description\": \"" +
               kWeapons[i].description + "\", \"scale\": 1}";
  weapons += "\n]}\n";
  if (!WriteText(ctx.outDir + "/modes/weapons.json", weapons)) ctx.Fail("cannot write modes/weapons.json");
}

void BuildGuns(JobContext& ctx) {
  Atlas atlas;
  for (int i = 0; i < 3; ++i) {
    Surface s = Canvas(400, 210);
    Painter p(s.get(), ctx.palette);
    p.SetOutline(7);
    p.SetShadeOffset(9);
    Gun(p, i);
    atlas.Add("gun-" + std::to_string(i + 1), std::move(s));
  }
  Font font(ctx.fontPath);
  {
    Surface s = Canvas(180, 180);
    Painter p(s.get(), ctx.palette);
    DrawUiIcon(p, font, "mode_shooting", 90, 90, 168);
    atlas.Add("sight", std::move(s));
  }
  for (int f = 0; f < 3; ++f) {
    Surface s = Canvas(200, 200);
    Painter p(s.get(), ctx.palette);
    p.SetOutline(5);
    Pts star;
    // The flash shrinks over three frames: the points go from 90 to 70 to 50 and the notches from
    // 40 to 32 to 24. Sixteen corners taken in turn from the two radii give eight points.
    double r1 = 90 - f * 20, r2 = 40 - f * 8;
    for (int i = 0; i < 16; ++i) {
      double a = i * M_PI / 8, r = i % 2 ? r2 : r1;
      star.push_back({100 + std::cos(a) * r, 100 + std::sin(a) * r});
    }
    p.Outlined({Polygon(star)}, "yellow");
    p.Flat({Circle(100, 100, r2 * 0.8)}, "white");
    atlas.Add(FrameName("muzzle", f), std::move(s));
  }
  {
    Surface s = Canvas(70, 70);
    Painter p(s.get(), ctx.palette);
    p.SetOutline(5);
    p.Shaded({Circle(35, 35, 24)}, "yellow");
    p.Highlight({Circle(35, 35, 24)});
    atlas.Add("bullet", std::move(s));
  }
  for (int i = 0; i < 4; ++i) {
    Surface s = Canvas(280, 170);
    Painter p(s.get(), ctx.palette);
    p.SetOutline(6);
    p.SetShadeOffset(7);
    Weapon(p, i);
    // The loop index links the drawing to the table: picture i is stored under the id of entry i.
    atlas.Add(std::string("weapon-") + kWeapons[i].id, std::move(s));
  }
  {
    Surface s = Canvas(240, 240);
    Painter p(s.get(), ctx.palette);
    p.SetOutline(6);
    WeaponHolder(p);
    atlas.Add("weapon-holder", std::move(s));
  }
  WriteSheet(ctx, atlas, "guns",
             "modes/guns: gun-1, gun-2, gun-3, sight, muzzle flashes, bullet, the weapon picker's weapons and holder");
  WriteGunLists(ctx);
}

// The pictures of the ball's 3D world that lie on the road or face the camera: the ball's
// shadow, the platform top (light, tinted by the theme) and its lit frame, the arrows by note
// id (0 left, 1 down, 2 up, 3 right; "up" points down the road), the back plane's flash, a
// road tile with its lane marks, the sky behind the road, the hit spark, the star and its
// spark.
void BallWorldPictures(JobContext& ctx, Atlas& atlas) {
  {
    Surface s = Canvas(160, 100);
    Painter p(s.get(), ctx.palette);
    // Five faint ellipses, each smaller than the last, build up a soft edge. The rim has a single
    // layer at 0.16, while the middle lies under all five and reaches about 0.58, since 1 - 0.84^5
    // is 0.58.
    for (int i = 0; i < 5; ++i) p.Flat({Ellipse(80, 50, 76 - i * 12, 46 - i * 8)}, "ink", 0.16);
    atlas.Add("shadow", std::move(s));
  }
  // Both tops use the same outlines and differ only in colour and shine, so the lit one can
  // replace the plain one without a shift.
  for (int lit = 0; lit < 2; ++lit) {
    Surface s = Canvas(200, 200);
    Painter p(s.get(), ctx.palette);
    p.SetOutline(8);
    Shape face = RoundRect(10, 10, 180, 180, 30);
    p.Shaded({face}, lit ? "yellow" : "white");
    p.ShadedNoOutline({RoundRect(34, 34, 132, 132, 22)}, lit ? "white" : "cream");
    p.Highlight({face}, lit ? 0.9 : 0.5);
    atlas.Add(lit ? "platform_top_lit" : "platform_top", std::move(s));
  }
  const char* laneColors[4] = {"purple", "sky", "mint", "orange"};
  // Turns an arrow that points up, indexed by note id. With y downward a positive angle turns
  // clockwise: for id 0, -90 degrees takes the tip from (0, -70) to (-70, 0), which is left, and
  // id 3 takes it to (70, 0). The order must stay the same as in laneColors.
  const double laneAngle[4] = {-M_PI / 2, M_PI, 0, M_PI / 2};
  for (int id = 0; id < 4; ++id) {
    Surface s = Canvas(180, 180);
    Painter p(s.get(), ctx.palette);
    p.SetOutline(9);
    Pts chevron = {{0, -70}, {70, 0}, {38, 0}, {38, 66}, {-38, 66}, {-38, 0}, {-70, 0}};
    Pts turned;
    // The corner points are turned, not the canvas, so the painter shades and highlights the four
    // arrows in the same unrotated frame. The 90 then moves the result to the middle of the 180
    // cell.
    for (auto [x, y] : chevron)
      turned.push_back({90 + x * std::cos(laneAngle[id]) - y * std::sin(laneAngle[id]),
                        90 + x * std::sin(laneAngle[id]) + y * std::cos(laneAngle[id])});
    Shape arrow = RoundPolygon(turned, 12);
    p.Shaded({arrow}, laneColors[id]);
    p.Highlight({arrow}, 0.6);
    atlas.Add("arrow" + std::to_string(id), std::move(s));
  }
  {
    Surface s = Canvas(240, 120);
    Painter p(s.get(), ctx.palette);
    p.Flat({RoundRect(4, 4, 232, 112, 40)}, "white", 0.55);
    p.Flat({RoundRect(20, 16, 200, 88, 34)}, "white", 0.8);
    atlas.Add("back_plane", std::move(s));
  }
  {  // One tile of road: dark deck, bright rims, dashed marks between the five lanes.
    Surface s = Canvas(270, 104);
    Painter p(s.get(), ctx.palette);
    // The deck fills the tile to its edges with square corners, so tiles can be laid end to end
    // without a seam. The marks leave 20 free at the top and 24 at the bottom, which makes a gap
    // of 44 between dashes across a joint.
    p.Flat({RoundRect(0, 0, 270, 104, 0)}, "navy");
    p.Flat({RoundRect(0, 0, 12, 104, 0), RoundRect(258, 0, 12, 104, 0)}, "violet");
    p.Flat({RoundRect(12, 0, 4, 104, 0), RoundRect(254, 0, 4, 104, 0)}, "sky", 0.7);
    for (double x : {60.0, 110.0, 160.0, 210.0}) p.Flat({RoundRect(x - 2, 20, 4, 60, 2)}, "slate", 0.8);
    atlas.Add("road", std::move(s));
  }
  {  // The sky behind the road: night above, a warm glow at the horizon, stars, far hills.
    Surface s = Canvas(512, 512);
    Painter p(s.get(), ctx.palette);
    cairo_t* c = p.cr();
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, 512);
    const std::pair<double, const char*> stops[] = {{0, "navy"}, {0.55, "plum"}, {0.85, "crimson"}, {1, "orange"}};
    for (auto [at, name] : stops) {
      const Rgb rgb = ctx.palette[name];
      cairo_pattern_add_color_stop_rgb(sky, at, rgb.r, rgb.g, rgb.b);
    }
    cairo_set_source(c, sky);
    cairo_paint(c);
    // Creating the pattern gave this code one reference and setting it as the source made the
    // context take its own, so this one must be given back or the pattern leaks.
    cairo_pattern_destroy(sky);
    for (int i = 0; i < 60; ++i) {
      // The stars are scattered by taking remainders of fixed steps, so the same sky comes out on
      // every run. For i = 10, x is 971.3 - 512 = 459.3 and y is 537.1 - 300 = 237.1. The limit of
      // 300 keeps the centres above the hills.
      const double x = std::fmod(i * 97.13, 512.0), y = std::fmod(i * 53.71, 300.0), r = 1 + (i % 3) * 0.8;
      p.Flat({Circle(x, y, r)}, "white", 0.35 + (i % 4) * 0.15);
    }
    // The outline starts in the lower left corner, follows the ridge from left to right and ends
    // in the lower right corner. The polygon is filled in that order, so points added elsewhere
    // would fold it. Sixteen steps of 32 land exactly on 512, so the ridge reaches the right edge.
    Pts hills = {{0, 512}, {0, 470}};
    for (double x = 0; x <= 512; x += 32) hills.push_back({x, 470 - 22 * std::sin(x * 0.021) - 12 * std::sin(x * 0.057 + 1)});
    hills.push_back({512, 512});
    p.Flat({Polygon(hills)}, "ink", 0.85);
    atlas.Add("sky", std::move(s));
  }
  {
    Surface s = Canvas(60, 60);
    Painter p(s.get(), ctx.palette);
    p.Flat({Circle(30, 30, 28)}, "yellow", 0.35);
    p.Flat({Polygon({{30, 4}, {36, 24}, {56, 30}, {36, 36}, {30, 56}, {24, 36}, {4, 30}, {24, 24}})}, "white");
    atlas.Add("spark", std::move(s));
  }
  for (int spark = 0; spark < 2; ++spark) {
    Surface s = Canvas(spark ? 60 : 160, spark ? 60 : 160);
    Painter p(s.get(), ctx.palette);
    // The big star and its spark share one shape at two sizes. Corner 0 is at -90 degrees, which
    // is straight up, and every second corner lies at 0.45 of the radius: 70 and 31.5 for the
    // star, 26 and 11.7 for the spark.
    const double c = spark ? 30 : 80, r1 = spark ? 26 : 70, r2 = r1 * 0.45;
    Pts star;
    for (int i = 0; i < 10; ++i) {
      const double a = -M_PI / 2 + i * M_PI / 5, r = i % 2 ? r2 : r1;
      star.push_back({c + std::cos(a) * r, c + std::sin(a) * r});
    }
    p.SetOutline(spark ? 4 : 8);
    Shape shape = RoundPolygon(star, spark ? 2 : 6);
    p.Shaded({shape}, "yellow");
    if (!spark) p.Highlight({shape}, 0.7);
    atlas.Add(spark ? "star_spark" : "star", std::move(s));
  }
}

// The pictures the run's colour theme tints (drawn light, so that the tint shows): a spectrum
// bar, far hills and towers behind the road, the landing ring; and the stage window's frame
// and the run's stars (earned and not yet).
void BallThemePictures(JobContext& ctx, Atlas& atlas) {
  {
    Surface s = Canvas(48, 200);
    Painter p(s.get(), ctx.palette);
    p.Flat({RoundRect(4, 4, 40, 192, 12)}, "white", 0.9);
    // Seven lines, 24 apart, split the 192 high bar into eight equal steps. The line for i = 1
    // lies at y 28 and the last at 172.
    for (int i = 1; i < 8; ++i) p.Flat({RoundRect(4, 4 + i * 24, 40, 3, 1)}, "ink", 0.25);
    p.Flat({RoundRect(10, 8, 8, 184, 4)}, "white");
    atlas.Add("spectrum_bar", std::move(s));
  }
  {
    Surface s = Canvas(512, 80);
    Painter p(s.get(), ctx.palette);
    // A clear pixel or two all round: the sheet keeps each picture inside its frame.
    Pts hills = {{3, 77}};
    // The two waves add up to 30 at most, so the ridge stays between y 14 and 74: above the base
    // line at 77, and clear of the top edge.
    for (double x = 3; x <= 509; x += 16) hills.push_back({x, 44 - 20 * std::sin(x * 0.018) - 10 * std::sin(x * 0.061 + 2)});
    hills.push_back({509, 77});
    p.Flat({Polygon(hills)}, "white", 0.55);
    atlas.Add("backdrop_hills", std::move(s));
  }
  {
    Surface s = Canvas(512, 110);
    Painter p(s.get(), ctx.palette);
    for (int i = 0; i < 14; ++i) {
      // Remainders vary the towers without chance, so they are the same on every run. For i = 1
      // the width is 14 + 7 = 21 and the height 30 + 37 = 67, which puts the roof at 107 - 67 =
      // 40. The height is at most 99, so a roof stays at 8 or lower in the 110 high picture.
      const double x = 10 + i * 36.5, w = 14 + (i * 7) % 12, h = 30 + (i * 37) % 70;
      p.Flat({RoundRect(x, 107 - h, w, h, 3)}, "white", 0.45);
      // Windows start 8 below the roof and repeat every 12 while they stay above 101. The lowest
      // tower, with its roof at 77, gets two, at 85 and 97.
      for (double y = 107 - h + 8; y < 101; y += 12) p.Flat({RoundRect(x + 4, y, 3, 4, 1)}, "yellow", 0.6);
    }
    atlas.Add("backdrop_towers", std::move(s));
  }
  {
    Surface s = Canvas(128, 128);
    Painter p(s.get(), ctx.palette);
    p.Line([](cairo_t* c) { cairo_arc(c, 64, 64, 52, 0, 2 * M_PI); }, "white", 10, 0.9);
    p.Line([](cairo_t* c) { cairo_arc(c, 64, 64, 40, 0, 2 * M_PI); }, "white", 3, 0.5);
    atlas.Add("ring", std::move(s));
  }
  {  // The window the stage shows through: a rim with rounded corners and bolts, clear inside.
    Surface s = Canvas(620, 400);
    Painter p(s.get(), ctx.palette);
    cairo_t* c = p.cr();
    // Fills the band between two nested rounded rectangles. Under the even-odd rule the inside of
    // the inner one counts twice and stays clear, which is what lets the stage show through. The
    // rule is set between save and restore so that later fills on this context keep the usual one.
    auto rim = [&](double inset, double inner, const char* name, double alpha) {
      const Rgb rgb = ctx.palette[name];
      cairo_save(c);
      cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
      cairo_new_path(c);
      RoundRect(inset, inset, 620 - 2 * inset, 400 - 2 * inset, 28 - inset / 2)(c);
      RoundRect(inner, inner, 620 - 2 * inner, 400 - 2 * inner, 18)(c);
      cairo_set_source_rgba(c, rgb.r, rgb.g, rgb.b, alpha);
      cairo_fill(c);
      cairo_restore(c);
    };
    rim(2, 16, "violet", 1);
    // The sky stripe, 6 to 12 from the edge, lies within the violet band of 2 to 16, so violet
    // must be drawn first. The bolts sit at 9, in the middle of both.
    rim(6, 12, "sky", 0.8);
    for (auto [x, y] : Pts{{9, 9}, {611, 9}, {9, 391}, {611, 391}}) p.Flat({Circle(x, y, 5)}, "yellow");
    atlas.Add("stage_frame", std::move(s));
  }
  for (int earned = 0; earned < 2; ++earned) {
    Surface s = Canvas(96, 96);
    Painter p(s.get(), ctx.palette);
    Pts star;
    for (int i = 0; i < 10; ++i) {
      const double a = -M_PI / 2 + i * M_PI / 5, r = i % 2 ? 19 : 42;
      // A star reaches 42 up but only about 34 down, because its lower points slant. Centred at y
      // 50 it spans 8 to 84 of the 96, closer to the middle than it would be around 48.
      star.push_back({48 + std::cos(a) * r, 50 + std::sin(a) * r});
    }
    p.SetOutline(6);
    Shape shape = RoundPolygon(star, 5);
    p.Shaded({shape}, earned ? "yellow" : "slate");
    if (earned) p.Highlight({shape}, 0.7);
    atlas.Add(earned ? "ui_star" : "ui_star_off", std::move(s));
  }
}

void BuildBall(JobContext& ctx) {
  Atlas atlas;
  for (int squash = 0; squash < 2; ++squash) {
    Surface s = Canvas(150, 150);
    Painter p(s.get(), ctx.palette);
    p.SetOutline(7);
    // The squashed ball is wider and flatter, and its centre is 15 lower. That keeps its underside
    // almost in place, at 134 against 131 for the round one, so it seems to press down and not to
    // shrink in the air.
    Shape b = squash ? Ellipse(75, 90, 64, 44) : Circle(75, 75, 56);
    p.Shaded({b}, "pink");
    p.Highlight({b}, 0.7);
    p.Line([&](cairo_t* c) { cairo_arc(c, 75, squash ? 90 : 75, squash ? 40 : 36, 0.3, 2.4); }, "white", 6, 0.8);
    atlas.Add(squash ? "ball_squash" : "ball", std::move(s));
  }
  // id becomes part of the sprite name platform_<id>; top and base are palette names for the upper
  // slab and the body below it.
  struct Theme { const char* id; const char* top; const char* base; };
  for (const Theme& t : {Theme{"neon", "mint", "navy"}, Theme{"candy", "pink", "cream"},
                         Theme{"forest", "green", "brown"}, Theme{"lava", "orange", "crimson"}}) {
    for (int lit = 0; lit < 2; ++lit) {
      Surface s = Canvas(320, 90);
      Painter p(s.get(), ctx.palette);
      p.SetOutline(6);
      p.Shaded({RoundRect(10, 30, 300, 50, 18)}, t.base);
      // The slab covers the upper part of the body, 30 to 46, and so must follow it. The lit
      // version gives up the theme's own top colour for yellow but keeps the base, so the theme is
      // still recognisable.
      p.Shaded({RoundRect(10, 12, 300, 34, 17)}, lit ? "yellow" : t.top);
      if (lit) p.Highlight({RoundRect(10, 12, 300, 34, 17)}, 0.8);
      atlas.Add(std::string("platform_") + t.id + (lit ? "_lit" : ""), std::move(s));
    }
  }
  // Both helpers add to the same atlas and write nothing themselves, so they have to run before
  // WriteSheet for their pictures to be in the ball sheet.
  BallWorldPictures(ctx, atlas);
  BallThemePictures(ctx, atlas);
  WriteSheet(ctx, atlas, "ball",
             "modes/ball: ball (and squashed), shadow, platforms per theme (and lit), platform tops, arrows 0-3, "
             "back plane, road, sky, spark, star, star spark, spectrum bar, backdrop hills and towers, ring, "
             "stage frame, run stars");
}

// Makes a raised tile: a darker slab lies under the face and shows as a strip of 16 at the bottom
// (150 against 134). Empty text leaves the face blank, which is how the slots and the key plate
// are made. The letter is placed at (70, 72), the middle of the face.
Surface LetterTile(const JobContext& ctx, const Font& font, const std::string& text, const char* color) {
  Surface s = Canvas(140, 160);
  Painter p(s.get(), ctx.palette);
  p.SetOutline(6);
  p.Shaded({RoundRect(10, 22, 120, 128, 24)}, p.palette().ShadeName(color));
  Shape face = RoundRect(10, 10, 120, 124, 24);
  p.Shaded({face}, color);
  p.Highlight({face}, 0.5);
  if (!text.empty()) {
    TextStyle st;
    st.size = 80;
    st.fill = "white";
    st.outlineWidth = 12;
    DrawText(p, font, text, 70, 72, st);
  }
  return s;
}

void BuildLetters(JobContext& ctx) {
  Font font(ctx.fontPath);
  Atlas atlas;
  const char* colors[] = {"sky", "pink", "mint", "orange", "purple"};
  // Each letter is its own sprite name. The five colours repeat in order, so A, F and so on up to
  // Z (25 % 5 = 0) are sky, and neighbours differ.
  for (char c = 'A'; c <= 'Z'; ++c) atlas.Add(std::string(1, c), LetterTile(ctx, font, std::string(1, c), colors[(c - 'A') % 5]));
  atlas.Add("1QUESTION", LetterTile(ctx, font, "?", "yellow"));
  atlas.Add("slot", LetterTile(ctx, font, "", "slate"));
  atlas.Add("slot_open", LetterTile(ctx, font, "", "cream"));
  // The letter buttons' plate (the letter is drawn over it in play).
  atlas.Add("key", LetterTile(ctx, font, "", "cream"));
  {  // The overlay's panel: a dark rounded board with a lighter rim and a title band.
    Surface s = Canvas(920, 510);
    Painter p(s.get(), ctx.palette);
    p.SetOutline(8);
    p.Shaded({RoundRect(18, 20, 884, 473, 44)}, "ink");
    p.ShadedNoOutline({RoundRect(32, 28, 856, 448, 36)}, "navy");
    p.Flat({RoundRect(50, 40, 620, 64, 32)}, "purple", 0.85);
    p.Flat({RoundRect(50, 336, 820, 130, 30)}, "ink", 0.55);
    atlas.Add("panel", std::move(s));
  }
  {  // The countdown badge.
    Surface s = Canvas(120, 120);
    Painter p(s.get(), ctx.palette);
    p.SetOutline(6);
    p.Shaded({Circle(60, 60, 54)}, "orange");
    p.Highlight({Circle(60, 60, 54)}, 0.4);
    atlas.Add("timer", std::move(s));
  }
  WriteSheet(ctx, atlas, "letters", "modes/letters: word-game letters A-Z, 1QUESTION, slots, key plate, panel, timer");
}

void BuildLucky(JobContext& ctx) {
  Font font(ctx.fontPath);
  Atlas atlas;
  for (int boost = 0; boost < 2; ++boost) {
    Surface s = Canvas(180, 180);
    Painter p(s.get(), ctx.palette);
    // The glow goes down before the star, so it shows only around it. The star itself has the same
    // size and place in both versions.
    if (boost) p.Flat({Circle(90, 90, 86)}, "sky", 0.35);
    DrawUiIcon(p, font, "lucky_star", 90, 90, 160);
    atlas.Add(boost ? "lucky_star_boost" : "lucky_star", std::move(s));
  }
  {  // The boost star before it is tapped: a hollow star on a dim disc.
    Surface s = Canvas(180, 180);
    Painter p(s.get(), ctx.palette);
    p.Flat({Circle(90, 90, 86)}, "slate", 0.45);
    DrawUiIcon(p, font, "star_empty", 90, 90, 150);
    atlas.Add("lucky_star_boost_off", std::move(s));
  }
  {  // The hand that shows where to tap it.
    Surface s = Canvas(150, 150);
    Painter p(s.get(), ctx.palette);
    DrawUiIcon(p, font, "hand", 75, 75, 130);
    atlas.Add("lucky_hand", std::move(s));
  }
  const std::tuple<const char*, const char*, const char*, const char*> boosts[] = {
      {"health", "heart", "HEALTH x2", "red"}, {"speed_down", "speed_down", "SLOW", "sky"},
      {"speed_up", "speed_up", "FAST", "orange"}, {"ghost_tap", "ghost", "GHOST", "purple"},
      {"lucky_star", "lucky_star", "LUCKY", "pink"}};
  for (auto [id, icon, label, color] : boosts) {
    // Each boost gives two cards, boost_<id> and boost_<id>_in_use. The icon has its own field
    // because it can differ from the id: health shows the heart and ghost_tap the ghost.
    for (int inUse = 0; inUse < 2; ++inUse) {
      Surface s = Canvas(240, 280);
      Painter p(s.get(), ctx.palette);
      p.SetOutline(7);
      // The next panel is 14 smaller on every side, so this one remains as a rim, and its change
      // from navy to yellow marks the card in use. The tick comes last so that it lies over rim
      // and icon.
      p.Shaded({RoundRect(10, 10, 220, 258, 36)}, inUse ? "yellow" : "navy");
      p.ShadedNoOutline({RoundRect(24, 24, 192, 230, 28)}, color);
      DrawUiIcon(p, font, icon, 120, 110, 120);
      p.Flat({RoundRect(30, 190, 180, 56, 28)}, "ink", 0.85);
      TextStyle st;
      st.size = 34;
      st.outlineWidth = 7;
      DrawTextFit(p, font, label, 120, 218, 160, st);
      if (inUse) DrawUiIcon(p, font, "check", 196, 40, 64);
      atlas.Add(std::string("boost_") + id + (inUse ? "_in_use" : ""), std::move(s));
    }
  }
  WriteSheet(ctx, atlas, "lucky", "modes/lucky: lucky stars, the boost star (on, off), the tap hand, boost cards (and in use)");
}

}  // namespace

// Ties each job name to its builder. The builders do not depend on one another or on this order:
// each fills its own atlas and writes its own sheet, and the food and guns jobs add their JSON
// lists.
std::vector<Job> ModeArtJobs() {
  return {{"mode:food", BuildFood}, {"mode:guns", BuildGuns}, {"mode:ball", BuildBall},
          {"mode:letters", BuildLetters}, {"mode:lucky", BuildLucky}};
}

}  // namespace art
