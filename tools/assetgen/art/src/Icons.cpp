/*
 * Holds one small drawing function per icon and a table that maps icon names to them. Each
 * function draws around the origin in a box of about -64 to 64, with y growing downwards, and
 * knows nothing of its final place or size. DrawUiIcon looks up the name, moves and scales the
 * cairo context and sets the outline before calling the function. IconNames is derived from the
 * same table, so each listed name can be drawn. Later shapes cover earlier ones, so the order of
 * calls within an icon matters.
 */
#include "Icons.h"

#include <cmath>
#include <map>

namespace art {
namespace {

using Fn = void (*)(Painter&, const Font&);

// Gives 2n points that alternate between the outer radius r1 and the inner radius r2, starting
// straight up at -90 degrees. For (0, 4, 58, 26) the first point is (0, -54) and the next, 36
// degrees on, is about (15.3, -17).
std::vector<std::pair<double, double>> StarPts(double cx, double cy, double r1, double r2, int n = 5) {
  std::vector<std::pair<double, double>> pts;
  for (int i = 0; i < 2 * n; ++i) {
    double a = -M_PI / 2 + i * M_PI / n, r = i % 2 ? r2 : r1;
    pts.push_back({cx + std::cos(a) * r, cy + std::sin(a) * r});
  }
  return pts;
}

// The text carries its own outline width in its style, apart from the painter's outline that
// DrawUiIcon sets for the shapes.
void Label(Painter& p, const Font& f, const char* text, double y, double size, const char* fill = "white") {
  TextStyle st;
  st.size = size;
  st.fill = fill;
  st.outlineWidth = 9;
  st.dropShadow = false;
  DrawText(p, f, text, 0, y, st);
}

// The centre sits at y = 4 because a five-pointed star reaches further up than down: this one
// spans about -54 to 51, close to the middle of the box.
void Star(Painter& p, const Font&) { p.Shaded({RoundPolygon(StarPts(0, 4, 58, 26), 6)}, "yellow"); p.Highlight({RoundPolygon(StarPts(0, 4, 58, 26), 6)}); }
// Same points as Star, so swapping the two in a rating row does not shift the outline.
void StarEmpty(Painter& p, const Font&) { p.Shaded({RoundPolygon(StarPts(0, 4, 58, 26), 6)}, "slate"); }
void LuckyStar(Painter& p, const Font&) {
  p.Flat({Circle(0, 0, 60)}, "yellow", 0.3);
  p.Shaded({RoundPolygon(StarPts(0, 4, 54, 24), 6)}, "pink");
  p.Flat({Circle(-12, -4, 6), Circle(12, -4, 6)}, "ink");
  // With y pointing down, angles from 0.2 to pi - 0.2 run through the lower half of the circle,
  // which makes the arc a smile.
  p.Line([](cairo_t* c) { cairo_arc(c, 0, 8, 10, 0.2, M_PI - 0.2); }, "ink", 5);
}
void Coin(Painter& p, const Font& f) {
  p.Shaded({Circle(0, 0, 54)}, "yellow");
  p.Line([](cairo_t* c) { cairo_arc(c, 0, 0, 38, 0, 2 * M_PI); }, "orange", 6);
  // Yellow on yellow: the letter is told from the coin by its text outline. The highlight comes
  // last and so lies over the letter as well.
  Label(p, f, "C", 2, 56, "yellow");
  p.Highlight({Circle(0, 0, 54)});
}
void Lock(Painter& p, const Font&) {
  // Open strokes get their outline by being drawn twice, wide in ink and then narrow in colour.
  // Widths 26 and 12 leave (26 - 12) / 2 = 7 units of ink on each side, matching the outline of
  // the filled shapes. Change both widths together.
  p.Line([](cairo_t* c) { cairo_arc(c, 0, -14, 28, M_PI, 2 * M_PI); cairo_line_to(c, 28, 4); cairo_move_to(c, -28, 4); cairo_line_to(c, -28, -14); }, "ink", 26);
  p.Line([](cairo_t* c) { cairo_arc(c, 0, -14, 28, M_PI, 2 * M_PI); cairo_line_to(c, 28, 4); cairo_move_to(c, -28, 4); cairo_line_to(c, -28, -14); }, "steel", 12);
  // Drawn after the shackle to hide its ends: the legs reach y = 4 and the body starts at y = -6.
  p.Shaded({RoundRect(-46, -6, 92, 66, 16)}, "yellow");
  p.Flat({Circle(0, 20, 10), RoundRect(-5, 20, 10, 22, 4)}, "ink");
}
void Ad(Painter& p, const Font& f) {
  p.Shaded({RoundRect(-58, -40, 116, 80, 20)}, "red");
  Label(p, f, "AD", 2, 46);
}
void Settings(Painter& p, const Font&) {
  std::vector<std::pair<double, double>> g;
  for (int t = 0; t < 8; ++t) {
    double a = t * M_PI / 4;
    // Four points per tooth: the outer two at radius 40 form the valley, the inner two at 58 the
    // tip. The offsets must stay below pi / 8 (about 0.39), half the step between teeth, or
    // neighbouring teeth would cross; here one ends at 0.36 and the next begins at about 0.43.
    for (double da : {-0.36, -0.2, 0.2, 0.36}) {
      double r = std::fabs(da) > 0.3 ? 40 : 58;
      g.push_back({std::cos(a + da) * r, std::sin(a + da) * r});
    }
  }
  p.Shaded({RoundPolygon(g, 4)}, "steel");
  p.Outlined({Circle(0, 0, 18)}, "slate");
}
void Back(Painter& p, const Font&) { p.Shaded({RoundPolygon({{-52, 0}, {0, -46}, {0, -20}, {50, -20}, {50, 20}, {0, 20}, {0, 46}}, 8)}, "sky"); }
void Play(Painter& p, const Font&) { p.Shaded({RoundPolygon({{-34, -50}, {50, 0}, {-34, 50}}, 12)}, "mint"); }
void Pause(Painter& p, const Font&) { p.Shaded({RoundRect(-40, -48, 28, 96, 9), RoundRect(12, -48, 28, 96, 9)}, "white"); }
void Replay(Painter& p, const Font&) {
  // Sweeps from -63 to 261 degrees, which leaves a gap of 36 degrees near the top. The arrowhead
  // is drawn last, over the end at -63 degrees.
  p.Line([](cairo_t* c) { cairo_arc(c, 0, 4, 40, -M_PI * 0.35, M_PI * 1.45); }, "ink", 30);
  p.Line([](cairo_t* c) { cairo_arc(c, 0, 4, 40, -M_PI * 0.35, M_PI * 1.45); }, "orange", 16);
  p.Shaded({RoundPolygon({{8, -58}, {46, -40}, {14, -12}}, 4)}, "orange");
}
void Home(Painter& p, const Font&) {
  p.Shaded({RoundPolygon({{-50, -4}, {0, -52}, {50, -4}, {38, -4}, {38, 50}, {-38, 50}, {-38, -4}}, 6)}, "orange");
  p.Outlined({RoundRect(-12, 14, 24, 36, 5)}, "brown");
}
void Close(Painter& p, const Font&) {
  // One path serves both passes, so the ink and the colour cannot drift apart.
  auto x = [](cairo_t* c) { cairo_move_to(c, -34, -34); cairo_line_to(c, 34, 34); cairo_move_to(c, 34, -34); cairo_line_to(c, -34, 34); };
  p.Line(x, "ink", 38);
  p.Line(x, "white", 22);
}
void Check(Painter& p, const Font&) {
  auto v = [](cairo_t* c) { cairo_move_to(c, -40, 0); cairo_line_to(c, -10, 30); cairo_line_to(c, 42, -32); };
  p.Line(v, "ink", 38);
  p.Line(v, "mint", 22);
}
void Note(Painter& p, const Font&) {
  p.Line([](cairo_t* c) { cairo_move_to(c, 14, 34); cairo_line_to(c, 14, -48); cairo_line_to(c, 48, -36); }, "ink", 24);
  p.Line([](cairo_t* c) { cairo_move_to(c, 14, 34); cairo_line_to(c, 14, -48); cairo_line_to(c, 48, -36); }, "pink", 10);
  // The head comes after the stem and covers its foot at (14, 34).
  p.Shaded({Ellipse(-6, 36, 26, 20, -0.4)}, "pink");
}
// The extra flag does not fit the Fn signature, so SoundOn and SoundOff wrap this function for the
// table.
void Speaker(Painter& p, const Font&, bool on) {
  p.Shaded({RoundPolygon({{-50, -18}, {-24, -18}, {8, -46}, {8, 46}, {-24, 18}, {-50, 18}}, 6)}, "sky");
  if (on) {
    for (int i = 0; i < 2; ++i) {
      // Radii 24 and 44. The ink of the inner wave ends at 32 and that of the outer one starts at
      // 36, so the second pass of the loop does not paint over the first.
      double r = 24 + i * 20;
      p.Line([r](cairo_t* c) { cairo_arc(c, 10, 0, r, -0.8, 0.8); }, "ink", 16);
      p.Line([r](cairo_t* c) { cairo_arc(c, 10, 0, r, -0.8, 0.8); }, "white", 6);
    }
  } else {
    auto x = [](cairo_t* c) { cairo_move_to(c, 22, -18); cairo_line_to(c, 54, 18); cairo_move_to(c, 54, -18); cairo_line_to(c, 22, 18); };
    p.Line(x, "ink", 22);
    p.Line(x, "red", 10);
  }
}
void SoundOn(Painter& p, const Font& f) { Speaker(p, f, true); }
void SoundOff(Painter& p, const Font& f) { Speaker(p, f, false); }
void Trophy(Painter& p, const Font&) {
  // cairo_arc draws a line from the current point to its start. The move to (36, -40), where the
  // right handle begins, prevents a line across from the left handle. The cup drawn afterwards
  // covers the inner ends.
  p.Line([](cairo_t* c) { cairo_arc(c, -36, -22, 18, M_PI * 0.5, M_PI * 1.5); cairo_move_to(c, 36, -40); cairo_arc(c, 36, -22, 18, -M_PI * 0.5, M_PI * 0.5); }, "ink", 20);
  p.Line([](cairo_t* c) { cairo_arc(c, -36, -22, 18, M_PI * 0.5, M_PI * 1.5); cairo_move_to(c, 36, -40); cairo_arc(c, 36, -22, 18, -M_PI * 0.5, M_PI * 0.5); }, "yellow", 8);
  p.Shaded({RoundPolygon({{-38, -50}, {38, -50}, {30, -6}, {8, 14}, {8, 30}, {-8, 30}, {-8, 14}, {-30, -6}}, 10)}, "yellow");
  p.Shaded({RoundRect(-34, 32, 68, 20, 6)}, "brown");
}
void Gift(Painter& p, const Font&) {
  p.Shaded({RoundRect(-46, -14, 92, 66, 8)}, "red");
  p.Shaded({RoundRect(-54, -34, 108, 26, 8)}, "crimson");
  p.Flat({RoundRect(-9, -34, 18, 86, 2)}, "yellow");
  p.Shaded({Ellipse(-20, -46, 20, 12, 0.5), Ellipse(20, -46, 20, 12, -0.5)}, "yellow");
}
void Calendar(Painter& p, const Font& f) {
  p.Shaded({RoundRect(-50, -42, 100, 94, 14)}, "white");
  p.Shaded({RoundRect(-50, -42, 100, 30, 10)}, "red");
  p.Outlined({RoundRect(-30, -56, 12, 26, 5), RoundRect(18, -56, 12, 26, 5)}, "steel");
  Label(p, f, "7", 18, 42, "white");
}
void Heart(Painter& p, const Font&) {
  // Two mirrored curves: from the tip at (0, 50) up the left side to the notch at (0, -24), then
  // back down the right side. Kept in a variable so that the highlight follows the same outline.
  Shape h = [](cairo_t* c) {
    cairo_new_sub_path(c);
    cairo_move_to(c, 0, 50);
    cairo_curve_to(c, -70, 0, -50, -60, 0, -24);
    cairo_curve_to(c, 50, -60, 70, 0, 0, 50);
    cairo_close_path(c);
  };
  p.Shaded({h}, "red");
  p.Highlight({h});
}
void SpeedUp(Painter& p, const Font&) {
  p.Shaded({RoundPolygon({{10, -58}, {-36, 8}, {-4, 8}, {-14, 58}, {36, -12}, {4, -12}}, 5)}, "yellow");
}
void SpeedDown(Painter& p, const Font&) {
  // two chevrons pointing down: slower notes
  for (int i = 0; i < 2; ++i) {
    // The chevrons start at y = -34 and y = 6 and are 50 units tall, so the point of the upper
    // one, at 16, is overlapped by the lower one.
    double y = -34 + i * 40;
    p.Shaded({RoundPolygon({{-50, y}, {-26, y}, {0, y + 26}, {26, y}, {50, y}, {0, y + 50}}, 6)}, "sky");
  }
}
void Ghost(Painter& p, const Font&) {
  p.Shaded({RoundPolygon({{-44, 54}, {-44, -18}, {-30, -50}, {0, -60}, {30, -50}, {44, -18}, {44, 54}, {22, 38}, {0, 54}, {-22, 38}}, 12)}, "white");
  p.Flat({Ellipse(-16, -12, 8, 12), Ellipse(16, -12, 8, 12)}, "ink");
  p.Flat({Ellipse(0, 16, 9, 11)}, "ink");
}
void Info(Painter& p, const Font& f) { p.Shaded({Circle(0, 0, 54)}, "sky"); Label(p, f, "i", 4, 70); }
void Shop(Painter& p, const Font&) {
  p.Line([](cairo_t* c) { cairo_arc(c, 0, -20, 22, M_PI, 2 * M_PI); }, "ink", 20);
  p.Line([](cairo_t* c) { cairo_arc(c, 0, -20, 22, M_PI, 2 * M_PI); }, "steel", 8);
  // The bag comes after the handle and hides its lower ends.
  p.Shaded({RoundPolygon({{-46, -16}, {46, -16}, {52, 54}, {-52, 54}}, 10)}, "purple");
}
void Mic(Painter& p, const Font&) {
  p.Shaded({Capsule(12, 10, -30, 52, 12)}, "ink");
  p.Shaded({Circle(24, -22, 36)}, "steel");
  p.Line([](cairo_t* c) { cairo_move_to(c, 0, -36); cairo_line_to(c, 44, -2); cairo_move_to(c, 10, -50); cairo_line_to(c, 52, -18); }, "slate", 5);
}
void Book(Painter& p, const Font&) {
  p.Shaded({RoundRect(-50, -46, 100, 96, 10)}, "red");
  // The pages go over the cover and the spine over the pages, which leaves the cover as a frame
  // around them.
  p.Outlined({RoundRect(-36, -46, 78, 86, 6)}, "cream");
  p.Shaded({RoundRect(-50, -46, 20, 96, 8)}, "crimson");
  p.Shaded({RoundPolygon(StarPts(8, -4, 24, 11), 3)}, "yellow");
}
void TwoPlayer(Painter& p, const Font&) {
  p.Shaded({Circle(-22, -20, 24), RoundRect(-54, 8, 64, 48, 22)}, "sky");
  // Drawn second, so the pink figure stands in front where the two bodies overlap.
  p.Shaded({Circle(26, -24, 24), RoundRect(-6, 4, 64, 52, 22)}, "pink");
}
void NoteUp(Painter& p, const Font&) {
  p.Shaded({RoundPolygon({{0, -58}, {50, -4}, {20, -4}, {20, 50}, {-20, 50}, {-20, -4}, {-50, -4}}, 8)}, "mint");
  // Speed lines left of the shaft, each 4 units further right and 14 lower than the last: they
  // start at (-52, 24), (-48, 38) and (-44, 52).
  for (int i = 0; i < 3; ++i) p.Line([i](cairo_t* c) { cairo_move_to(c, -52 + i * 4, 24 + i * 14); cairo_line_to(c, -34 + i * 4, 24 + i * 14); }, "white", 6);
}
void Food(Painter& p, const Font&) {
  p.Shaded({RoundPolygon({{-54, -4}, {-40, -40}, {0, -54}, {40, -40}, {54, -4}}, 12)}, "orange");
  p.Shaded({RoundRect(-56, 2, 112, 16, 8)}, "green");
  p.Shaded({RoundRect(-54, 16, 108, 18, 6)}, "brown");
  p.Shaded({RoundRect(-54, 32, 108, 20, 10)}, "orange");
  // The first element spells out std::pair because the type of the list is deduced from it; the
  // bare braces after it cannot supply one.
  for (auto [x, y] : {std::pair{-20.0, -34.0}, {6.0, -42.0}, {26.0, -28.0}}) p.Flat({Ellipse(x, y, 5, 3)}, "cream");
}
void Crosshair(Painter& p, const Font&) {
  auto ring = [](cairo_t* c) { cairo_arc(c, 0, 0, 40, 0, 2 * M_PI); };
  auto cross = [](cairo_t* c) { cairo_move_to(c, 0, -58); cairo_line_to(c, 0, -22); cairo_move_to(c, 0, 22); cairo_line_to(c, 0, 58);
    cairo_move_to(c, -58, 0); cairo_line_to(c, -22, 0); cairo_move_to(c, 22, 0); cairo_line_to(c, 58, 0); };
  // Both ink passes come before both red ones. Finishing the ring first would let the ink of the
  // cross cut through its red line.
  p.Line(ring, "ink", 24); p.Line(cross, "ink", 22);
  p.Line(ring, "red", 10); p.Line(cross, "red", 8);
  p.Outlined({Circle(0, 0, 8)}, "red");
}
void Ball(Painter& p, const Font&) {
  p.Shaded({RoundRect(-56, 40, 112, 16, 8)}, "mint");
  p.Shaded({Circle(0, -8, 38)}, "pink");
  p.Highlight({Circle(0, -8, 38)});
  for (int i = 0; i < 3; ++i) p.Line([i](cairo_t* c) { cairo_move_to(c, -52 + i * 8, -40 + i * 16); cairo_line_to(c, -44 + i * 8, -40 + i * 16); }, "white", 6);
}
void Letter(Painter& p, const Font& f) { p.Shaded({RoundRect(-50, -50, 100, 100, 18)}, "cream"); Label(p, f, "A", 4, 74, "sky"); }
void Flag(Painter& p, const Font&) {
  p.Shaded({RoundRect(-44, -56, 12, 112, 5)}, "brown");
  p.Shaded({RoundPolygon({{-34, -52}, {50, -36}, {28, -14}, {50, 6}, {-34, 2}}, 6)}, "red");
}
void EventStar(Painter& p, const Font&) {
  p.Shaded({Circle(0, 0, 56)}, "purple");
  p.Shaded({RoundPolygon(StarPts(0, 3, 40, 18), 4)}, "yellow");
}
void Share(Painter& p, const Font&) {
  p.Line([](cairo_t* c) { cairo_move_to(c, 30, -32); cairo_line_to(c, -30, 0); cairo_line_to(c, 30, 32); }, "ink", 18);
  p.Line([](cairo_t* c) { cairo_move_to(c, 30, -32); cairo_line_to(c, -30, 0); cairo_line_to(c, 30, 32); }, "white", 6);
  // The discs come last to cover the ends and the corner of the line.
  p.Shaded({Circle(30, -32, 18), Circle(-30, 0, 18), Circle(30, 32, 18)}, "sky");
}
void Leaderboard(Painter& p, const Font&) {
  // The three bars share a base at y = 50 (-4 + 54, -40 + 90, 14 + 36) and stand 3 units apart; a
  // new height needs a matching top.
  p.Shaded({RoundRect(-54, -4, 34, 54, 6)}, "sky");
  p.Shaded({RoundRect(-17, -40, 34, 90, 6)}, "yellow");
  p.Shaded({RoundRect(20, 14, 34, 36, 6)}, "orange");
}

void Hand(Painter& p, const Font&) {
  // a pointing hand for the tutorial: the index finger up on the left, the other fingers
  // curled in a row of knuckles, the thumb across them
  p.Shaded({RoundRect(-44, -62, 28, 80, 14), RoundRect(-44, -10, 92, 62, 22),
            Circle(-2, -10, 15), Circle(24, -8, 14), Circle(44, -2, 12)}, "cream");
  p.Line([](cairo_t* c) { cairo_move_to(c, -14, 18); cairo_curve_to(c, 2, 26, 20, 24, 32, 14); }, "tan", 6);
  p.Shaded({RoundRect(-46, 48, 94, 16, 6)}, "sky");
}
void Warning(Painter& p, const Font& f) {
  // the tutorial's marker: an exclamation mark on a rounded orange triangle
  p.Shaded({RoundPolygon({{0, -58}, {62, 50}, {-62, 50}}, 12)}, "orange");
  Label(p, f, "!", 14, 74);
}
void Mail(Painter& p, const Font&) {
  p.Shaded({RoundRect(-56, -38, 112, 80, 12)}, "white");
  p.Line([](cairo_t* c) { cairo_move_to(c, -50, -30); cairo_line_to(c, 0, 8); cairo_line_to(c, 50, -30); }, "ink", 7);
  p.Outlined({Circle(40, -36, 14)}, "red");
}
void NoAds(Painter& p, const Font& f) {
  // Reuses the whole ad icon, so a change to Ad shows here too; only the slash is added on top.
  Ad(p, f);
  auto slash = [](cairo_t* c) { cairo_move_to(c, -50, 44); cairo_line_to(c, 50, -44); };
  p.Line(slash, "ink", 24);
  p.Line(slash, "red", 10);
}
void Download(Painter& p, const Font&) {
  p.Shaded({RoundPolygon({{-18, -56}, {18, -56}, {18, -8}, {40, -8}, {0, 34}, {-40, -8}, {-18, -8}}, 6)}, "mint");
  p.Shaded({RoundRect(-54, 38, 108, 20, 8)}, "slate");
}

// Built on first use; C++ guarantees that this happens once even when several jobs ask at the same
// time. The order here is the order of the icon sheet. A drawing may appear under two names, as
// Note and Mic do, but a name must be unique, since the lookup stops at its first match.
const std::vector<std::pair<std::string, Fn>>& Table() {
  static const std::vector<std::pair<std::string, Fn>> t = {
      {"star", Star}, {"star_empty", StarEmpty}, {"lucky_star", LuckyStar}, {"coin", Coin},
      {"lock", Lock}, {"ad", Ad}, {"settings", Settings}, {"back", Back}, {"play", Play},
      {"pause", Pause}, {"replay", Replay}, {"home", Home}, {"close", Close}, {"check", Check},
      {"music", Note}, {"sound_on", SoundOn}, {"sound_off", SoundOff}, {"trophy", Trophy},
      {"leaderboard", Leaderboard}, {"gift", Gift}, {"calendar", Calendar}, {"heart", Heart},
      {"speed_up", SpeedUp}, {"speed_down", SpeedDown}, {"ghost", Ghost}, {"info", Info},
      {"shop", Shop}, {"share", Share}, {"mic", Mic}, {"hand", Hand}, {"warning", Warning}, {"mail", Mail},
      {"no_ads", NoAds}, {"download", Download},
      {"mode_story", Book}, {"mode_freeplay", Note}, {"mode_twoplayer", TwoPlayer},
      {"mode_noteup", NoteUp}, {"mode_food", Food}, {"mode_shooting", Crosshair},
      {"mode_ball", Ball}, {"mode_chartest", Mic}, {"mode_wordgame", Letter},
      {"mode_challenge", Flag}, {"mode_event", EventStar},
  };
  return t;
}

}  // namespace

const std::vector<std::string>& IconNames() {
  // Filled once from the table and kept for the life of the program, so callers may hold on to the
  // reference.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n;
    for (const auto& [name, fn] : Table()) n.push_back(name);
    return n;
  }();
  return names;
}

void DrawUiIcon(Painter& p, const Font& font, const std::string& name, double cx, double cy,
                double size) {
  for (const auto& [n, fn] : Table()) {
    if (n != name) continue;
    cairo_save(p.cr());
    cairo_translate(p.cr(), cx, cy);
    // The division by 128 turns design units into pixels: a size of 64 gives a scale of 0.5, so a
    // point at x = 50 lands 25 pixels right of cx.
    cairo_scale(p.cr(), size / 128, size / 128);
    // Outline and shade offset belong to the painter, not to cairo, so cairo_save does not cover
    // them. They are put back by hand below, and a caller such as RoundButton keeps its own
    // settings after drawing an icon.
    const double o = p.outline(), s = p.shadeOffset();
    p.SetOutline(7);
    p.SetShadeOffset(7);
    fn(p, font);
    p.SetOutline(o);
    p.SetShadeOffset(s);
    cairo_restore(p.cr());
    return;
  }
}

}  // namespace art
