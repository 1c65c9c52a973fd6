/*
 * Builds a scene that exercises the renderer: solid shapes, animated singers, sliced and tiled
 * sprites, particles and a mask. Build creates the objects in order, stopping after the shapes
 * when there is no render system. For each singer LoadArt finds a sprite sheet or paints one, and
 * SingerController turns that art into an animator. From then on two small components drive the
 * motion: SingOnBeat sets the animators' triggers and CameraDrift moves the camera, both from the
 * time since the level loaded.
 */
#include "RenderDemo.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ShapeRenderers.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteSheet.h"

namespace app {
namespace {

using namespace engine;

// The generated stand-in sheet: a round singer, six idle frames and four singing frames.
constexpr int kFrameW = 120, kFrameH = 160;

// Tests the centre of each pixel, hence the 0.5, against the ellipse equation: a pixel is set when
// its scaled distance from (cx, cy) is at most 1. Both radii must be above zero, since they
// divide.
void DrawEllipse(Image& img, float cx, float cy, float rx, float ry, Rgba8 c) {
  for (int y = static_cast<int>(cy - ry); y <= static_cast<int>(cy + ry); ++y)
    for (int x = static_cast<int>(cx - rx); x <= static_cast<int>(cx + rx); ++x) {
      const float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
      if (dx * dx + dy * dy <= 1) img.set(x, y, c);
    }
}

// Paints one frame whose top left corner is (ox, oy). Later ellipses cover earlier ones, so the
// order is shadow, outline, body, face. Positive squash makes the body lower and wider, lean
// shifts it sideways, and mouth runs from 0 (closed) to 1 (wide open).
void DrawSinger(Image& img, int ox, int oy, float squash, float mouth, float lean) {
  const float cx = ox + kFrameW / 2.0f + lean, bottom = oy + kFrameH - 6.0f;
  const float ry = 58 * (1 - squash), rx = 46 * (1 + squash * 0.6f);
  // The centre follows the height, so the feet stay on the ground: at squash 0.08, ry is 53.36 and
  // the body still ends at bottom.
  const float cy = bottom - ry;
  DrawEllipse(img, ox + kFrameW / 2.0f, bottom - 2, 44, 5, {20, 10, 30, 110});  // shadow
  // Four pixels larger than the body on each side; what the body leaves uncovered becomes the
  // outline.
  DrawEllipse(img, cx, cy, rx + 4, ry + 4, {30, 16, 44, 255});                  // outline
  DrawEllipse(img, cx, cy, rx, ry, {250, 250, 255, 255});                       // body (tinted later)
  DrawEllipse(img, cx - rx * 0.35f, cy - ry * 0.55f, rx * 0.28f, ry * 0.18f, {255, 255, 255, 255});
  for (float side : {-1.0f, 1.0f}) {
    DrawEllipse(img, cx + side * rx * 0.35f, cy - ry * 0.2f, 9, 12, {30, 16, 44, 255});
    DrawEllipse(img, cx + side * rx * 0.35f + 2, cy - ry * 0.25f, 3, 4, {255, 255, 255, 255});
  }
  // The open mouth grows from about 12 x 4 to 18 x 18 in radius; at 0 a flat line replaces it.
  if (mouth > 0) DrawEllipse(img, cx, cy + ry * 0.3f, 12 + 6 * mouth, 4 + 14 * mouth, {120, 20, 50, 255});
  else DrawEllipse(img, cx, cy + ry * 0.3f, 14, 3, {30, 16, 44, 255});
}

std::optional<SpriteSheet> GeneratedSheet(RenderDevice& device) {
  constexpr int kIdle = 6, kSing = 4, kCols = 5;
  Image img(kFrameW * kCols, kFrameH * 2);
  std::string xml = "<TextureAtlas imagePath=\"generated\">\n";
  for (int i = 0; i < kIdle + kSing; ++i) {
    const int ox = (i % kCols) * kFrameW, oy = (i / kCols) * kFrameH;
    const bool sing = i >= kIdle;
    // Divided by the frame count, not by count - 1, so the last idle frame is one step short of
    // the first pose and the loop doesn't show that pose twice.
    const float phase = sing ? (i - kIdle) / float(kSing) : i / float(kIdle);
    // Idle frames only breathe (squash up to 0.08 either way). Singing frames keep their height,
    // open the mouth by 0.4, 0.82, 1 and 0.82, and lean 0, 6, 0 and -6 pixels.
    DrawSinger(img, ox, oy, sing ? 0.0f : 0.08f * std::sin(phase * 2 * kPi),
               sing ? 0.4f + 0.6f * std::sin(phase * kPi) : 0.0f, sing ? 6 * std::sin(phase * 2 * kPi) : 0.0f);
    const std::string name = sing ? "sing" + std::to_string(i - kIdle) : "idle" + std::to_string(i);
    xml += "  <SubTexture name=\"" + name + "\" x=\"" + std::to_string(ox) + "\" y=\"" + std::to_string(oy) +
           "\" width=\"" + std::to_string(kFrameW) + "\" height=\"" + std::to_string(kFrameH) + "\"/>\n";
  }
  xml += "</TextureAtlas>\n";
  auto sheet = SpriteSheet::FromXml(Texture::FromImage(device, img, "generated-singer"), xml, "generated-singer");
  if (!sheet) return std::nullopt;
  return std::move(*sheet);
}

// The art generator's character sheet when the build made one, else the stand-in.
struct SingerArt {
  SpriteSheet sheet;
  // Animation name prefixes, which SingerController places into its clips.
  std::string idle, sing;
  bool tint = true;
  std::string controllerJson;  // the character's own animator, when it comes with one
};

// The first animation whose name starts with `start` (held variants left out).
std::string FindAnimation(const SpriteSheet& sheet, std::string_view start) {
  // The first match in the sheet's own order wins; an empty result means there is none, which
  // LoadArt checks for.
  for (const std::string& name : sheet.animationNames())
    if (name.starts_with(start) && name.find("Hold") == std::string::npos) return name;
  return {};
}

// Falls back to the painted sheet when the atlas isn't found, doesn't load, or lacks an idle or a
// singUp animation. The result is empty only when the painted sheet fails as well.
std::optional<SingerArt> LoadArt(RenderSystem& rs, const std::string& id) {
  if (!rs.textures().Resolve("chars/" + id + ".xml").empty()) {
    auto sheet = SpriteSheet::Load(rs.textures(), "chars/" + id + ".png", "chars/" + id + ".xml");
    if (sheet) {
      std::string idle = FindAnimation(*sheet, "idle"), sing = FindAnimation(*sheet, "singUp");
      std::string json;
      // The animator file is optional: without it json stays empty and SingerController uses its
      // built-in one.
      if (auto file = rs.textures().Resolve("chars/" + id + ".json"); !file.empty()) {
        std::ifstream in(file, std::ios::binary);
        json.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
      }
      if (!idle.empty() && !sing.empty()) return SingerArt{std::move(*sheet), idle, sing, false, std::move(json)};
    }
  }
  auto sheet = GeneratedSheet(rs.device());
  if (!sheet) return std::nullopt;
  return SingerArt{std::move(*sheet), "idle", "sing", true, {}};
}

// Tries the character's own animator first; if that text doesn't parse, the built-in one takes
// over. Returns null when the built-in one fails too, and the singer then gets no Animator.
AnimatorControllerPtr SingerController(const SingerArt& art) {
  if (!art.controllerJson.empty()) {
    if (auto own = AnimatorController::FromJsonText(art.controllerJson, art.sheet, "character"))
      return std::make_shared<const AnimatorController>(std::move(*own));
  }
  const std::string json = R"({
    "parameters": [ {"name": "Sing", "type": "trigger"}, {"name": "IdleSpeed", "type": "float", "default": 1} ],
    "clips": [ {"name": "idle", "prefix": ")" + art.idle + R"(", "frameRate": 10, "loop": true},
               {"name": "sing", "prefix": ")" + art.sing + R"(", "frameRate": 14, "loop": false} ],
    "states": [ {"name": "Idle", "clip": "idle", "speedParameter": "IdleSpeed"}, {"name": "Sing", "clip": "sing"} ],
    "defaultState": "Idle",
    "transitions": [ {"from": "any", "to": "Sing", "conditions": [ {"parameter": "Sing"} ]},
                     {"from": "Sing", "to": "Idle", "hasExitTime": true, "exitTime": 1} ]
  })";
  auto c = AnimatorController::FromJsonText(json, art.sheet, "singer");
  return c ? std::make_shared<const AnimatorController>(std::move(*c)) : nullptr;
}

// Sets the singers' triggers on a beat, each a little after the one before. A character's
// own animator sings lane by lane ("Sing0".."Sing3"); the stand-in has one "Sing".
class SingOnBeat final : public Component {
 public:
  // Added to the clock, so a larger offset reaches the beat earlier: with period 0.9, offset 0.3
  // first crosses it at 0.6 s.
  float offset = 0;
  float period = 0.9f;
  void Update() override {
    const float t = static_cast<float>(GameTime().timeSinceLevelLoad) + offset;
    const float before = t - GameTime().deltaTime;
    // A beat falls in this frame when the period number changed since the last one: from 0.89 to
    // 0.91 it goes from 0 to 1. A frame that spans several periods still counts as one beat.
    if (std::floor(t / period) == std::floor(before / period)) return;
    auto* a = gameObject().GetComponent<Animator>();
    if (!a) return;
    // Cycles through Sing0 to Sing3; the count moves on only when an Animator was found.
    const std::string lane = "Sing" + std::to_string(beats_++ % 4);
    a->SetTrigger(a->HasParameter(lane) ? lane : "Sing");
  }

 private:
  int beats_ = 0;
};

// Sways the camera so the scene is seen moving.
class CameraDrift final : public Component {
 public:
  void Update() override {
    const float t = static_cast<float>(GameTime().timeSinceLevelLoad);
    // The different rates keep the sideways, vertical and zoom motion from falling into step. The
    // offsets stay within 0.3 and 0.25 units, so the stage remains in view.
    transform().SetLocalPosition({0.3f * std::sin(t * 0.8f), 0.25f * std::sin(t * 0.55f), -10});
    if (auto* cam = gameObject().GetComponent<Camera>()) cam->orthographicSize = 4.8f + 0.25f * std::sin(t * 0.4f);
  }
};

SpritePtr PanelSprite(RenderDevice& device) {
  // 48 x 48 with a 12-pixel frame: sliced to any size, the frame stays 12 pixels thick.
  Image img(48, 48, {255, 230, 120, 255});
  img.FillRect(4, 4, 40, 40, {60, 30, 90, 235});
  // Starts at 12, the border width given below: the outer ring and the dark ring both lie in the
  // fixed frame, and only this plain middle is stretched.
  img.FillRect(12, 12, 24, 24, {90, 50, 130, 235});
  auto s = Sprite::WholeTexture(Texture::FromImage(device, img, "demo-panel"));
  return Sprite::WithBorder(*s, {12, 12, 12, 12});
}

SpritePtr HoldBodySprite(RenderDevice& device) {
  Image img(32, 16, {0, 0, 0, 0});
  for (int y = 0; y < 16; ++y) {
    img.FillRect(8, y, 16, 1, {0, 200, 220, 220});
    // Bright rows 0, 1, 8 and 9: the pattern repeats every 8 rows and the image holds two whole
    // repeats, so stacked tiles join without a seam.
    if (y % 8 < 2) img.FillRect(8, y, 16, 1, {170, 250, 255, 240});
  }
  return Sprite::WholeTexture(Texture::FromImage(device, img, "demo-hold"), {0.5f, 0.0f}, 32);
}

SpritePtr DotSprite(RenderDevice& device, Rgba8 c) {
  Image img(32, 32);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      // 15.5 is the middle of pixels 0 to 31, which makes the disc symmetric.
      const float dx = x - 15.5f, dy = y - 15.5f;
      if (dx * dx + dy * dy <= 15.5f * 15.5f) img.set(x, y, c);
    }
  return Sprite::WholeTexture(Texture::FromImage(device, img, "demo-dot"));
}

// Creates the whole scene in one pass. The shapes come first because they need no textures; what
// follows the Exists() check uses the render device.
void Build(Scene& scene) {
  auto& camObj = scene.Create("Main Camera");
  camObj.tag = "MainCamera";
  auto& cam = camObj.AddComponent<Camera>();
  cam.orthographicSize = 4.8f;
  cam.backgroundColor = Color::fromHex(0x1c1030);
  camObj.AddComponent<CameraDrift>();

  // Stage: floor, lane stripes and a horizon line (solid shapes).
  auto& floor = scene.Create("Floor").AddComponent<QuadRenderer>();
  // Anchored at its top edge: placed at y -1.2, the floor reaches down to -4.8, and its upper edge
  // meets the horizon line.
  floor.SetRect(12, 3.6f, {0.5f, 1.0f});
  floor.color = Color::fromHex(0x2e1a4a);
  floor.sortingLayer = SortingLayer::Background;
  floor.transform().SetLocalPosition({0, -1.2f, 0});
  for (int i = 0; i < 4; ++i) {
    static constexpr uint32_t kLanes[4] = {0xc24b99, 0x00c8dc, 0x12fa05, 0xf9393f};
    auto& lane = scene.Create("Lane").AddComponent<QuadRenderer>();
    lane.SetRect(0.7f, 3.2f, {0.5f, 0.0f});
    lane.color = Color::fromHex(kLanes[i]).withAlpha(0.35f);
    lane.sortingLayer = SortingLayer::Background;
    lane.sortingOrder = 1;
    // Lane centres at -1.5, -0.5, 0.5 and 1.5; with a width of 0.7 that leaves gaps of 0.3.
    lane.transform().SetLocalPosition({-1.5f + i * 1.0f, 1.2f, 0});
  }
  auto& horizon = scene.Create("Horizon").AddComponent<LineRenderer>();
  horizon.points = {{-6, -1.2f, 0}, {6, -1.2f, 0}};
  horizon.width = 0.06f;
  horizon.color = Color::fromHex(0xffe678);
  horizon.sortingLayer = SortingLayer::Background;
  horizon.sortingOrder = 2;

  if (!RenderSystem::Exists()) return;  // built without a renderer: shapes only
  RenderSystem& rs = RenderSystem::Get();
  // Three singers (the hero, the partner and an opponent of the generated cast, or tinted
  // stand-ins), flipped and ordered so the middle one stands in front.
  static constexpr struct { float x, scale; uint32_t tint; bool flip; int order; const char* id; } kSingers[3] = {
      {-1.7f, 0.9f, 0x7fd6ff, false, 0, "vela"}, {0.0f, 1.1f, 0xffb0d8, false, 2, "rico"},
      {1.7f, 0.9f, 0xb8ff9c, true, 1, "pippa"}};
  for (int i = 0; i < 3; ++i) {
    auto art = LoadArt(rs, kSingers[i].id);
    AnimatorControllerPtr controller = art ? SingerController(*art) : nullptr;
    auto& o = scene.Create("Singer" + std::to_string(i));
    o.transform().SetLocalPosition({kSingers[i].x, -2.4f, 0});
    const float s = kSingers[i].scale * (art && !art->tint ? 0.45f : 1.0f);
    o.transform().SetLocalScale({s, s, 1});
    auto& r = o.AddComponent<SpriteRenderer>();
    r.flipX = kSingers[i].flip;
    r.sortingOrder = kSingers[i].order;
    if (art && art->tint) r.color = Color::fromHex(kSingers[i].tint);
    // Without a controller no Animator is added, and SingOnBeat then finds none and does nothing.
    if (controller) o.AddComponent<Animator>(controller);
    auto& beat = o.AddComponent<SingOnBeat>();
    // Offsets 0, 0.3 and 0.6 spread the three singers evenly over the 0.9 s period.
    beat.offset = 0.3f * i;
  }

  // A 9-sliced panel at the top, and a long-note body stretched between two end caps.
  auto& panel = scene.Create("Panel").AddComponent<SpriteRenderer>(PanelSprite(rs.device()));
  panel.drawMode = SpriteDrawMode::Sliced;
  panel.size = {4.4f, 1.1f};
  panel.sortingLayer = SortingLayer::Foreground;
  panel.transform().SetLocalPosition({0, 3.6f, 0});
  SpritePtr cap = DotSprite(rs.device(), {0, 200, 220, 255});
  auto& body = scene.Create("HoldBody").AddComponent<SpriteRenderer>(HoldBodySprite(rs.device()));
  body.drawMode = SpriteDrawMode::Tiled;
  body.size = {0.9f, 3.0f};
  // The sprite's pivot is at its bottom, so a height of 3.0 from y -0.8 ends at 2.2. The two caps
  // below use these same heights and must move along with any change here.
  body.transform().SetLocalPosition({2.4f, -0.8f, 0});
  for (float y : {-0.8f, 2.2f}) {
    auto& c = scene.Create("HoldCap").AddComponent<SpriteRenderer>(cap);
    c.transform().SetLocalPosition({2.4f, y, 0});
    c.transform().SetLocalScale({1.4f, 1.4f, 1});
    c.sortingOrder = 1;
  }

  // Particles: a fountain behind the singers and sparkles in front, seen through a mask.
  auto& fountain = scene.Create("Fountain").AddComponent<ParticleSystem>();
  fountain.transform().SetLocalPosition({0, -2.3f, 0});
  // With lifetimes of 1.0 to 1.8 s, 70 a second keeps roughly 100 particles alive.
  fountain.rateOverTime = 70;
  fountain.startSpeed = {3.0f, 5.5f};
  fountain.startLifetime = {1.0f, 1.8f};
  fountain.startSize = {0.12f, 0.3f};
  fountain.spread = 35;
  fountain.gravity = {0, -4.5f};
  fountain.startColorA = Color::fromHex(0xffe678);
  fountain.startColorB = Color::fromHex(0xff5fa2);
  fountain.sizeOverLifetime = {1.0f, 0.3f};
  // Full colour for the first 70% of a particle's life, then a fade to clear, so particles don't
  // vanish abruptly.
  fountain.colorOverLifetime.keys = {{0.0f, Color::white()}, {0.7f, Color::white()}, {1.0f, Color::clear()}};
  // Below the singers' lowest order, 0, which keeps the fountain behind all three.
  fountain.sortingOrder = -1;
  fountain.bursts = {{0.0f, 40}};

  auto& window = scene.Create("SparkleWindow");
  window.transform().SetLocalPosition({-1.9f, 1.6f, 0});
  window.AddComponent<SpriteMask>().size = {1.8f, 1.8f};
  auto& frame = window.AddComponent<SpriteRenderer>(PanelSprite(rs.device()));
  frame.drawMode = SpriteDrawMode::Sliced;
  // Slightly larger than the 1.8 mask, so a rim of the panel stays visible around the sparkles.
  frame.size = {2.0f, 2.0f};
  auto& sparkles = scene.Create("Sparkles").AddComponent<ParticleSystem>();
  sparkles.transform().SetLocalPosition({-1.9f, 0.6f, 0});
  sparkles.sprite = DotSprite(rs.device(), {255, 255, 255, 255});
  sparkles.rateOverTime = 40;
  sparkles.startSpeed = {1.0f, 2.0f};
  sparkles.startSize = {0.08f, 0.2f};
  sparkles.spread = 60;
  sparkles.startColorA = Color::fromHex(0x7fd6ff);
  sparkles.startColorB = Color::fromHex(0xffffff);
  // Particles are cut off at the mask's edge; without this they would spill over the panel and the
  // stage.
  sparkles.maskInteraction = MaskInteraction::VisibleInsideMask;
  // Above the singers' orders 0 to 2, so the sparkles draw in front.
  sparkles.sortingOrder = 5;
}

}  // namespace

// Only hands over Build; the textures and objects are made when it is called with a scene.
void RegisterRenderDemo(engine::SceneManager& scenes) { scenes.Register(kRenderDemoScene, Build); }

}  // namespace app
