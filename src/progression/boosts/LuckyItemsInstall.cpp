/*
 * Wires lucky items into the lane battles. The hook registers the item templates and, on each
 * matching scene load, builds a root object with the manager and its controllers. A template's
 * builder runs later, when a controller instantiates it, and reads the game mode at that moment.
 * The pictures come from one sheet, loaded on first use and shared by the items.
 */
#include "progression/boosts/LuckyItemsInstall.h"

#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteSheet.h"
#include "frame/scenes/SceneNames.h"
#include "frame/ui/effects/OnTapSprite.h"
#include "frame/views/LevelController.h"
#include "progression/boosts/LuckyItemManager.h"
#include "progression/boosts/LuckyStarBoostItem.h"
#include "progression/boosts/LuckyStarItem.h"
#include "progression/content/ProgressionContent.h"

namespace game {

namespace {

constexpr int kItemSortingOrder = 300;  // above the notes and the tap area

engine::SpritePtr LuckySprite(std::string_view frame) {
  // Returns before the attempt is marked as made, so a render system that appears later still gets
  // its load.
  if (!engine::RenderSystem::Exists()) return nullptr;
  static std::optional<engine::SpriteSheet> sheet;
  static bool tried = false;
  // The sheet is tried once per process: after a failed load, later calls return null instead of
  // reading the files again.
  if (!tried) {
    tried = true;
    engine::SheetOptions options;
    options.pivot = {0.5f, 0.5f};
    auto loaded = engine::SpriteSheet::Load(engine::RenderSystem::Get().textures(), "modes/lucky.png", "modes/lucky.xml", options);
    if (loaded) sheet = std::move(*loaded);
  }
  return sheet ? sheet->Find(frame) : nullptr;
}

// The sprite may be null when the sheet or frame is missing; the child object and its renderer are
// created all the same.
engine::GameObject& Picture(engine::GameObject& parent, const char* name, std::string_view frame, int order) {
  engine::GameObject& o = engine::CreateObject(name, &parent);
  auto& r = o.AddComponent<engine::SpriteRenderer>(LuckySprite(frame));
  r.sortingOrder = order;
  return o;
}

GameMode CurrentMode() {
  const LevelController* level = LevelController::ins.get();
  return level ? level->gameMode : GameMode::FreePlay;
}

}  // namespace

bool IsLuckyItemScene(std::string_view scene) {
  for (std::string_view s : {scenes::SCENE_GAME, scenes::SCENE_GAME_CHALLENGE, scenes::SCENE_GAME_NOTE_UP,
                             scenes::SCENE_GAME_CHALLENGE_NOTE_UP, scenes::SCENE_GAME_GLIMBER})
    if (scene == s) return true;
  return false;
}

void RegisterLuckyItemTemplates(engine::Engine& engine) {
  engine::Templates& t = engine.templates();
  // A template already registered under this name is kept, and this builder is then not used.
  if (!t.Has("LuckyItems/LuckyStar"))
    t.Register("LuckyItems/LuckyStar", [](engine::GameObject& o) {
      Picture(o, "Star", "lucky_star", kItemSortingOrder);
      o.AddComponent<LuckyStarItem>().gameMode = CurrentMode();
    });
  if (!t.Has("LuckyItems/LuckyStarBoost"))
    t.Register("LuckyItems/LuckyStarBoost", [](engine::GameObject& o) {
      auto& item = o.AddComponent<LuckyStarBoostItem>();
      item.gameMode = CurrentMode();
      item.iconOn = &Picture(o, "IconOn", "lucky_star_boost", kItemSortingOrder);
      item.iconOff = &Picture(o, "IconOff", "lucky_star_boost_off", kItemSortingOrder);
      // One order above the two icons, so the hand is drawn over them.
      item.iconHand = &Picture(o, "Hand", "lucky_hand", kItemSortingOrder + 1);
      o.AddComponent<engine::BoxCollider2D>().size = {1.8f, 1.8f};
      auto& tap = o.AddComponent<OnTapSprite>();
      tap.isPreventTouchNoteBehide = true;
      item.tap = &tap;
      // The callback holds a handle instead of a pointer, so a tap arriving after the star is
      // destroyed finds null and does nothing.
      const engine::Handle<LuckyStarBoostItem> h(&item);
      item.tapConnection = tap.onTap.Subscribe([h] {
        // Once tapped, the star is no longer started, so further taps stop here.
        if (LuckyStarBoostItem* star = h.get(); star && star->IsStarted()) star->OnActivate();
      });
    });
}

LuckyItemManager& CreateLuckyItems(const std::vector<LuckyItemInfo>& infos) {
  engine::GameObject& root = engine::CreateObject("LuckyItems");
  auto& manager = root.AddComponent<LuckyItemManager>();
  // This fixed order is also the order in the manager's list, so the falling stars are looked at
  // first when a touch is matched.
  for (LuckyItemType type : {LuckyItemType::LuckyStar, LuckyItemType::LuckyStarItemBoost}) {
    const LuckyItemInfo* info = nullptr;
    for (const LuckyItemInfo& i : infos)
      if (i.type == type) info = &i;
    if (!info) {
      engine::Log().info("Lucky items: no info for kind {}; none of them in this scene", static_cast<int>(type));
      continue;
    }
    engine::GameObject& o = engine::CreateObject(type == LuckyItemType::LuckyStar ? "LuckyStars" : "LuckyStarBoost", &root);
    LuckyItemController* c = nullptr;
    if (type == LuckyItemType::LuckyStar) {
      auto& stars = o.AddComponent<LuckyStarItemController>();
      // ChanceAt reads the controller's own thresholds and not itemInfo, so they have to be copied
      // across. The three probability values keep their defaults.
      stars.percentHp1 = info->percentHp1;
      stars.percentHp2 = info->percentHp2;
      c = &stars;
    } else {
      c = &o.AddComponent<LuckyItemController>();
    }
    // The manager finds a controller by the type inside this copy; without it, each controller
    // would report the default kind, LuckyStar.
    c->itemInfo = *info;
    manager.luckyItemsController.emplace_back(c);
  }
  return manager;
}

LuckyItemsHook::LuckyItemsHook(engine::Engine& engine) {
  // Registered before the subscription, so the templates exist by the time the first scene's
  // controllers ask for them.
  RegisterLuckyItemTemplates(engine);
  loaded_ = engine.scenes().sceneLoaded.Subscribe([](const std::string& scene) {
    if (IsLuckyItemScene(scene)) CreateLuckyItems(ProgressionContent::Shared().luckyItemInfos);
  });
}

}  // namespace game
