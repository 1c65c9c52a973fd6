/*
 * Registers four templates for each installed skin and builds the object that shows a skin's tap
 * area, short note and long note together. Registration of the notes only stores builder
 * functions; their pictures are fetched when the first note is built and then shared by both
 * lengths. The skin's own template makes its parts from the other three by name.
 */
#include "battle/skins/NoteSkinTemplates.h"

#include <memory>
#include <optional>

#include "battle/controller/GameScene.h"
#include "battle/notes/BoxBase.h"
#include "battle/notes/NoteTemplates.h"
#include "battle/skins/NoteThemeData.h"
#include "battle/taparea/TapAreaTemplates.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/render/RenderSystem.h"
#include "frame/config/GameConfig.h"
#include "platform/files/DataFolders.h"

namespace game {
namespace {

/// Where the shown notes stand: above the tap area, over lanes 1 and 2.
constexpr float kShownNoteHeight = 1.7f;
constexpr float kShownLongLength = 2.9f;

engine::GameObject* Part(engine::GameObject& root, const std::string& name, const char* childName) {
  engine::Templates& templates = engine::Engine::Get().templates();
  if (name.empty() || !templates.Has(name)) return nullptr;
  engine::GameObject* part = templates.Instantiate(name, &root);
  // Gives the parts the same names in each skin, whatever template they came from.
  if (part) part->SetName(childName);
  return part;
}

void ShowNote(engine::GameObject* part, int lane, float length) {
  // Accepts the null that Part returns for a missing template, so BuildNoteSkin can pass its
  // result straight on.
  BoxBase* box = part ? part->GetComponent<BoxBase>() : nullptr;
  if (!box) return;
  box->lane = lane;
  box->SetLaneSprites(lane);
  box->setScaleBox(length);
  part->transform().SetLocalPosition({BattleLayout::LaneX(lane), kShownNoteHeight, 0});
}

}  // namespace

void BuildNoteSkin(engine::GameObject& root, const std::string& tapArea, const std::string& shortNote,
                   const std::string& longNote) {
  auto& theme = root.AddComponent<NoteThemeData>();
  theme.tapArea = tapArea;
  theme.shortNote = shortNote;
  theme.longNote = longNote;
  theme.tapAreaShown = Part(root, tapArea, "TapArea");
  // the battle's lane strip would cover the picker's preview
  if (engine::GameObject* strip = theme.tapAreaShown ? theme.tapAreaShown->Find("LaneBacking") : nullptr)
    strip->SetActive(false);
  engine::GameObject* shortPart = Part(root, shortNote, "ShortNote");
  ShowNote(shortPart, 1, GameConfig::defaultNoteSize);
  theme.shortNoteShown = shortPart;
  engine::GameObject* longPart = Part(root, longNote, "LongNote");
  ShowNote(longPart, 2, kShownLongLength);
  theme.longNoteShown = longPart;
}

void RegisterNoteSkin(engine::Templates& templates, const std::string& id) {
  const std::string base = "notes/" + id;
  RegisterTapAreaTemplate(templates, base + "/TapArea", id);
  struct Sides {
    NoteSkinSprites player, opponent;
  };
  // Both note builders copy the lambda below, and the shared pointer lets the copies use one slot,
  // so a skin's pictures are loaded once. The optional tells "not loaded yet" from "loaded but
  // empty".
  auto cached = std::make_shared<std::optional<Sides>>();
  auto sprites = [cached, id]() -> const Sides& {
    if (!cached->has_value()) {
      // Without a render system an empty set is stored, and it stays for later builds of this
      // skin's notes.
      if (engine::RenderSystem::Exists()) {
        auto& textures = engine::RenderSystem::Get().textures();
        *cached = Sides{LoadNoteSkin(textures, id), LoadNoteSkin(textures, id, {}, NoteSide::Opponent)};
      } else {
        *cached = Sides{};
      }
    }
    return **cached;
  };
  templates.Register(base + "/Short", [sprites](engine::GameObject& o) {
    BuildShortNote(o, sprites().player, sprites().opponent);
  });
  templates.Register(base + "/Long", [sprites](engine::GameObject& o) {
    BuildLongNote(o, sprites().player, sprites().opponent);
  });
  // The part names are looked up when the skin is built, not here, so the order of these
  // registrations does not matter.
  templates.Register(base, [base](engine::GameObject& root) {
    BuildNoteSkin(root, base + "/TapArea", base + "/Short", base + "/Long");
  });
}

std::vector<std::string> RegisterInstalledNoteSkins(engine::Templates& templates) {
  std::vector<std::string> ids;
  for (const NoteThemeDataResource& skin : ListNoteResourceCollection::Load(platform::InstalledAssetsFolder(), nullptr).listNotesThemeData) {
    RegisterNoteSkin(templates, skin.id);
    ids.push_back(skin.id);
  }
  return ids;
}

}  // namespace game
