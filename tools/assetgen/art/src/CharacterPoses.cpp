// The pose library: one rest pose, one singing pose per lane, misses, holds and the idle bop.
#include "Character.h"

namespace art {
namespace {

// t is not clamped: values above 1 carry on past b, which the frame lists below use for overshoot.
double Mix(double a, double b, double t) { return a + (b - a) * t; }

Arm Mix(const Arm& a, const Arm& b, double t) {
  return {Mix(a.upper, b.upper, t), Mix(a.fore, b.fore, t)};
}

// lane runs 0 left, 1 down, 2 up, 3 right. It indexes the table unchecked, so it must stay in that
// range. A positive lookY looks down.
Face SingFace(int lane) {
  Face f;
  f.eyes = Eyes::Open;
  f.brows = Brows::Up;
  f.mouth = Mouth::Open;
  const double look[4][2] = {{-1, 0}, {0, 1}, {0, -1}, {1, 0}};
  f.lookX = look[lane][0];
  f.lookY = look[lane][1];
  if (lane == 2) f.mouth = Mouth::Wide;
  if (lane == 1) f.brows = Brows::Angry;
  return f;
}

}  // namespace

// Only the numbers listed here are mixed. The rest, including the face, comes whole from b even at
// small t, so an expression switches at once. Angles are mixed as plain numbers, not by the
// shortest turn.
Pose Blend(const Pose& a, const Pose& b, double t) {
  Pose p = b;
  p.lean = Mix(a.lean, b.lean, t);
  p.hipX = Mix(a.hipX, b.hipX, t);
  p.hipDrop = Mix(a.hipDrop, b.hipDrop, t);
  p.stretch = Mix(a.stretch, b.stretch, t);
  p.headTilt = Mix(a.headTilt, b.headTilt, t);
  p.headX = Mix(a.headX, b.headX, t);
  p.headY = Mix(a.headY, b.headY, t);
  p.left = Mix(a.left, b.left, t);
  p.right = Mix(a.right, b.right, t);
  return p;
}

Pose RestPose() {
  Pose p;
  p.left = {112, 98};
  p.right = {62, -110};  // microphone up beside the chin
  p.face.mouth = Mouth::Smile;
  return p;
}

// Starts from the rest pose, so a lane sets just what differs. Arm angles grow clockwise from 0 at
// the right; left is written as 188 and not -172 so that blending from 112 takes the short way.
Pose SingPose(int lane) {
  Pose p = RestPose();
  p.face = SingFace(lane);
  switch (lane) {
    case 0:  // left: lean and point left
      p.lean = -9; p.hipX = -8; p.headTilt = -10; p.headX = -10;
      p.left = {188, 182};
      break;
    case 1:  // down: crouch, both arms thrust down and out
      p.hipDrop = 30; p.stretch = 0.93; p.headY = 12; p.headTilt = 4;
      p.left = {128, 112};
      p.right = {52, 68};
      break;
    case 2:  // up: stretch, arm to the sky
      p.stretch = 1.07; p.headY = -8; p.headTilt = 8; p.headX = 14; p.lean = 3;
      p.left = {-122, -97};
      p.right = {40, -100};
      break;
    default:  // right: lean and reach right with the microphone
      p.lean = 9; p.hipX = 8; p.headTilt = 10; p.headX = 10;
      p.left = {62, -40};
      p.right = {-6, -10};
      break;
  }
  return p;
}

// Goes 60 percent of the way to the sung pose, then sags from there. The gaze towards the lane
// survives, since Blend takes the sung face and only eyes, brows, mouth and sweat are replaced.
Pose MissPose(int lane) {
  Pose p = Blend(RestPose(), SingPose(lane), 0.6);
  // deflated: arms droop, hips sag, a flinch away from the direction
  p.left.upper += lane == 2 ? 40 : 22;
  p.left.fore += lane == 2 ? 70 : 35;
  p.right.fore += 40;
  p.hipDrop += 10;
  p.stretch *= 0.97;
  p.headY += 8;
  const double flinch[4] = {5, 0, 0, -5};
  p.lean += flinch[lane];
  // The head turns back at half strength: a blended tilt of -6 becomes 3.
  p.headTilt = -p.headTilt * 0.5 + (lane == 1 ? 8 : lane == 2 ? -8 : 0);
  p.face.eyes = Eyes::Hurt;
  p.face.brows = Brows::Worried;
  p.face.mouth = Mouth::Grimace;
  p.face.sweat = true;
  return p;
}

// The first frame is the lowest and most squashed, and the others rise out of it. In frame 0 the
// left arm goes from {112, 98} to {104, 86}; by frame 3 the arms are at rest.
std::vector<Pose> IdleFrames() {
  std::vector<Pose> out;
  const double drop[4] = {12, 6, 1.5, 0};
  const double stretch[4] = {0.94, 0.975, 1.0, 1.005};
  const double head[4] = {7, 3, 0, -1};
  const double swing[4] = {8, 4, 1, 0};
  for (int i = 0; i < 4; ++i) {
    Pose p = RestPose();
    p.hipDrop = drop[i];
    p.stretch = stretch[i];
    p.headY = head[i];
    p.left.upper -= swing[i];
    p.left.fore -= swing[i] * 1.5;
    p.right.upper += swing[i];
    out.push_back(p);
  }
  return out;
}

// The first frame overshoots, the second is the exact pose and the third eases back. For lane 0
// the left upper arm goes from 112 at rest to about 200, then 188, then 184. The last frame keeps
// the default accentLane.
std::vector<Pose> SingFrames(int lane) {
  const Pose rest = RestPose(), target = SingPose(lane);
  std::vector<Pose> out = {Blend(rest, target, 1.16), Blend(rest, target, 1.0), Blend(rest, target, 0.95)};
  out[0].accentLane = lane;
  out[1].accentLane = lane;
  out[0].face.mouth = Mouth::Wide;  // the note hits with the mouth wide open, then settles
  return out;
}

// Same overshoot and settle as SingFrames; the first face keeps its worried brows and sweat.
std::vector<Pose> MissFrames(int lane) {
  const Pose rest = RestPose(), target = MissPose(lane);
  std::vector<Pose> out = {Blend(rest, target, 1.18), Blend(rest, target, 1.0), Blend(rest, target, 0.92)};
  out[0].face.eyes = Eyes::Wide;  // a start of shock before the wince
  out[0].face.mouth = Mouth::Oh;
  return out;
}

// Two nearly equal poses at full reach. The second moves the head 2 units further sideways on the
// left and right lanes only.
std::vector<Pose> HoldFrames(int lane) {
  Pose a = SingPose(lane);
  a.face.mouth = Mouth::Oh;
  a.face.eyes = Eyes::Closed;
  Pose b = a;
  b.headY += 3;
  b.headX += lane == 0 ? -2 : lane == 3 ? 2 : 0;
  b.stretch *= 1.012;
  b.left.fore += 3;
  b.right.fore -= 3;
  b.face.mouth = Mouth::Wide;
  return {a, b};
}

namespace {

Pose HeyPose() {
  Pose p = RestPose();
  p.stretch = 1.05;
  p.headY = -6;
  p.headTilt = -4;
  p.left = {-128, -112};
  p.right = {-52, -70};
  p.face.eyes = Eyes::Closed;
  p.face.brows = Brows::Up;
  p.face.mouth = Mouth::Grin;
  p.face.blush = true;
  return p;
}

}  // namespace

std::vector<Pose> HeyFrames() {
  const Pose rest = RestPose(), hey = HeyPose();
  // The finished pose is repeated to hold it longer, with a small dip to 0.96 between. Each frame
  // already wears the hey face.
  return {Blend(rest, hey, 0.5), Blend(rest, hey, 1.12), hey, hey, Blend(rest, hey, 0.96), hey};
}

// The second pose sinks while both upper arms close in by 8 degrees, mirrored: the left to -120,
// the right to -60.
std::vector<Pose> HeyLoopFrames() {
  Pose a = HeyPose(), b = HeyPose();
  b.hipDrop = 8;
  b.headY += 5;
  b.left.upper += 8;
  b.right.upper -= 8;
  return {a, b};
}

const std::vector<std::string>& ExpressionNames() {
  static const std::vector<std::string> names = {"normal", "happy", "angry",
                                                 "sad", "surprised", "smug"};
  return names;
}

// talking changes the mouth alone. "normal" has no branch and shares the fallback with unknown
// names, so a name added to ExpressionNames without a branch here looks normal.
Face ExpressionFace(const std::string& name, bool talking) {
  Face f;
  if (name == "happy") {
    f.eyes = Eyes::Closed; f.brows = Brows::Up; f.mouth = talking ? Mouth::Grin : Mouth::Smile;
    f.blush = true;
  } else if (name == "angry") {
    f.eyes = Eyes::Half; f.brows = Brows::Angry; f.mouth = talking ? Mouth::Grimace : Mouth::Frown;
  } else if (name == "sad") {
    f.eyes = Eyes::Open; f.brows = Brows::Worried; f.mouth = talking ? Mouth::Oh : Mouth::Frown;
    f.lookY = 0.6; f.tear = true;
  } else if (name == "surprised") {
    f.eyes = Eyes::Wide; f.brows = Brows::Up; f.mouth = talking ? Mouth::Wide : Mouth::Oh;
    f.sweat = true;
  } else if (name == "smug") {
    f.eyes = Eyes::Half; f.brows = Brows::Calm; f.mouth = talking ? Mouth::Open : Mouth::Grin;
    f.lookX = -0.6;
  } else {
    f.mouth = talking ? Mouth::Open : Mouth::Smile;
  }
  return f;
}

}  // namespace art
