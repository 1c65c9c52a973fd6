// Drawing a whole character: legs, shoes, torso by body style, arms, microphone, then the head.
#include <algorithm>
#include <cmath>

#include "Character.h"

namespace art {
namespace {

// A point or an offset, in whichever coordinates the caller uses: from the feet or from the hip,
// with y downwards in both.
struct Pt {
  double x = 0, y = 0;
};

double Rad(double deg) { return deg * M_PI / 180; }
// With y pointing down, growing angles turn clockwise on screen: 90 degrees and length 10 from (0,
// 0) gives (0, 10), straight below.
Pt Polar(Pt o, double deg, double len) {
  return {o.x + std::cos(Rad(deg)) * len, o.y + std::sin(Rad(deg)) * len};
}
// Positive degrees turn clockwise on screen, so a point above the pivot moves right: (0, -100)
// turned 10 degrees around the origin becomes about (17, -98).
Pt Rotate(Pt p, Pt around, double deg) {
  double c = std::cos(Rad(deg)), s = std::sin(Rad(deg));
  double x = p.x - around.x, y = p.y - around.y;
  return {around.x + x * c - y * s, around.y + x * s + y * c};
}

// Knee of a two-bone leg, bending outwards (side -1 left, +1 right).
Pt Knee(Pt hip, Pt ankle, double l1, double l2, int side) {
  double dx = ankle.x - hip.x, dy = ankle.y - hip.y, d = std::hypot(dx, dy);
  // An ankle at or beyond full reach has no bent solution, so the knee goes on the straight line,
  // dividing it in the ratio of the bones.
  if (d >= l1 + l2 - 0.01) return {hip.x + dx * l1 / (l1 + l2), hip.y + dy * l1 / (l1 + l2)};
  // a is how far along the hip-ankle line the knee sits and h how far it stands off that line.
  // Bones of 50 and 50 over a distance of 60 give a = 30 and h = 40.
  double a = (l1 * l1 - l2 * l2 + d * d) / (2 * d);
  double h = std::sqrt(std::max(0.0, l1 * l1 - a * a));
  Pt mid{hip.x + dx / d * a, hip.y + dy / d * a};
  Pt perp{-dy / d, dx / d};
  // Both perpendiculars satisfy the bone lengths; this picks the one pointing towards `side`.
  if (perp.x * side < 0) perp = {-perp.x, -perp.y};
  return {mid.x + perp.x * h, mid.y + perp.y * h};
}

bool IsRobot(const CharacterDesign& d) { return d.body == "robot"; }

// The ankles are fixed relative to the feet while the hip comes from the pose, so swaying or
// dropping the hip shows up as bending knees and the shoes stay planted.
void DrawLegs(Painter& p, const CharacterDesign& d, Pt hip) {
  std::vector<Shape> legs, shoes, soles;
  const double ankleY = -14;
  for (int side : {-1, 1}) {
    Pt hj{hip.x + side * d.hipW / 2, hip.y};
    Pt ankle{side * d.footSpread, ankleY};
    // Bone length comes from the design and not from the current hip, so it is the same in every
    // pose. The extra 2% leaves a slight bend at rest: the defaults give a distance of 86.2 and
    // two bones of about 44. A hip dropped by 20 then pushes each knee about 29 px outwards.
    double rest = std::hypot(d.footSpread - d.hipW / 2, d.legLen + ankleY);
    double l = rest * 0.5 * 1.02;
    Pt knee = Knee(hj, ankle, l, l, side);
    legs.push_back(Capsule(hj.x, hj.y, knee.x, knee.y, d.legW / 2));
    legs.push_back(Capsule(knee.x, knee.y, ankle.x, ankle.y, d.legW / 2 * 0.92));
    // shoe: toe points outwards a little, sole on the ground (y = 0)
    double toe = side * (d.legW * 0.9 + 10), heel = -side * (d.legW * 0.55);
    double h = IsRobot(d) ? 30 : 26;
    shoes.push_back(RoundPolygon({{ankle.x + heel, 0}, {ankle.x + heel, -h},
                                  {ankle.x + toe * 0.4, -h - 2}, {ankle.x + toe, -h * 0.45},
                                  {ankle.x + toe, 0}},
                                 10));
    // On the left foot the toe has the smaller x, so min finds the left end and fabs keeps the
    // width positive.
    soles.push_back(RoundRect(std::min(ankle.x + heel, ankle.x + toe) + 2, -7,
                              std::fabs(toe - heel) - 4, 6, 3));
  }
  // The jacket body has bare legs, because DrawTorsoDetails later uses the `bottom` colour for the
  // skirt over them.
  p.Shaded(legs, d.body == "jacket" ? d.skin : d.bottom);
  p.Shaded(shoes, d.shoes);
  p.Flat(soles, "white");
}

// Torso outline in hip-local coordinates (hip at 0, 0; up is negative y).
std::vector<std::pair<double, double>> TorsoPoints(const CharacterDesign& d, double h) {
  // The lower edge lies 10 px below the hip so that the torso overlaps the tops of the legs drawn
  // before it.
  double b = d.torsoBotW / 2, t = d.torsoTopW / 2;
  if (d.body == "track") {  // round belly
    return {{-b, 10}, {b, 10}, {b * 1.18, -h * 0.45}, {t, -h}, {-t, -h}, {-b * 1.18, -h * 0.45}};
  }
  return {{-b, 10}, {b, 10}, {t, -h}, {-t, -h}};
}

// Expects the origin at the hip and the lean already applied, so everything here tilts with the
// torso. Heights are fractions of h or offsets from -h and follow the pose's stretch. A body style
// without a branch, such as the cloak, gets no details.
void DrawTorsoDetails(Painter& p, const CharacterDesign& d, double h) {
  cairo_t* c = p.cr();
  const double t = d.torsoTopW / 2;
  if (d.body == "hoodie") {
    p.Flat({Ellipse(0, -h + 4, t * 0.72, 20)}, p.palette().ShadeName(d.top));
    p.Line([&](cairo_t* cr) {
      cairo_move_to(cr, -t * 0.5, -h * 0.28);
      cairo_line_to(cr, t * 0.5, -h * 0.28);
      cairo_line_to(cr, t * 0.62, 4);
      cairo_line_to(cr, -t * 0.62, 4);
      cairo_close_path(cr);
    }, "ink", 5);
    for (int s : {-1, 1}) {
      // The same line is stroked twice, ink 11 wide and then white 5 wide, which leaves a 3 px ink
      // rim on each side.
      p.Line([&](cairo_t* cr) {
        cairo_move_to(cr, s * 14, -h + 18);
        cairo_line_to(cr, s * 17, -h + 58);
      }, "ink", 11);
      p.Line([&](cairo_t* cr) {
        cairo_move_to(cr, s * 14, -h + 18);
        cairo_line_to(cr, s * 17, -h + 58);
      }, "white", 5);
    }
  } else if (d.body == "jacket") {
    p.Outlined({Polygon({{-t * 0.42, -h}, {t * 0.42, -h}, {0, -h + 44}})}, "white");
    p.Line([&](cairo_t* cr) {
      cairo_move_to(cr, 0, -h + 44);
      cairo_line_to(cr, 0, 0);
    }, "ink", 5);
    // Drawn after the front line, whose lower 18 px it covers.
    p.Shaded({RoundPolygon({{-d.torsoBotW * 0.55, -18}, {d.torsoBotW * 0.55, -18},
                            {d.torsoBotW * 0.95, 46}, {-d.torsoBotW * 0.95, 46}}, 10)},
             d.bottom);
    p.Line([&](cairo_t* cr) {
      for (int i = -2; i <= 2; ++i) {
        // The pleats fan out: with torsoBotW = 100 the outer ones run from 32 px off centre at the
        // top to 52 px at the hem.
        cairo_move_to(cr, i * d.torsoBotW * 0.16, -10);
        cairo_line_to(cr, i * d.torsoBotW * 0.26, 40);
      }
    }, p.palette().ShadeName(d.bottom), 4);
  } else if (d.body == "robot") {
    p.Shaded({RoundRect(-d.torsoBotW * 0.52, -16, d.torsoBotW * 1.04, 26, 10)}, "slate");
    // The discs are painted from largest to smallest, so each one leaves a ring of the previous
    // one showing.
    p.Outlined({Circle(0, -h * 0.55, t * 0.48)}, "ink");
    p.ShadedNoOutline({Circle(0, -h * 0.55, t * 0.38)}, "slate");
    p.Outlined({Circle(0, -h * 0.55, t * 0.16)}, d.accent);
    p.Line([&](cairo_t* cr) { cairo_arc(cr, 0, -h * 0.55, t * 0.3, 0, 2 * M_PI); }, "sky", 4);
    for (int s : {-1, 1}) p.Outlined({Circle(s * t * 0.8, -h + 16, 6)}, "yellow");
  } else if (d.body == "leather") {
    p.Outlined({Polygon({{-t * 0.36, -h}, {t * 0.36, -h}, {t * 0.2, 0}, {-t * 0.2, 0}})}, "white");
    for (int s : {-1, 1}) {
      p.Shaded({Polygon({{s * t * 0.36, -h}, {s * t * 0.62, -h + 8}, {s * t * 0.2, -h * 0.35},
                         {s * t * 0.22, -h * 0.1}})},
               p.palette().ShadeName(d.top));
    }
    // The belt comes after the shirt and lapels so that it covers their lower ends, and the buckle
    // goes on top of it.
    p.Shaded({RoundRect(-d.torsoBotW * 0.5, -14, d.torsoBotW, 16, 6)}, "ink");
    p.Outlined({RoundRect(-12, -16, 24, 20, 4)}, "yellow");
  } else if (d.body == "track") {
    for (int s : {-1, 1}) {
      p.Line([&](cairo_t* cr) {
        cairo_move_to(cr, s * t * 0.78, -h + 10);
        cairo_curve_to(cr, s * d.torsoBotW * 0.62, -h * 0.5, s * d.torsoBotW * 0.62, -h * 0.3,
                       s * d.torsoBotW * 0.46, 4);
      }, "white", 9);
    }
    p.Line([&](cairo_t* cr) {
      cairo_move_to(cr, -t * 0.45, -h + 6);
      cairo_curve_to(cr, -t * 0.3, -h * 0.45, t * 0.3, -h * 0.45, t * 0.45, -h + 6);
    }, "ink", 12);
    p.Line([&](cairo_t* cr) {
      cairo_move_to(cr, -t * 0.45, -h + 6);
      cairo_curve_to(cr, -t * 0.3, -h * 0.45, t * 0.3, -h * 0.45, t * 0.45, -h + 6);
    }, "yellow", 6);
    p.Outlined({Circle(0, -h * 0.52, 15)}, "yellow");
    p.Flat({Circle(-3, -h * 0.52 + 3, 6), RoundRect(1, -h * 0.52 - 12, 4, 15, 2)}, "ink");
  }
  (void)c;
}

// Works in coordinates from the feet, not in the torso's tilted frame: the shoulders passed in
// already include the lean. The hem follows half of the hip's sideways shift and ends 16 px above
// the ground, leaving the shoes partly visible.
void DrawCloak(Painter& p, const CharacterDesign& d, Pt lShoulder, Pt rShoulder, Pt hip) {
  double hem = d.footSpread + 46;
  p.Shaded({RoundPolygon({{lShoulder.x - 8, lShoulder.y - 6}, {rShoulder.x + 8, rShoulder.y - 6},
                          {hip.x * 0.5 + hem, -16}, {hip.x * 0.5 - hem, -16}},
                         18)},
           d.top);
  // the lining seen through the front slit
  Pt neck{(lShoulder.x + rShoulder.x) / 2, (lShoulder.y + rShoulder.y) / 2};
  p.ShadedNoOutline({Polygon({{neck.x - 6, neck.y + 20}, {neck.x + 6, neck.y + 20},
                              {hip.x * 0.5 + 30, -18}, {hip.x * 0.5 - 30, -18}})},
                    d.accent);
  // The lining has no outline of its own, so its two long edges are inked here.
  p.Line([&](cairo_t* cr) {
    cairo_move_to(cr, neck.x - 6, neck.y + 20);
    cairo_line_to(cr, hip.x * 0.5 - 30, -18);
    cairo_move_to(cr, neck.x + 6, neck.y + 20);
    cairo_line_to(cr, hip.x * 0.5 + 30, -18);
  }, "ink", 5);
  p.Outlined({Circle(neck.x, neck.y + 14, 12)}, "yellow");
  p.Flat({Circle(neck.x - 3, neck.y + 10, 4)}, "white");
}

// Arm is taken by value, so the floor correction changes this drawing and leaves the caller's pose
// alone. The parts are layered from sleeve to microphone to hand, which makes the hand appear to
// grip the handle.
void DrawArm(Painter& p, const CharacterDesign& d, Pt shoulder, Arm arm, bool mic) {
  // hands (and the microphone) never reach below the floor: bend the forearm up instead
  const double reach = d.foreArm + (mic && d.mic ? d.handR + 36 : d.handR) + 8;
  for (int i = 0; i < 40 && Polar(Polar(shoulder, arm.upper, d.upperArm), arm.fore, reach).y > 0; ++i) {
    // Brings the angle into 0..360 so that the quadrant tests also work for negative angles.
    const double a = std::fmod(arm.fore + 720, 360);
    // Turns towards the nearer horizontal in 3 degree steps. With the elbow 60 px above the floor,
    // a reach of 81 and a forearm at 100 degrees, it takes 11 steps to 133, where the tip hangs 59
    // px below the elbow. A forearm that already points level or up ends the loop.
    if (a > 0 && a < 90) arm.fore -= 3;
    else if (a >= 90 && a < 180) arm.fore += 3;
    else break;
  }
  Pt elbow = Polar(shoulder, arm.upper, d.upperArm);
  Pt hand = Polar(elbow, arm.fore, d.foreArm);
  std::string sleeve = d.body == "robot" ? "steel" : d.top;
  if (d.body == "leather") sleeve = d.top;
  p.Shaded({Capsule(shoulder.x, shoulder.y, elbow.x, elbow.y, d.armW / 2),
            Capsule(elbow.x, elbow.y, hand.x, hand.y, d.armW / 2 * 0.9)},
           sleeve);
  if (d.body == "robot") p.Outlined({Circle(elbow.x, elbow.y, d.armW * 0.42)}, "slate");
  if (mic && d.mic) {
    // The microphone lies along the forearm and sticks out on both sides of the hand, so it turns
    // with the arm.
    Pt head = Polar(hand, arm.fore, d.handR + 20);
    Pt tail = Polar(hand, arm.fore + 180, d.handR + 4);
    p.Shaded({Capsule(tail.x, tail.y, head.x, head.y, 8)}, "ink");
    p.Shaded({Circle(head.x, head.y, 15)}, "steel");
    p.Line([&](cairo_t* cr) {
      // A band across the microphone's head, at right angles to the handle; 13 px each way stays
      // within the radius of 15.
      Pt a = Polar(head, arm.fore + 90, 13), b = Polar(head, arm.fore - 90, 13);
      cairo_move_to(cr, a.x, a.y);
      cairo_line_to(cr, b.x, b.y);
    }, "slate", 3);
  }
  std::string hands = d.body == "robot" ? "slate" : d.skin;
  p.Shaded({Circle(hand.x, hand.y, d.handR)}, hands);
}

// Three short strokes fanning out past a hand: the punch of a sung note.
void DrawMotionLines(Painter& p, Pt hand, double dirDeg, double handR) {
  for (int i = -1; i <= 1; ++i) {
    const double a = dirDeg + i * 28;
    // The middle stroke starts 6 px farther out than its neighbours and ends 10 px farther. For
    // handR = 19 it runs from 35 to 73 px from the hand, the outer two from 29 to 63.
    Pt a0 = Polar(hand, a, handR + 16 + (i == 0 ? 0 : -6));
    Pt a1 = Polar(hand, a, handR + 44 + (i == 0 ? 10 : 0));
    auto path = [&](cairo_t* c) { cairo_move_to(c, a0.x, a0.y); cairo_line_to(c, a1.x, a1.y); };
    p.Line(path, "ink", 12);
    p.Line(path, "white", 5);
  }
}

// `neck` already includes the lean; rotating around it as well tilts the headphones themselves to
// match the torso.
void DrawHeadphones(Painter& p, const CharacterDesign& d, Pt neck, double lean) {
  cairo_t* c = p.cr();
  cairo_save(c);
  cairo_translate(c, neck.x, neck.y);
  cairo_rotate(c, Rad(lean));
  const double w = d.torsoTopW * 0.44;
  // From 15 to 165 degrees the arc passes through 90, which is down, so the band hangs over the
  // chest below the neck.
  p.Line([&](cairo_t* cr) { cairo_arc(cr, 0, -6, w, Rad(15), Rad(165)); }, "ink", 18);
  p.Line([&](cairo_t* cr) { cairo_arc(cr, 0, -6, w, Rad(15), Rad(165)); }, "slate", 8);
  for (int s : {-1, 1}) {
    p.Shaded({RoundRect(s * w - 17, -28, 34, 40, 12)}, d.accent);
  }
  cairo_restore(c);
}

// Where the torso's joints sit in `pose`: the hip, the shoulders and the neck.
struct TorsoJoints {
  Pt hip, lShoulder, rShoulder, neck;
  double h = 0;
};

// The leaning points are placed around an upright hip and then rotated about it. With the defaults
// and no lean, hip shift or drop, the hip is at y = -100 and the shoulders at x = -44.45 and
// 44.45, y = -201.2. DrawCharacter repeats these formulas, so a change here must be made there
// too, or the rig and the whole figure will drift apart.
TorsoJoints JointsOf(const CharacterDesign& d, const Pose& pose) {
  TorsoJoints j;
  j.hip = {pose.hipX, -(d.legLen - pose.hipDrop)};
  j.h = d.torsoH * pose.stretch;
  const Pt hip = j.hip;
  auto world = [&](Pt local) { return Rotate({hip.x + local.x, hip.y + local.y}, hip, pose.lean); };
  const double inset = d.armW * 0.55;
  j.lShoulder = world({-d.torsoTopW / 2 + inset, -j.h + d.armW * 0.8});
  j.rShoulder = world({d.torsoTopW / 2 - inset, -j.h + d.armW * 0.8});
  j.neck = world({0, -j.h});
  return j;
}

Pt HeadCentre(const CharacterDesign& d, const Pose& pose) {
  const TorsoJoints j = JointsOf(d, pose);
  // Less than the full headR * headRy, so the head overlaps the neck: 92 * 0.94 * 0.84 is about
  // 72.6 px above the torso's top.
  const double headLift = d.headR * d.headRy * 0.84;
  // The head offsets are added before the rotation, so headX and headY act along the leaning
  // torso's axes.
  return Rotate({j.hip.x + pose.headX, j.hip.y - j.h - headLift + pose.headY}, j.hip, pose.lean);
}

// The cloak is drawn from finished joint positions, the other bodies in a frame moved to the hip
// and rotated. The studs come after the restore because the shoulders already contain the lean;
// inside that frame it would be applied twice.
void DrawTorso(Painter& p, const CharacterDesign& d, const TorsoJoints& j, double lean) {
  cairo_t* c = p.cr();
  if (d.body == "cloak") {
    DrawCloak(p, d, j.lShoulder, j.rShoulder, j.hip);
  } else {
    cairo_save(c);
    cairo_translate(c, j.hip.x, j.hip.y);
    cairo_rotate(c, Rad(lean));
    p.Shaded({RoundPolygon(TorsoPoints(d, j.h), d.body == "robot" ? 14 : 26)}, d.body == "robot" ? "steel" : d.top);
    DrawTorsoDetails(p, d, j.h);
    cairo_restore(c);
  }
  if (d.body == "leather") {  // shoulder studs
    for (Pt s : {j.lShoulder, j.rShoulder}) {
      double dir = s.x < j.neck.x ? -1 : 1;
      p.Outlined({Polygon({{s.x - 14, s.y - 10}, {s.x + dir * 26, s.y - 26}, {s.x + 14, s.y - 6}})}, "steel");
    }
  }
}

}  // namespace

// An explicit switch keeps the strings independent of the enum's order; the return after it serves
// values outside the enum.
const char* RigPartName(RigPart part) {
  switch (part) {
    case RigPart::Legs: return "legs";
    case RigPart::Torso: return "torso";
    case RigPart::LeftArm: return "armL";
    case RigPart::Head: return "head";
    case RigPart::RightArm: return "armR";
  }
  return "part";
}

// The joints follow the pose, while each part remains one rigid picture. The legs stay at the
// feet, so hip shift and drop move the other parts but do not bend the knees.
RigPlacement PlaceRigPart(const CharacterDesign& d, RigPart part, const Pose& pose) {
  const TorsoJoints j = JointsOf(d, pose);
  const Pose rest = RestPose();
  switch (part) {
    case RigPart::Legs: return {0, 0, 0};
    case RigPart::Torso: return {j.hip.x, j.hip.y, pose.lean};
    // An arm turns by its upper angle relative to rest. If rest were 100 and the pose 70, the part
    // would turn by -30. The forearm angle is not used, so the elbow keeps its resting bend.
    case RigPart::LeftArm: return {j.lShoulder.x, j.lShoulder.y, pose.left.upper - rest.left.upper};
    case RigPart::Head: {
      const Pt c = HeadCentre(d, pose);
      return {c.x, c.y, pose.lean * 0.6 + pose.headTilt};
    }
    case RigPart::RightArm: return {j.rShoulder.x, j.rShoulder.y, pose.right.upper - rest.right.upper};
  }
  return {};
}

// Each case moves the origin so that the part's joint falls on (x, y), the pivot that PlaceRigPart
// reports for it. The surrounding save and restore keep that shift from reaching the next part.
void DrawRigPart(Painter& p, const CharacterDesign& d, RigPart part, double x, double y) {
  cairo_t* c = p.cr();
  const Pose rest = RestPose();
  const TorsoJoints j = JointsOf(d, rest);
  cairo_save(c);
  switch (part) {
    case RigPart::Legs:
      cairo_translate(c, x, y);
      // The ground shadow belongs to the legs, the one part that PlaceRigPart never moves.
      p.Flat({Ellipse(0, -2, d.footSpread + d.legW + 30, 14)}, "ink", 0.22);
      DrawLegs(p, d, j.hip);
      break;
    case RigPart::Torso:
      // DrawTorso works in coordinates from the feet, so subtracting the resting hip brings that
      // joint to (x, y).
      cairo_translate(c, x - j.hip.x, y - j.hip.y);
      DrawTorso(p, d, j, rest.lean);
      if (d.headphones) DrawHeadphones(p, d, j.neck, rest.lean);
      break;
    case RigPart::LeftArm:
    case RigPart::RightArm: {
      // Drawn far above the floor, so the hand is never bent up to keep off it.
      const Pt shoulder{0, -10000};
      // Cancels the -10000, so the shoulder still lands on (x, y).
      cairo_translate(c, x - shoulder.x, y - shoulder.y);
      const bool right = part == RigPart::RightArm;
      DrawArm(p, d, shoulder, right ? rest.right : rest.left, right);
      break;
    }
    case RigPart::Head:
      // DrawHead takes the head's centre directly and needs no translation.
      DrawHead(p, d, rest.face, x, y, 1.0, rest.headTilt);
      break;
  }
  cairo_restore(c);
}

// Paints from back to front: shadow, legs, torso, a lowered left arm, headphones, head, a raised
// left arm, the right arm and the accent strokes. The order decides what covers what, so moving a
// call changes the picture.
void DrawCharacter(Painter& p, const CharacterDesign& d, const Pose& pose, double x, double y,
                   double scale) {
  cairo_t* c = p.cr();
  cairo_save(c);
  cairo_translate(c, x, y);
  // Scales the outlines along with the shapes, since line widths are in the same units.
  cairo_scale(c, scale, scale);

  // The same joint formulas as JointsOf and HeadCentre, which place the rig's parts; keep them in
  // step.
  const Pt hip{pose.hipX, -(d.legLen - pose.hipDrop)};
  const double h = d.torsoH * pose.stretch;
  auto world = [&](Pt local) { return Rotate({hip.x + local.x, hip.y + local.y}, hip, pose.lean); };
  const double inset = d.armW * 0.55;
  // Not const, unlike the other joints, because a raised arm lifts it further down.
  Pt lShoulder = world({-d.torsoTopW / 2 + inset, -h + d.armW * 0.8});
  const Pt rShoulder = world({d.torsoTopW / 2 - inset, -h + d.armW * 0.8});
  const Pt neck = world({0, -h});

  // a soft contact shadow on the ground
  p.Flat({Ellipse(0, -2, d.footSpread + d.legW + 30, 14)}, "ink", 0.22);
  DrawLegs(p, d, hip);
  if (d.body == "cloak") {
    DrawCloak(p, d, lShoulder, rShoulder, hip);
  } else {
    cairo_save(c);
    cairo_translate(c, hip.x, hip.y);
    cairo_rotate(c, Rad(pose.lean));
    p.Shaded({RoundPolygon(TorsoPoints(d, h), d.body == "robot" ? 14 : 26)},
             d.body == "robot" ? "steel" : d.top);
    DrawTorsoDetails(p, d, h);
    cairo_restore(c);
  }
  if (d.body == "leather") {  // shoulder studs
    for (Pt s : {lShoulder, rShoulder}) {
      double dir = s.x < neck.x ? -1 : 1;
      p.Outlined({Polygon({{s.x - 14, s.y - 10}, {s.x + dir * 26, s.y - 26}, {s.x + 14, s.y - 6}})},
                 "steel");
    }
  }

  // a raised arm goes in front of the head, a lowered one behind it
  const bool leftRaised = Polar(Polar(lShoulder, pose.left.upper, d.upperArm), pose.left.fore,
                                d.foreArm).y < lShoulder.y - 40;
  // Happens after the raised test, which compares the hand with the unlifted shoulder and asks for
  // more than 40 px of height. Both the arm and the accent strokes below use the lifted point.
  if (leftRaised) lShoulder.y -= 12;  // the shoulder lifts with the arm
  if (!leftRaised) DrawArm(p, d, lShoulder, pose.left, false);
  if (d.headphones) DrawHeadphones(p, d, neck, pose.lean);

  const double headLift = d.headR * d.headRy * 0.84;
  Pt headC = world({pose.headX, -h - headLift + pose.headY});
  // The head's centre follows the whole lean but its tilt takes 60% of it: leaning 10 degrees
  // tilts the head by 6, plus headTilt.
  DrawHead(p, d, pose.face, headC.x, headC.y, 1.0, pose.lean * 0.6 + pose.headTilt);

  if (leftRaised) DrawArm(p, d, lShoulder, pose.left, false);
  DrawArm(p, d, rShoulder, pose.right, true);
  if (pose.accentLane >= 0) {
    // Lane 3 is marked at the right hand; lanes 0 and 2 use the left.
    const bool right = pose.accentLane == 3;
    const Arm& arm = right ? pose.right : pose.left;
    const Pt sh = right ? rShoulder : lShoulder;
    const Pt hand = Polar(Polar(sh, arm.upper, d.upperArm), arm.fore, d.foreArm);
    // Screen directions indexed by lane: left, down, up, right.
    const double dir[4] = {180, 90, -90, 0};
    if (pose.accentLane == 1) {
      // a stomp: dust kicked up beside the feet instead of lines into the floor
      for (int side : {-1, 1}) {
        for (int i = 0; i < 2; ++i) {
          // Two strokes on each side, the second 18 px farther out and 6 px higher. With the
          // defaults they start 84 and 102 px from the centre, and each rises 22 px while moving
          // 22 px outwards.
          Pt a0{side * (d.footSpread + d.legW + 26 + i * 18.0), -14.0 - i * 6};
          Pt a1{a0.x + side * 22, a0.y - 22};
          auto path = [&](cairo_t* c) { cairo_move_to(c, a0.x, a0.y); cairo_line_to(c, a1.x, a1.y); };
          p.Line(path, "ink", 12);
          p.Line(path, "white", 5);
        }
      }
    } else {
      // On the right the strokes fan out from the centre of the microphone's head, using the same
      // handR + 20 offset as DrawArm.
      DrawMotionLines(p, right ? Polar(hand, arm.fore, d.handR + 20) : hand, dir[pose.accentLane], d.handR);
    }
  }
  cairo_restore(c);
}

}  // namespace art
