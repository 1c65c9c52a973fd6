/*
 * Turns a character design into picture sheets plus an animator JSON, in one of two ways.
 * BuildCharacter draws every pose as a whole-body frame, while BuildRig draws each body part once
 * and stores the poses as numbers. Both collect ClipDefs as they go and hand them to AnimatorJson,
 * so the two kinds of character share the same states, triggers and clip names. BuildCharacter
 * also makes the dialogue portraits and the previews for the contact sheet. Output folder,
 * palette, records and failures all go through the JobContext, and a failed write ends the build
 * at that point.
 */
#include "CharacterSheet.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "Atlas.h"

namespace art {
namespace {

// The index is the lane number passed to SingFrames, MissFrames and HoldFrames, and the names
// become part of clip and state names, so reordering them would pair names with the wrong poses.
const char* kLaneNames[4] = {"Left", "Down", "Up", "Right"};

// One clip of the animator: its frames, rate and looping.
struct ClipDef {
  std::string name;
  // Atlas frame names in play order. A rig's clip leaves this empty and sets frameCount instead.
  // ClipDefs are filled by position, so the order of the fields matters.
  std::vector<std::string> frames;
  int fps = 24;
  bool loop = false;
  // Index of the frame a loop returns to: with 2, frames 0 and 1 play once and the rest repeat.
  int loopFrom = 0;
  int frameCount = 0;  // a rig's clip: frames without pictures (its poses are beside it)
};

// Every pose is drawn in the same box with the feet at the same point, so the figure stays in
// place when frames change. AnimatorJson exports that box and point from the same constants.
Surface DrawBodyFrame(const JobContext& ctx, const CharacterDesign& d, const Pose& pose) {
  Surface s = MakeSurface(kCharFrameW, kCharFrameH);
  Painter p(s.get(), ctx.palette);
  p.SetOutline(6);
  p.SetShadeOffset(10);
  DrawCharacter(p, d, pose, kCharAnchorX, kCharAnchorY);
  return s;
}

// How far the hair or headgear reaches above the head's centre, in head radii (outline included).
double HairTop(const CharacterDesign& d) {
  if (d.hair == "mohawk") return 2.2;
  if (d.hair == "hood") return 2.1;
  if (d.hair == "robot" || d.hair == "quiff") return 1.9;
  if (d.hair == "afro") return 1.85;
  if (d.hair == "flat") return 1.5;
  // Hair names not listed above, such as "buns", use this height.
  return 1.45;
}

// The head's whole width with hair and ears, in head radii.
double HeadWidth(const CharacterDesign& d) {
  if (d.hair == "afro") return 3.3;
  if (d.hair == "hood") return 3.35;
  if (d.hair == "buns") return 2.95;
  if (d.hair == "quiff") return 2.9;
  return 2.6;
}

Surface DrawIcon(const JobContext& ctx, const CharacterDesign& d, bool losing) {
  Surface s = MakeSurface(kIconSize, kIconSize);
  Painter p(s.get(), ctx.palette);
  const double R = d.headR, top = HairTop(d);
  // The tighter of two fits into 138 px, which leaves 6 px on each side of the 150 px icon: the
  // height from the hair's top to 1.2 radii below the centre, and the width. With headR 100, a
  // hood gives min(138 / 330, 138 / 335) = 0.412, so its width decides.
  const double k = std::min(138.0 / ((top + 1.2) * R), 138.0 / (HeadWidth(d) * R));
  const double shiftX = d.hair == "hood" ? 0.15 * R * k : 0;  // the hood's tip hangs left
  // Dividing by k offsets the scale given to DrawHead: 7 / k * 0.9 times k is 6.3 px for a head of
  // any size.
  p.SetOutline(7 / k * 0.9);
  p.SetShadeOffset(9 / k * 0.9);
  Face f;
  if (losing) {
    f.eyes = Eyes::Hurt; f.brows = Brows::Worried; f.mouth = Mouth::Grimace; f.sweat = true;
  } else {
    f.eyes = Eyes::Open; f.brows = Brows::Up; f.mouth = Mouth::Grin; f.lookX = -0.3;
  }
  DrawHead(p, d, f, kIconSize / 2.0 + shiftX, 6 + top * R * k, k, losing ? -6 : 3);
  return s;
}

Surface DrawPortrait(const JobContext& ctx, const CharacterDesign& d, const Face& face) {
  Surface s = MakeSurface(kPortraitSize, kPortraitSize);
  Painter p(s.get(), ctx.palette);
  // the whole hair fits in; tall hair makes the head a little smaller
  const double k = 128.0 / d.headR * std::min(1.0, 1.55 / HairTop(d));
  // Height of the head's centre above the feet, before scaling. DrawCharacter is given the feet
  // point, so the call below moves the feet down by headY * k to bring the head to cy.
  const double headY = d.legLen + d.torsoH + d.headR * d.headRy * 0.84;
  p.SetOutline(6);
  p.SetShadeOffset(10);
  Pose pose = RestPose();
  pose.left = {100, 92};
  pose.right = {80, 88};
  pose.face = face;
  cairo_rectangle(p.cr(), 0, 0, kPortraitSize, kPortraitSize);
  cairo_clip(p.cr());
  // Puts the top of the hair 46 px from the upper edge for every style. A mohawk (2.2) shrinks the
  // head radius from 128 to about 90 px, so cy is about 46 + 198 = 244.
  const double cy = 46 + HairTop(d) * d.headR * k;
  DrawCharacter(p, d, pose, kPortraitSize / 2.0, cy + headY * k, k);
  return s;
}

// The animator in the engine's controller format (parameters, clips, states, transitions),
// plus what the stage needs to place the character (frame box, feet anchor, icons).
nlohmann::json AnimatorJson(const CharacterDesign& d, const std::vector<ClipDef>& clips) {
  using nlohmann::json;
  json j;
  j["version"] = 1;
  j["id"] = d.id;
  j["name"] = d.name;
  j["role"] = d.role;
  j["sheet"] = d.id + ".png";
  j["atlas"] = d.id + ".xml";
  j["frameSize"] = {kCharFrameW, kCharFrameH};
  j["anchor"] = {kCharAnchorX, kCharAnchorY};
  j["pixelsPerUnit"] = 100;
  j["healthBarColor"] = d.healthColor;
  j["icons"] = {{"icon", "icon"}, {"iconDie", "iconDie"}};

  json params = json::array({{{"name", "Idle"}, {"type", "trigger"}},
                             {{"name", "IdleSpeed"}, {"type", "float"}, {"default", 1}}});
  json cl = json::array();
  for (const auto& c : clips) {
    json clip{{"name", c.name}, {"frameRate", c.fps}, {"loop", c.loop}, {"loopFrom", c.loopFrom}};
    // A clip is written with either a frame count or a list of frame names, and a count of 0 means
    // the names.
    if (c.frameCount > 0) clip["frameCount"] = c.frameCount;
    else clip["frames"] = c.frames;
    cl.push_back(std::move(clip));
  }
  json states = json::array({{{"name", "Idle"}, {"clip", "idle"}, {"speedParameter", "IdleSpeed"}}});
  if (d.hey) {
    // played by name from the songs' events; the next beat's idle ends them
    states.push_back({{"name", "hey"}, {"clip", "hey"}});
    states.push_back({{"name", "hey-loop"}, {"clip", "hey-loop"}});
  }
  // The triple braces make "conditions" a list holding one object; with one pair fewer the JSON
  // library would build a plain object.
  json trans = json::array({{{"from", "any"}, {"to", "Idle"}, {"conditions", {{{"parameter", "Idle"}}}}}});
  for (int lane = 0; lane < 4; ++lane) {
    const std::string n = kLaneNames[lane];
    states.push_back({{"name", "Sing" + n}, {"clip", "sing" + n}});
    states.push_back({{"name", "Miss" + n}, {"clip", "miss" + n}});
  }
  // Eight note ids share four lanes through i % 4. Id 5 belongs to "Down": Sing5 leads to
  // SingDown, the same state as Sing1, but SingLongStart5 leads to its own SingDownHold5, which
  // plays the clip singDownHold at the speed SingLongSpeed5.
  for (int i = 0; i < 8; ++i) {
    const std::string n = kLaneNames[i % 4], k = std::to_string(i);
    for (const char* t : {"Sing", "SingLongStart", "SingLongEnd", "MissNote"}) {
      params.push_back({{"name", t + k}, {"type", "trigger"}});
    }
    params.push_back({{"name", "SingLongSpeed" + k}, {"type", "float"}, {"default", 1}});
    // each note id holds with its own speed parameter, so each gets its own hold state
    const std::string hold = "Sing" + n + "Hold" + k;
    states.push_back({{"name", hold}, {"clip", "sing" + n + "Hold"}, {"speedParameter", "SingLongSpeed" + k}});
    trans.push_back({{"from", "any"}, {"to", "Sing" + n}, {"conditions", {{{"parameter", "Sing" + k}}}}});
    trans.push_back({{"from", "any"}, {"to", hold}, {"conditions", {{{"parameter", "SingLongStart" + k}}}}});
    // Leaves only from this id's hold state, so the end of one long note cannot cut off a hold
    // that belongs to another id.
    trans.push_back({{"from", hold}, {"to", "Idle"}, {"conditions", {{{"parameter", "SingLongEnd" + k}}}}});
    trans.push_back({{"from", "any"}, {"to", "Miss" + n}, {"conditions", {{{"parameter", "MissNote" + k}}}}});
  }
  j["parameters"] = params;
  j["clips"] = cl;
  j["states"] = states;
  j["defaultState"] = "Idle";
  j["transitions"] = trans;
  return j;
}

// Draws the poses into the atlas and appends a clip that names them, at 24 fps without looping. A
// caller wanting another rate or a loop changes clips.back() right after the call.
void AddFrames(const JobContext& ctx, const CharacterDesign& d, Atlas& atlas,
               std::vector<ClipDef>& clips, const std::string& name,
               const std::vector<Pose>& poses) {
  ClipDef s{name, {}, 24, false, 0};
  for (size_t i = 0; i < poses.size(); ++i) {
    std::string frame = FrameName(name, int(i));
    atlas.Add(frame, DrawBodyFrame(ctx, d, poses[i]));
    s.frames.push_back(frame);
  }
  clips.push_back(s);
}

Surface PreviewStrip(const JobContext& ctx, const CharacterDesign& d) {
  std::vector<Pose> poses = {IdleFrames()[0], SingFrames(0)[1], SingFrames(1)[1],
                             SingFrames(2)[1], SingFrames(3)[1], MissFrames(0)[1],
                             MissFrames(2)[1], HoldFrames(3)[0]};
  const double k = 0.5;
  // int(720 * 0.5 * 0.78) = 280 px per pose, narrower than the 360 px half-size frame box, so
  // neighbouring boxes overlap. Eight poses take 2240 px; two 100 px icons and three 20 px gaps
  // bring the strip to 2500.
  const int cell = int(kCharFrameW * k * 0.78);
  Surface s = MakeSurface(cell * int(poses.size()) + 2 * kIconSize * 2 / 3 + 60, int(kCharFrameH * k));
  Painter p(s.get(), ctx.palette);
  p.SetOutline(6);
  p.SetShadeOffset(10);
  for (size_t i = 0; i < poses.size(); ++i) {
    DrawCharacter(p, d, poses[i], cell * (i + 0.5), kCharAnchorY * k, k);
  }
  Surface a = DrawIcon(ctx, d, false), b = DrawIcon(ctx, d, true);
  const double x = cell * poses.size() + 20;
  Blit(s.get(), a.get(), x, 60, 2.0 / 3);
  Blit(s.get(), b.get(), x + kIconSize * 2 / 3 + 20, 60, 2.0 / 3);
  return s;
}

}  // namespace

// The outputs are written and recorded one after another, so a failure late in the build leaves
// the earlier files and records in place.
void BuildCharacter(JobContext& ctx, const CharacterDesign& d) {
  Atlas atlas;
  std::vector<ClipDef> clips;
  AddFrames(ctx, d, atlas, clips, "idle", IdleFrames());
  for (int lane = 0; lane < 4; ++lane) {
    const std::string n = kLaneNames[lane];
    AddFrames(ctx, d, atlas, clips, "sing" + n, SingFrames(lane));
    AddFrames(ctx, d, atlas, clips, "miss" + n, MissFrames(lane));
    // the long note: the singing pose once, then the held note wobbles
    ClipDef hold{"sing" + n + "Hold", {}, 16, true, 2};
    // The first two frames are the pictures already added for the sing clip, reused by name. Their
    // number must match the loopFrom of 2 above, or the loop would repeat part of the attack or
    // skip part of the hold.
    hold.frames = {FrameName("sing" + n, 0), FrameName("sing" + n, 1)};
    std::vector<Pose> h = HoldFrames(lane);
    for (size_t i = 0; i < h.size(); ++i) {
      std::string frame = FrameName("sing" + n + "Hold", int(i));
      atlas.Add(frame, DrawBodyFrame(ctx, d, h[i]));
      hold.frames.push_back(frame);
    }
    clips.push_back(hold);
  }
  if (d.hey) {
    AddFrames(ctx, d, atlas, clips, "hey", HeyFrames());
    clips.back().fps = 12;
    AddFrames(ctx, d, atlas, clips, "hey-loop", HeyLoopFrames());
    clips.back().fps = 8;
    clips.back().loop = true;
  }
  // AnimatorJson refers to both icons by these names.
  atlas.Add("icon", DrawIcon(ctx, d, false));
  atlas.Add("iconDie", DrawIcon(ctx, d, true));

  const std::string dir = ctx.outDir + "/chars";
  std::string error;
  if (!MakeDirs(dir) || !atlas.Write(dir, d.id, &error)) {
    ctx.Fail(error.empty() ? "cannot create " + dir : error);
    return;
  }
  // The song lists name a song's two characters by this picture: the icon on its own.
  const std::string icons = dir + "/icons";
  Surface icon = DrawIcon(ctx, d, false);
  if (!MakeDirs(icons) || cairo_surface_write_to_png(icon.get(), (icons + "/" + d.id + ".png").c_str()) != CAIRO_STATUS_SUCCESS) {
    ctx.Fail("cannot write " + icons + "/" + d.id + ".png");
    return;
  }
  ctx.Record({"character-icon", d.id, "chars/icons/" + d.id + ".png", "", ""});
  if (!WriteText(dir + "/" + d.id + ".json", AnimatorJson(d, clips).dump(2) + "\n")) {
    ctx.Fail("cannot write the animator of " + d.id);
    return;
  }
  ctx.Record({"character", d.id, "chars/" + d.id + ".png", "chars/" + d.id + ".xml",
              "chars/" + d.id + ".json"});

  Atlas portraits;
  const double pk = 0.36;
  Surface faces = MakeSurface(int(kPortraitSize * pk * ExpressionNames().size()), int(kPortraitSize * pk));
  int column = 0;
  for (const auto& e : ExpressionNames()) {
    // Each expression gives two portrait frames, 0 with the flag false and 1 with it true; only
    // the first is also shown on the preview strip, 460 * 0.36 = 165.6 px per face.
    Surface face = DrawPortrait(ctx, d, ExpressionFace(e, false));
    Blit(faces.get(), face.get(), kPortraitSize * pk * column++, 0, pk);
    portraits.Add(FrameName(e, 0), DrawPortrait(ctx, d, ExpressionFace(e, false)));
    portraits.Add(FrameName(e, 1), DrawPortrait(ctx, d, ExpressionFace(e, true)));
  }
  const std::string pdir = ctx.outDir + "/portraits";
  if (!MakeDirs(pdir) || !portraits.Write(pdir, d.id, &error)) {
    ctx.Fail(error.empty() ? "cannot create " + pdir : error);
    return;
  }
  ctx.Record({"portrait", d.id, "portraits/" + d.id + ".png", "portraits/" + d.id + ".xml", ""});
  // strips in the order of the designs; portraits three characters to a row after them
  size_t index = 0;
  while (index < ctx.characters.size() && ctx.characters[index].id != d.id) ++index;
  ctx.AddPreview({d.name + " (" + d.id + ", " + d.role + ")", PreviewStrip(ctx, d), 10 + int(index), ""});
  std::string row = "Portraits: normal, happy, angry, sad, surprised, smug -";
  // Integer division finds the start of the group of three: index 4 gives 3, so characters 3, 4
  // and 5 are named. All three must build exactly the same text, because the contact sheet joins
  // previews into one row by comparing it.
  for (size_t i = index / 3 * 3; i < std::min(ctx.characters.size(), index / 3 * 3 + 3); ++i) {
    row += " " + ctx.characters[i].name;
  }
  ctx.AddPreview({std::to_string(index) + d.id, std::move(faces), 10 + int(ctx.characters.size()), row});
}

namespace {

// One part picture: its size and where its joint sits (pixels from the top-left).
struct PartBox {
  int w = 0, h = 0;
  double jx = 0, jy = 0;
};

// The box has to hold the whole part at rest, outline included; the atlas trims what stays empty.
// BuildRig calls this once to draw and again to work out the pivot, so the result must depend on
// the design and part alone.
PartBox BoxOf(const CharacterDesign& d, RigPart part) {
  switch (part) {
    case RigPart::Legs: {
      const int w = int(2 * (d.footSpread + d.legW + 60)), h = int(d.legLen + 40);
      return {w, h, w / 2.0, h - 16.0};
    }
    case RigPart::Torso: {
      const int w = int(std::max(d.torsoTopW, d.torsoBotW) * 1.4 + 80), h = int(d.torsoH * 1.15 + 90);
      return {w, h, w / 2.0, h - 40.0};
    }
    case RigPart::Head: {
      const int s = int(d.headR * 5.2);
      // The joint sits below the middle, which leaves more room above it for hair: with headR 100
      // the box is 520 px and the joint is at (260, 291.2).
      return {s, s, s / 2.0, s * 0.56};
    }
    case RigPart::LeftArm:
    case RigPart::RightArm: {
      // Twice the arm's full reach plus a margin, with the joint in the centre, so the arm fits
      // whichever way it points.
      const int s = int(2 * (d.upperArm + d.foreArm + d.handR + 70));
      return {s, s, s / 2.0, s / 2.0};
    }
  }
  return {};
}

// Uses the same outline and shade offset as DrawBodyFrame, so both kinds of character get the same
// line weight.
Surface DrawPart(const JobContext& ctx, const CharacterDesign& d, RigPart part, const PartBox& box) {
  Surface s = MakeSurface(box.w, box.h);
  Painter p(s.get(), ctx.palette);
  p.SetOutline(6);
  p.SetShadeOffset(10);
  DrawRigPart(p, d, part, box.jx, box.jy);
  return s;
}

// Each frame's pose as [dx, dy, turn] per part: pixels from the part's rest place (y up) and
// degrees counter-clockwise, the game's axes.
nlohmann::json PosesOf(const CharacterDesign& d, const std::vector<Pose>& frames) {
  nlohmann::json out = nlohmann::json::array();
  const Pose rest = RestPose();
  for (const Pose& pose : frames) {
    nlohmann::json frame = nlohmann::json::array();
    // The parts are told apart only by their position in this array, which follows the same order
    // as the "parts" list in BuildRig.
    for (int i = 0; i < kRigPartCount; ++i) {
      const RigPart part = static_cast<RigPart>(i);
      const RigPlacement at = PlaceRigPart(d, part, pose), home = PlaceRigPart(d, part, rest);
      // Brings the difference into -180 to 180 so that a part takes the short way round: 350
      // degrees becomes -10, written as 10 after the sign flip below.
      double turn = std::fmod(at.turn - home.turn, 360.0);
      if (turn > 180) turn -= 360;
      if (turn < -180) turn += 360;
      auto round = [](double v) { return std::round(v * 10) / 10; };
      frame.push_back({round(at.x - home.x), round(home.y - at.y), round(-turn)});
    }
    out.push_back(std::move(frame));
  }
  return out;
}

}  // namespace

void BuildRig(JobContext& ctx, const CharacterDesign& d) {
  Atlas atlas;
  for (int i = 0; i < kRigPartCount; ++i) {
    const RigPart part = static_cast<RigPart>(i);
    atlas.Add(RigPartName(part), DrawPart(ctx, d, part, BoxOf(d, part)));
  }
  atlas.Add("icon", DrawIcon(ctx, d, false));
  atlas.Add("iconDie", DrawIcon(ctx, d, true));

  std::vector<ClipDef> clips;
  nlohmann::json poses = nlohmann::json::object();
  // Stores the clip and its poses under one name, with frameCount taken from the same list, so the
  // two cannot disagree in length.
  auto add = [&](const std::string& name, const std::vector<Pose>& frames, int fps, bool loop, int loopFrom) {
    clips.push_back({name, {}, fps, loop, loopFrom, int(frames.size())});
    poses[name] = PosesOf(d, frames);
  };
  add("idle", IdleFrames(), 24, false, 0);
  for (int lane = 0; lane < 4; ++lane) {
    const std::string n = kLaneNames[lane];
    add("sing" + n, SingFrames(lane), 24, false, 0);
    add("miss" + n, MissFrames(lane), 24, false, 0);
    // The same sequence as BuildCharacter's hold clip: two singing poses, then the hold poses,
    // looping from index 2.
    std::vector<Pose> hold = SingFrames(lane);
    hold.resize(2);
    for (const Pose& p : HoldFrames(lane)) hold.push_back(p);
    add("sing" + n + "Hold", hold, 16, true, 2);
  }
  if (d.hey) {
    add("hey", HeyFrames(), 12, false, 0);
    add("hey-loop", HeyLoopFrames(), 8, true, 0);
  }

  // AnimatorJson builds the id, sheet and atlas names from the design's id, so it gets a copy that
  // carries the rig's id; the name, role and colours stay the design's.
  CharacterDesign named = d;
  named.id = d.rig;
  const std::string dir = ctx.outDir + "/rigs";
  std::string error;
  if (!MakeDirs(dir) || !atlas.Write(dir, d.rig, &error)) {
    ctx.Fail(error.empty() ? "cannot create " + dir : error);
    return;
  }
  nlohmann::json parts = nlohmann::json::array();
  const Pose rest = RestPose();
  for (int i = 0; i < kRigPartCount; ++i) {
    const RigPart part = static_cast<RigPart>(i);
    const PartBox box = BoxOf(d, part);
    auto placed = std::find_if(atlas.placed().begin(), atlas.placed().end(),
                               [&](const PlacedFrame& f) { return f.name == RigPartName(part); });
    // The pivot below divides by the width and height, so a missing or empty picture has to stop
    // the build here.
    if (placed == atlas.placed().end() || placed->width <= 0 || placed->height <= 0) {
      ctx.Fail(std::string("rig part ") + RigPartName(part) + " of " + d.rig + " is empty");
      return;
    }
    // The joint as a fraction of the trimmed picture from its bottom-left (it may lie outside);
    // the rest place in pixels from the feet, y up; parts drawn in this order, later in front.
    const double jx = box.jx + placed->frameX, jy = box.jy + placed->frameY;
    const RigPlacement home = PlaceRigPart(d, part, rest);
    // The pivot moves the joint from the drawn box into the trimmed picture: with box.jx 150,
    // frameX -30 and width 240 it is 120 / 240 = 0.5. The y values are flipped because the game's
    // y axis points up.
    parts.push_back({{"name", RigPartName(part)},
                     {"frame", RigPartName(part)},
                     {"pivot", {jx / placed->width, 1 - jy / placed->height}},
                     {"rest", {home.x, -home.y}},
                     {"order", i}});
  }
  nlohmann::json j = AnimatorJson(named, clips);
  // These describe the whole-body frame box, which a rig does not have.
  j.erase("frameSize");
  j.erase("anchor");
  j["rig"] = {{"parts", parts}, {"poses", poses}};
  if (!WriteText(dir + "/" + d.rig + ".json", j.dump(1) + "\n")) {
    ctx.Fail("cannot write the rig of " + d.rig);
    return;
  }
  ctx.Record({"rig", d.rig, "rigs/" + d.rig + ".png", "rigs/" + d.rig + ".xml", "rigs/" + d.rig + ".json"});
}

}  // namespace art
