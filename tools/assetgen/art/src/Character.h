// Stage characters: a design (proportions, styles and colours, read from
// assets/art/characters.json), a pose (body, arms, face) and the drawing of a design in a pose.
// Coordinates: pixels, origin at the feet (ground centre), y downwards; angles in degrees,
// 0 = screen right, 90 = down, 180 = left, -90 = up.
#pragma once

#include <string>
#include <vector>

#include "Canvas.h"

namespace art {

struct CharacterDesign {
  std::string id, name, role;  // role: "hero", "partner" or "opponent"
  std::string body = "hoodie", hair = "quiff", head = "round";
  // proportions
  double legLen = 100, legW = 24, footSpread = 34, hipW = 56;
  double torsoH = 118, torsoTopW = 112, torsoBotW = 100;
  double headR = 92, headRy = 0.94;
  double upperArm = 58, foreArm = 54, armW = 21, handR = 19;
  // colours (palette names)
  std::string skin = "peach", hairColor = "orange", top = "sky", accent = "yellow";
  std::string bottom = "navy", shoes = "red", eyes = "ink", healthColor = "sky";
  std::string eyeStyle = "round";  // "round", "lashes" (long lashes), "narrow" (slim eyes)
  bool headphones = false, shades = false, mic = true, mustache = false;
  // "hey" and "hey-loop" clips (a cheer the songs' events call for).
  bool hey = false;
  // Not empty: the character is also drawn as a rig of parts, under this id (rigs/<rig>.*).
  std::string rig;
  // The asset in the character's on-demand pack (packs/<id>/); empty: no pack.
  std::string assetBundleFilePath;
  bool canUnlockByAds = true;  // false: unlocked by an event only
};

// The first design of a role ("hero", "partner", "opponent"): the default cast of previews;
// null when there is none.
const CharacterDesign* FirstOfRole(const std::vector<CharacterDesign>& designs, const std::string& role);

// Reads every design; false with *error when the file is missing or malformed.
bool LoadCharacterDesigns(const std::string& path, std::vector<CharacterDesign>* out,
                          std::string* error);

enum class Eyes { Open, Closed, Squint, Wide, Hurt, Half };
enum class Brows { Calm, Up, Angry, Worried };
enum class Mouth { Smile, Open, Oh, Wide, Grimace, Frown, Grin, Flat };

struct Face {
  Eyes eyes = Eyes::Open;
  Brows brows = Brows::Calm;
  Mouth mouth = Mouth::Smile;
  double lookX = 0, lookY = 0;  // -1..1
  bool sweat = false, blush = false, tear = false;
};

struct Arm {
  double upper = 100, fore = 95;  // absolute angles
};

struct Pose {
  double lean = 0;     // torso rotation around the hips, degrees (+ = towards screen right)
  double hipX = 0;     // sideways hip shift
  double hipDrop = 0;  // knees bend, hips lower
  double stretch = 1;  // torso height factor
  double headTilt = 0, headX = 0, headY = 0;
  Arm left, right;     // screen-left and screen-right arm; the right hand holds the microphone
  Face face;
  int accentLane = -1; // >= 0: motion lines by the hand that points to this lane (a sung hit)
};

// Numeric blend of two poses (t may overshoot); the face comes from b.
Pose Blend(const Pose& a, const Pose& b, double t);

// The pose library. lane: 0 left, 1 down, 2 up, 3 right.
Pose RestPose();
Pose SingPose(int lane);
Pose MissPose(int lane);
// Frames of each action (24 fps).
std::vector<Pose> IdleFrames();
std::vector<Pose> SingFrames(int lane);
std::vector<Pose> MissFrames(int lane);
std::vector<Pose> HoldFrames(int lane);
// The cheer: arms up in a V ("hey", once) and its bounce ("hey-loop", looping).
std::vector<Pose> HeyFrames();
std::vector<Pose> HeyLoopFrames();
// Portrait expressions: "normal", "happy", "angry", "sad", "surprised", "smug".
const std::vector<std::string>& ExpressionNames();
Face ExpressionFace(const std::string& name, bool talking);

// Draws the whole character with its feet at (x, y).
void DrawCharacter(Painter& p, const CharacterDesign& d, const Pose& pose, double x, double y,
                   double scale = 1);
// A rig character is drawn as separate parts that the game turns about their joints: the legs
// (joint: the feet), the torso with its details (joint: the hip centre), the head (joint: its
// centre) and the two arms (joint: the shoulder; the right hand holds the microphone).
enum class RigPart { Legs, Torso, LeftArm, Head, RightArm };
constexpr int kRigPartCount = 5;
const char* RigPartName(RigPart part);

// Where a part's joint sits in a pose (pixels from the feet, y down) and how far the part is
// turned from the picture DrawRigPart draws (degrees, clockwise on screen).
struct RigPlacement {
  double x = 0, y = 0, turn = 0;
};
RigPlacement PlaceRigPart(const CharacterDesign& d, RigPart part, const Pose& pose);

// Draws one part in the rest pose with its joint at (x, y).
void DrawRigPart(Painter& p, const CharacterDesign& d, RigPart part, double x, double y);

// Draws only the head (with hair and headgear), centred at (cx, cy) (the head's centre).
void DrawHead(Painter& p, const CharacterDesign& d, const Face& face, double cx, double cy,
              double scale, double tiltDeg = 0);

}  // namespace art
