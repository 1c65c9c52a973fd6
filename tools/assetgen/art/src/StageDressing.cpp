/*
 * Draws the moving stage props with cairo into one atlas and writes, for each stage, the JSON
 * templates that place and animate them. A single job paints the speaker, record and lamp frames,
 * writes the sheet with the lamp's animator, records them, adds a preview and then writes the
 * templates. The templates reach the art by name alone, through the sheet's path, the frame names
 * and the "flash" trigger, so a rename has to be made on both sides. The frame box ties drawing
 * and layout together, since prop positions refer to its centre.
 */
#include "StageDressing.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <string>

#include "Atlas.h"

namespace art {
namespace {

using Json = nlohmann::json;

// Every prop frame shares this box; its centre is the pivot (the record turns about it).
constexpr int kBoxW = 400, kBoxH = 720;
constexpr double kCx = kBoxW / 2.0, kCy = kBoxH / 2.0;

Surface Box() { return MakeSurface(kBoxW, kBoxH); }

Surface SpeakerCabinet(const Palette& palette) {
  Surface s = Box();
  Painter p(s.get(), palette);
  const double w = 230, h = 330, x = kCx - w / 2, y = kCy - h / 2;
  p.Shaded({RoundRect(x, y, w, h, 20)}, "violet");
  p.ShadedNoOutline({RoundRect(x + 16, y + 16, w - 32, h - 32, 12)}, "navy");
  // Tweeter and woofer: a rim, the cone, the dust cap.
  const struct {
    double cy, r;
  } cones[] = {{y + 82, 40}, {y + 222, 82}};
  for (const auto& c : cones) {
    p.Outlined({Circle(kCx, c.cy, c.r)}, "steel");
    p.ShadedNoOutline({Circle(kCx, c.cy, c.r * 0.8)}, "slate");
    p.Outlined({Circle(kCx, c.cy, c.r * 0.32)}, "mint");
    p.Highlight({Circle(kCx, c.cy, c.r * 0.8)}, 0.35);
  }
  // Corner studs.
  for (double sx : {x + 30, x + w - 30})
    for (double sy : {y + 30, y + h - 30}) p.Flat({Circle(sx, sy, 6)}, "steel");
  return s;
}

Surface RecordDisc(const Palette& palette) {
  Surface s = Box();
  Painter p(s.get(), palette);
  const double r = 170;
  p.Outlined({Circle(kCx, kCy, r)}, "ink");
  // g runs 0.92, 0.83 and so on to 0.47, which gives six grooves; the next value, 0.38, is the
  // label's own radius factor, so the loop stops before it.
  for (double g = 0.92; g > 0.45; g -= 0.09)
    p.Line([&](cairo_t* c) { cairo_arc(c, kCx, kCy, r * g, 0, 2 * M_PI); }, "navy", 4);
  // The label: two halves so the turn shows.
  p.Outlined({Circle(kCx, kCy, r * 0.38)}, "red");
  const double label = r * 0.38;
  // Cairo's angles grow clockwise on screen because y points down, so 0 to pi fills the lower
  // half; the radius is 3 px short to leave a red rim.
  p.Flat({[=](cairo_t* c) {
           cairo_new_sub_path(c);
           cairo_arc(c, kCx, kCy, label - 3, 0, M_PI);
           cairo_close_path(c);
         }},
         "yellow");
  p.Flat({Circle(kCx, kCy - r * 0.16, r * 0.12)}, "yellow");
  p.Outlined({Circle(kCx, kCy, 9)}, "cream");
  // A shine across the grooves.
  p.Line([&](cairo_t* c) { cairo_arc(c, kCx, kCy, r * 0.7, -2.6, -1.9); }, "white", 10, 0.45);
  p.Line([&](cairo_t* c) { cairo_arc(c, kCx, kCy, r * 0.7, 0.55, 1.25); }, "white", 10, 0.25);
  return s;
}

/// A stage lamp hanging at the top of the box, its beam down the box at `beam` strength
/// (0: dark).
Surface StageLamp(const Palette& palette, double beam) {
  Surface s = Box();
  Painter p(s.get(), palette);
  const double headY = 96;
  // The beam goes in first so that the can and lens cover its upper end. Its alpha scales with the
  // strength, for example 0.38 * 0.6 = 0.228 for the outer cone, and a dark lamp skips it.
  if (beam > 0) {
    p.Flat({Polygon({{kCx - 46, headY + 40}, {kCx + 46, headY + 40}, {kCx + 175, kBoxH - 8}, {kCx - 175, kBoxH - 8}})},
           "yellow", 0.38 * beam);
    p.Flat({Polygon({{kCx - 30, headY + 40}, {kCx + 30, headY + 40}, {kCx + 95, kBoxH - 8}, {kCx - 95, kBoxH - 8}})},
           "cream", 0.42 * beam);
  }
  // The yoke and the can, the lens at its foot.
  p.Line([&](cairo_t* c) {
    cairo_move_to(c, kCx - 66, headY - 6);
    cairo_line_to(c, kCx - 66, headY - 52);
    cairo_line_to(c, kCx + 66, headY - 52);
    cairo_line_to(c, kCx + 66, headY - 6);
  }, "ink", 12);
  p.Flat({Capsule(kCx, headY - 86, kCx, headY - 52, 7)}, "slate");
  p.Shaded({RoundRect(kCx - 54, headY - 34, 108, 78, 18)}, "slate");
  p.Outlined({Ellipse(kCx, headY + 44, 50, 14)}, beam > 0 ? "yellow" : "steel");
  if (beam > 0) p.Flat({Ellipse(kCx, headY + 44, 34, 8)}, "white", 0.4 + 0.6 * beam);
  p.Highlight({RoundRect(kCx - 54, headY - 34, 108, 78, 18)}, 0.3);
  return s;
}

/// The lamp's animator: dark at rest, "flash" plays the flash once and ends dark again.
Json LampController() {
  // The clip frames have to match the names given to the atlas in BuildProps. The flash lists four
  // frames at 12 a second, a third of a second in all, and closes on lamp0000, the same picture as
  // Dark, so it needs no transition back. The transition to itself lets a new trigger restart a
  // running flash.
  return Json{
      {"id", "stage-props"},
      {"frameSize", {kBoxW, kBoxH}},
      {"anchor", {kCx, kCy}},
      {"pixelsPerUnit", 100},
      {"parameters", Json::array({Json{{"name", "flash"}, {"type", "trigger"}}})},
      {"clips", Json::array({Json{{"name", "lampDark"}, {"frames", {"lamp0000"}}, {"frameRate", 12}, {"loop", false}},
                             Json{{"name", "lampFlash"},
                                  {"frames", {"lamp0001", "lamp0002", "lamp0003", "lamp0000"}},
                                  {"frameRate", 12},
                                  {"loop", false}}})},
      {"states", Json::array({Json{{"name", "Dark"}, {"clip", "lampDark"}}, Json{{"name", "Flash"}, {"clip", "lampFlash"}}})},
      {"defaultState", "Dark"},
      {"transitions", Json::array({Json{{"from", "any"},
                                        {"to", "Flash"},
                                        {"conditions", Json::array({Json{{"parameter", "flash"}}})},
                                        {"canTransitionToSelf", true}}})},
  };
}

// Stage layout, in units from the stage's centre (y up): the cast's feet stand at y -2.2
// (hero and opponent at x +-1.7), the partner's at y -0.8 with its head near y 1.9. The battle
// camera shows about 6 units across, following the singer, with the HUD over the top unit.
constexpr double kDancerY = -1.5, kSpeakerX = 2.8, kSpeakerY = -1.55, kLampY = 2.15, kDiscY = 2.75;

// The stage has to equal a stage id, since it names the output folder, and Crowd reads four
// dancers without checking the length.
struct DressingPlace {
  const char* stage;
  std::vector<const char*> dancers;  // four character ids, not the stage's story opponent
};

const std::vector<DressingPlace>& Places() {
  static const std::vector<DressingPlace> places = {
      {"default-map", {"mossy", "grit", "kestrel", "vela"}},
      {"neon-street", {"grit", "kestrel", "mossy", "duke"}},
      {"pine-camp", {"mossy", "pim", "grit", "kestrel"}},
      {"concert-hall", {"kestrel", "vela", "grit", "mossy"}},
  };
  return places;
}

// Builds two dancers on either side, with the right pair flipped. Each name goes both to the child
// and to the animators list, because the beat component refers to its targets by name.
Json Crowd(const DressingPlace& d) {
  Json children = Json::array(), animators = Json::array();
  const double xs[] = {-2.95, -2.35, 2.35, 2.95};
  for (int i = 0; i < 4; ++i) {
    const std::string name = "Dancer" + std::to_string(i + 1);
    // The outer ones stand a step further back, all in the stage's shade.
    const double back = (i == 0 || i == 3) ? 0.25 : 0;
    children.push_back(Json{{"name", name},
                            {"art", std::string("chars/") + d.dancers[i]},
                            {"animated", true},
                            {"position", {xs[i], kDancerY + back}},
                            {"scale", 0.42},
                            {"flipX", i >= 2},
                            {"sortingOrder", 3 - (back > 0 ? 1 : 0)},
                            {"color", {0.42, 0.4, 0.62, 1}},
                            {"components", Json::array({Json{{"type", "LegacyAnimation"}, {"clip", "SingUp"}}})}});
    animators.push_back(name);
  }
  return Json{{"name", "Crowd"},
              {"components", Json::array({Json{{"type", "AnimationTick"}, {"triggerName", "Idle"}, {"animators", animators}}})},
              {"children", children}};
}

// The beat scale of 0.56 by 0.53 against the resting 0.5 widens the cabinet by 12% and heightens
// it by 6%. At rest it is 1.65 units tall (330 px * 0.5 / 100), so its foot is near y -2.38.
Json Speaker(bool left) {
  const double x = left ? -kSpeakerX : kSpeakerX;
  return Json{{"name", left ? "SpeakerLeft" : "SpeakerRight"},
              {"art", "props/stage-props"},
              {"frame", "speaker"},
              {"position", {x, kSpeakerY}},
              {"scale", 0.5},
              {"sortingOrder", 4},
              {"components", Json::array({Json{{"type", "ImageScaleTick"}, {"scale", {0.56, 0.53}}, {"time", 0.09}}})}};
}

Json Lights() {
  Json lamps = Json::array(), animators = Json::array();
  const double xs[] = {-2.2, -0.75, 0.75, 2.2};
  for (int i = 0; i < 4; ++i) {
    const std::string name = "Lamp" + std::to_string(i + 1);
    // The lamp turns about the box centre, not its head. Before rotation the head sits 264 px
    // above that centre, so at scale 0.6 it is 1.58 units over kLampY, near y 3.73, and the beam
    // reaches down to about 0.04. The children name no art of their own; the parent gives the
    // sheet.
    lamps.push_back(Json{{"name", name},
                         {"animated", true},
                         {"position", {xs[i], kLampY}},
                         {"rotation", i < 2 ? 12 : -12},
                         {"scale", 0.6},
                         {"sortingOrder", 2}});
    animators.push_back(name);
  }
  return Json{{"name", "Lights"},
              {"art", "props/stage-props"},
              {"components", Json::array({Json{{"type", "AnimationTick"}, {"triggerName", "flash"}, {"animators", animators}}})},
              {"children", lamps}};
}

// At scale 0.45 the disc's 170 px radius is 0.765 units, so its lower edge is near y 1.99, just
// over the partner's head. Order 1 keeps it behind the lamps, dancers and speakers.
Json Disc() {
  return Json{{"name", "Record"},
              {"art", "props/stage-props"},
              {"frame", "disc"},
              {"position", {0, kDiscY}},
              {"scale", 0.45},
              {"sortingOrder", 1},
              {"components",
               Json::array({Json{{"type", "LogicTrigger"},
                                 {"OnStart", Json::array({Json{{"target", ""},
                                                               {"message", "RotateObject"},
                                                               {"argument", {{"text", "0,0,-360:2.4:-1"}}}}})}},
                            Json{{"type", "ObjectRotationAnimation"}, {"logicTrigger", ""}}})}};
}

// Writes five files for each stage, of which just the crowd differs between stages. The first
// failure ends the job and leaves the files written before it in place.
void WriteDressing(JobContext& ctx) {
  for (const DressingPlace& d : Places()) {
    const std::string dir = ctx.outDir + "/dressing/" + d.stage;
    if (!MakeDirs(dir)) return ctx.Fail("cannot create " + dir);
    const std::pair<const char*, Json> files[] = {{"crowd", Crowd(d)},
                                                  {"speaker-left", Speaker(true)},
                                                  {"speaker-right", Speaker(false)},
                                                  {"lights", Lights()},
                                                  {"disc", Disc()}};
    for (const auto& [name, json] : files)
      if (!WriteText(dir + "/" + name + ".json", json.dump(2) + "\n")) return ctx.Fail("cannot write " + dir + "/" + name);
  }
}

void BuildProps(JobContext& ctx) {
  Atlas atlas;
  atlas.Add("speaker", SpeakerCabinet(ctx.palette));
  atlas.Add("disc", RecordDisc(ctx.palette));
  // Index 0 is the dark frame; 1 to 3 fall from full strength, in the order lampFlash plays them.
  const double beams[] = {0, 1, 0.6, 0.3};
  for (int i = 0; i < 4; ++i) atlas.Add(FrameName("lamp", i), StageLamp(ctx.palette, beams[i]));
  const std::string dir = ctx.outDir + "/props";
  std::string error;
  // Write runs only after MakeDirs succeeds, so an empty error is taken to mean that the folder
  // could not be made.
  if (!MakeDirs(dir) || !atlas.Write(dir, "stage-props", &error)) return ctx.Fail(error.empty() ? "cannot create " + dir : error);
  if (!WriteText(dir + "/stage-props.json", LampController().dump(2) + "\n")) return ctx.Fail("cannot write " + dir + "/stage-props.json");
  ctx.Record({"props", "stage-props", "props/stage-props.png", "props/stage-props.xml", "props/stage-props.json"});
  // The atlas is local and keeps its sheet, while the preview takes over the surface it is given,
  // so it gets a copy.
  Surface copy = MakeSurface(cairo_image_surface_get_width(atlas.sheet()), cairo_image_surface_get_height(atlas.sheet()));
  Blit(copy.get(), atlas.sheet(), 0, 0);
  ctx.AddPreview({"Stage props (speaker, record, lamp dark and flashing)", std::move(copy), 31, ""});
  WriteDressing(ctx);
}

}  // namespace

std::vector<Job> StageDressingJobs() { return {{"dressing:props", BuildProps}}; }

}  // namespace art
