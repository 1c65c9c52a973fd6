/*
 * Turns a skin's sheet into per-lane sprites and assembles note objects from them.
 * RegisterNoteTemplates stores two builders that share one lazily filled cache; the first build of
 * either kind loads both skins through LoadNoteSkin, and later builds reuse them. Each builder
 * creates the renderers, copies both sides' sprite lists into the BoxBase and points its part
 * fields at the new objects. No sprite is assigned to a renderer here, so the lane's look has to
 * be applied afterwards. The sprite lists are indexed by lane, in the order of kLanes.
 */
#include "battle/notes/NoteTemplates.h"

#include <memory>
#include <optional>

#include "battle/notes/BoxBase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteSheet.h"
#include "engine/render/TextureCache.h"
#include "frame/config/GameConfig.h"

namespace game {

namespace {

constexpr const char* kLanes[4] = {"Left", "Down", "Up", "Right"};
constexpr float kHeadPixels = 180;  // a head frame's untrimmed size in the skin
constexpr float kHoldTilePixels = 64;

// Works on a copy because the sprite found in the sheet is shared; changing its pivot or scale in
// place would alter it for every other holder.
engine::SpritePtr Restyled(const engine::SpritePtr& s, engine::Vec2 pivot, float pixelsPerUnit) {
  if (!s) return nullptr;
  auto copy = std::make_shared<engine::Sprite>(*s);
  copy->pivot = pivot;
  copy->pixelsPerUnit = pixelsPerUnit;
  return copy;
}

engine::SpritePtr Placeholder(float size) {
  if (!engine::RenderSystem::Exists()) return nullptr;
  const auto& box = engine::RenderSystem::Get().device().placeholder();
  if (!box) return nullptr;
  // Pixels per unit are chosen so the box comes out `size` units wide: a 64-pixel texture at size
  // 0.5 gets 128, and 64 / 128 = 0.5.
  return engine::Sprite::WholeTexture(box, {0.5f, 0.5f}, static_cast<float>(box->width()) / size);
}

engine::GameObject& Child(engine::GameObject& parent, const char* name) {
  return parent.scene().Create(name, &parent);
}

engine::SpriteRenderer& AddBody(engine::GameObject& object, const NoteLayout& layout) {
  auto& body = object.AddComponent<engine::SpriteRenderer>();
  body.drawMode = engine::SpriteDrawMode::Sliced;
  body.size = {layout.bodyWidth, 1};
  // With the default order of 20, bodies draw at 18, caps at 19 and heads at 20, so the head
  // covers the joint.
  body.sortingOrder = layout.sortingOrder - 2;
  return body;
}

engine::SpriteRenderer& AddCap(engine::GameObject& body, const char* name, const NoteLayout& layout) {
  auto& cap = Child(body, name).AddComponent<engine::SpriteRenderer>();
  cap.flipY = true;  // the art's round side points up; the cap's own scale flips it back
  cap.sortingOrder = layout.sortingOrder - 1;
  return cap;
}

void CopySides(BoxBase& note, const NoteSkinSprites& player, const NoteSkinSprites& opponent) {
  note.iconSpriteList = player.heads;
  note.iconSpriteListOpponent = opponent.heads;
  note.lineSpriteList = player.bodies;
  note.lineSpriteListOpponent = opponent.bodies;
  note.lineEndSpriteList = player.ends;
  note.lineEndSpriteListOpponent = opponent.ends;
}

}  // namespace

NoteSkinSprites LoadNoteSkin(engine::TextureCache& textures, const std::string& skinId, NoteLayout layout,
                             NoteSide side) {
  const std::string base = "notes/" + skinId;
  engine::SheetOptions options;
  options.pivot = {0.5f, 0.5f};
  // With the default head size, 180 / 0.5 gives 360 pixels per unit, so a full head frame is 0.5
  // units wide.
  options.pixelsPerUnit = kHeadPixels / layout.headSize;
  auto sheet = engine::SpriteSheet::Load(textures, base + ".png", base + ".xml", options);
  if (!sheet) engine::Log().warn("Note skin {}.xml: {}; lanes drawn as placeholders", base, sheet.error);

  NoteSkinSprites out;
  bool warned = false;
  for (const char* lane : kLanes) {
    auto find = [&](const std::string& frame) -> engine::SpritePtr {
      // Opponent frames are tried first and the plain name second, so a skin without them still
      // yields the player's look. The warning comes only when both fail, and once per load.
      engine::SpritePtr s = sheet && side == NoteSide::Opponent ? sheet->Find(frame + "Opponent") : nullptr;
      if (!s && sheet) s = sheet->Find(frame);
      if (!s && sheet && !warned) {
        warned = true;
        engine::Log().warn("Note skin {}.xml has no frame {}; placeholder used", base, frame);
      }
      return s;
    };
    const std::string name(lane);
    engine::SpritePtr head = find("note" + name);
    engine::SpritePtr body = find("hold" + name);
    engine::SpritePtr end = find("holdEnd" + name);
    // Each lane pushes exactly one entry to each list, even a null one, so that an index means the
    // same lane in all three.
    out.heads.push_back(head ? head : Placeholder(layout.headSize));
    // The pivot at the bottom centre makes the body stretch away from one end when its height is
    // scaled, rather than from its middle.
    out.bodies.push_back(body ? Restyled(body, {0.5f, 0.0f}, kHoldTilePixels) : Placeholder(1));
    // The cap is scaled to match the body: 64 / 0.38 is about 168 pixels per unit, which makes a
    // 64-pixel frame 0.38 units wide.
    out.ends.push_back(end ? Restyled(end, {0.5f, 0.0f}, kHoldTilePixels / layout.bodyWidth)
                           : Placeholder(layout.bodyWidth));
  }
  return out;
}

BoxBase& BuildShortNote(engine::GameObject& object, const NoteSkinSprites& player, const NoteSkinSprites& opponent,
                        NoteLayout layout) {
  auto& head = object.AddComponent<engine::SpriteRenderer>();
  head.sortingOrder = layout.sortingOrder;
  auto& note = object.AddComponent<BoxBase>();
  CopySides(note, player, opponent);
  note.icon = &head;
  return note;
}

BoxBase& BuildLongNote(engine::GameObject& object, const NoteSkinSprites& player, const NoteSkinSprites& opponent,
                       NoteLayout layout) {
  auto& note = object.AddComponent<BoxBase>();
  CopySides(note, player, opponent);

  engine::GameObject& line = Child(object, "line");
  note.lineObj = &line;
  note.line = &AddBody(line, layout);
  // As a child of the line, the cap moves and stretches with it, which is why code that scales a
  // body must also correct its cap.
  note.lineEnd = &AddCap(line, "lineEnd", layout);

  engine::GameObject& clone = Child(object, "lineClone");
  note.cloneLineObj = &clone;
  note.lineClone = &AddBody(clone, layout);
  note.lineCloneEnd = &AddCap(clone, "lineCloneEnd", layout);
  // Stays hidden until PressLongNote shows it in place of the line.
  clone.SetActive(false);

  // The head has its own child object so that the note size scales the head alone and leaves the
  // body's width and length as they are.
  engine::GameObject& headObject = Child(object, "icon");
  const float size = GameConfig::defaultNoteSize;
  headObject.transform().SetLocalScale({size, size, 1});
  auto& head = headObject.AddComponent<engine::SpriteRenderer>();
  head.sortingOrder = layout.sortingOrder;
  note.icon = &head;
  return note;
}

void RegisterNoteTemplates(engine::Templates& templates, const std::string& skinId, const std::string& opponentSkinId) {
  struct Skins {
    NoteSkinSprites player, opponent;
  };
  // Both builders capture this same pointer, so whichever runs first fills the cache for the
  // other. The closures own it, and it lives as long as either of them does.
  auto cached = std::make_shared<std::optional<Skins>>();
  auto load = [cached, skinId, opponentSkinId]() -> const Skins& {
    if (!cached->has_value()) {
      if (engine::RenderSystem::Exists()) {
        auto& textures = engine::RenderSystem::Get().textures();
        *cached = Skins{LoadNoteSkin(textures, skinId),
                        LoadNoteSkin(textures, opponentSkinId, {}, NoteSide::Opponent)};
      } else {
        engine::Log().warn("Notes built without a render system: no sprites");
        *cached = Skins{};
      }
    }
    return **cached;
  };
  templates.Register("Notes/Short", [load](engine::GameObject& object) {
    const Skins& s = load();
    BuildShortNote(object, s.player, s.opponent);
  });
  templates.Register("Notes/Long", [load](engine::GameObject& object) {
    const Skins& s = load();
    BuildLongNote(object, s.player, s.opponent);
  });
}

}  // namespace game
