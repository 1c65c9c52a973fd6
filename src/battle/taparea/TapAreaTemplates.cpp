/*
 * Turns a skin's sprite sheet into a complete tap area. LoadTapAreaSprites looks the pictures up
 * by lane, BuildTapArea makes the child objects from them and fills the controller's two layers,
 * and the registered template runs that build for each instance. Missing pictures travel through
 * as null sprites, so the object tree keeps its lanes whatever the skin holds.
 */
#include "battle/taparea/TapAreaTemplates.h"

#include <array>

#include "battle/controller/GameScene.h"
#include "battle/effects/LaneEffects.h"
#include "battle/notes/NoteTemplates.h"
#include "battle/taparea/TapAreaController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteSheet.h"
#include "frame/config/GameConfig.h"

namespace game {
namespace {

constexpr std::array<const char*, 4> kLanes{"Left", "Down", "Up", "Right"};
constexpr float kFramePixels = 180;  // a tap frame's untrimmed size in the skin
constexpr int kTargetOrder = 10;     // below the lane effects (12) and the notes (20)
constexpr int kBackingOrder = 9;
constexpr int kLaneBackingOrder = 4;  // the dark strip: over the stage's floor, under the cast
// The strip spans the lanes with a little margin and runs the notes' whole way on both sides
// of the line, so it reaches past the window's edges whichever way the notes scroll.
constexpr float kLaneBackingMargin = 0.7f;
constexpr float kLaneBackingBorderPixels = 48;  // the art's nine-slice border

// Makes one child named by prefix and lane, such as "Target2", at the lane's x and the root's
// height. A null sprite still gets an object and a renderer, so the layers keep one entry per
// lane.
engine::SpriteRenderer& AddLaneSprite(engine::GameObject& root, const std::string& name, int lane,
                                      const engine::SpritePtr& sprite, int order) {
  engine::GameObject& o = root.scene().Create(name + std::to_string(lane), &root);
  o.transform().SetLocalPosition({BattleLayout::LaneX(lane), 0, 0});
  const float size = GameConfig::defaultNoteSize;
  o.transform().SetLocalScale({size, size, 1});
  auto& renderer = o.AddComponent<engine::SpriteRenderer>();
  renderer.sprite = sprite;
  renderer.sortingOrder = order;
  return renderer;
}

}  // namespace

TapAreaSprites LoadTapAreaSprites(engine::TextureCache* textures, const std::string& skinId) {
  TapAreaSprites out;
  // Sized before the early returns: BuildTapArea indexes both vectors by lane even when there are
  // no textures or the sheet fails to load.
  out.targets.resize(kLanes.size());
  out.backings.resize(kLanes.size());
  if (!textures) return out;
  const std::string base = "notes/" + skinId;
  engine::SheetOptions options;
  options.pivot = {0.5f, 0.5f};
  // Makes an untrimmed 180-pixel frame exactly headSize units wide before the lane object's own
  // scale is applied.
  options.pixelsPerUnit = kFramePixels / NoteLayout{}.headSize;
  auto sheet = engine::SpriteSheet::Load(*textures, base + ".png", base + ".xml", options);
  if (!sheet) {
    engine::Log().warn("Tap area {}.xml: {}; the lanes show no target", base, sheet.error);
    return out;
  }
  bool warned = false;
  for (std::size_t lane = 0; lane < kLanes.size(); ++lane) {
    const std::string name = std::string("tap") + kLanes[lane];
    out.targets[lane] = sheet->Find(name);
    out.backings[lane] = sheet->Find(name + "Pressed");
    // One warning per load: it names the first incomplete lane, and later gaps only leave null
    // entries.
    if ((!out.targets[lane] || !out.backings[lane]) && !warned) {
      warned = true;
      engine::Log().warn("Tap area {}.xml lacks {} or {}Pressed", base, name, name);
    }
  }
  if (engine::SpritePtr strip = sheet->Find("laneBacking")) {
    const float b = kLaneBackingBorderPixels;
    out.laneBacking = engine::Sprite::WithBorder(*strip, {b, b, b, b});
  }
  return out;
}

void BuildTapArea(engine::GameObject& root, engine::TextureCache* textures, const std::string& skinId) {
  auto& tap = root.AddComponent<TapAreaController>();
  const TapAreaSprites sprites = LoadTapAreaSprites(textures, skinId);
  std::vector<float> laneX;
  if (sprites.laneBacking) {
    auto& strip = root.scene().Create("LaneBacking", &root).AddComponent<engine::SpriteRenderer>(sprites.laneBacking);
    strip.drawMode = engine::SpriteDrawMode::Sliced;
    // Width is the distance between the outer lane centres plus 0.7 on each side; the height below
    // counts kTravel + 2 units once for each side of the line.
    const float width = BattleLayout::LaneX(BattleLayout::kLanes - 1) - BattleLayout::LaneX(0) + 2 * kLaneBackingMargin;
    strip.size = {width, 2 * (BattleLayout::kTravel + 2)};
    strip.sortingOrder = kLaneBackingOrder;
  }
  for (int lane = 0; lane < BattleLayout::kLanes; ++lane) {
    laneX.push_back(BattleLayout::LaneX(lane));
    // The picture vectors have four entries, one per name in the local kLanes, so
    // BattleLayout::kLanes must not exceed 4.
    engine::SpriteRenderer& backing = AddLaneSprite(root, "Backing", lane, sprites.backings[lane], kBackingOrder);
    // The controller writes alpha only while a beat glows, so the resting value has to be set here
    // for the time before the first beat.
    backing.SetAlpha(tap.restAlpha);
    // Both layers grow once per pass, so index n means lane n in each; skin copying relies on
    // that.
    tap.sNotesLayer2.emplace_back(&backing);
    tap.sNotesLayer1.emplace_back(&AddLaneSprite(root, "Target", lane, sprites.targets[lane], kTargetOrder));
  }
  // The size passed on is the note scale times headSize, the same width an untrimmed target frame
  // has under the root.
  BuildLaneEffects(root, laneX, textures, skinId, GameConfig::defaultNoteSize * NoteLayout{}.headSize);
}

void RegisterTapAreaTemplate(engine::Templates& templates, const std::string& name, const std::string& skinId) {
  // The skin id is captured by value because the builder runs after this call returns. The render
  // system is looked up at each build, so a template may be registered before that system exists.
  templates.Register(name, [skinId](engine::GameObject& root) {
    engine::TextureCache* textures = engine::RenderSystem::Exists() ? &engine::RenderSystem::Get().textures() : nullptr;
    BuildTapArea(root, textures, skinId);
  });
}

}  // namespace game
