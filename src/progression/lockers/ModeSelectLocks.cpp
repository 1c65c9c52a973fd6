/*
 * Equips the tiles of a mode-select scene with their lockers, driven by a table that pairs each
 * tile name with the function adding its locker type. For each tile found it builds the hidden
 * markers and hands them, with one shared warning panel, to the locker. Nothing here decides
 * whether a mode is locked; the markers stay hidden until the locker's Start switches them on.
 */
#include "progression/lockers/ModeSelectLocks.h"

#include <array>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "frame/screens/ModeSelectScreen.h"
#include "frame/screens/ScreenArt.h"
#include "frame/ui/popups/PopupViews.h"
#include "frame/ui/popups/SomethingWentWrong.h"
#include "progression/lockers/ModeLockers.h"

namespace game {

namespace {

namespace ui = engine::ui;
using engine::GameObject;

// Gives every locker type the same function signature, returning the base class, so that plain
// function pointers can sit in one table.
template <typename Locker>
ModeLocker& Add(GameObject& tile) {
  return tile.AddComponent<Locker>();
}

struct LockedTile {
  std::string_view name;
  ModeLocker& (*add)(GameObject&);
};

// A name here must match the tile's object name after kModeTilePrefix; one that does not is logged
// and its mode gets no locker.
constexpr std::array<LockedTile, 6> kLockedTiles{{
    {"TwoPlayers", &Add<TwoJamberModeLocker>},
    {"Bounce", &Add<GlimberModeLocker>},
    {"Shooting", &Add<ShottingGameModeLocker>},
    {"NoteUp", &Add<NodeUpModeLocker>},
    {"Challenge", &Add<ChallengeModeLocker>},
    {"CharacterTest", &Add<CharacterTestModeLocker>},
}};

constexpr float kPadlock = 52;
constexpr engine::Color kPadlockFallback{0.9f, 0.3f, 0.3f, 1};

// Takes the first panel found under the scene's roots, and creates one only when there is none.
SomethingWentWrong& WarningPanel(const engine::Scene& scene) {
  for (GameObject* root : scene.roots())
    if (auto* panel = root->GetComponentInChildren<SomethingWentWrong>(true)) return *panel;
  return CreateSomethingWentWrong();
}

/// The tile's badge in its locked look, inside the badge so it follows the badge's place and
/// size (none when the art has no such card); hidden until the locker shows it.
GameObject* LockedBadge(GameObject& tile, const screens::ScreenArt& art) {
  GameObject* badge = tile.Find("Badge");
  const ui::Image* image = badge ? badge->GetComponent<ui::Image>() : nullptr;
  // The locked card is looked up by the badge's own sprite name, so a badge without a sprite or
  // with an unnamed one gets no cover. A sprite named "x" asks the art for "x_locked".
  if (!image || !image->sprite || image->sprite->name.empty()) return nullptr;
  engine::SpritePtr locked = art.Mode(image->sprite->name + "_locked");
  if (!locked) return nullptr;
  ui::Image& cover = ui::CreatePanel(*badge, "LockedBadge", engine::Color::white(), 0);
  // The cover lies over the tile, so it must not catch clicks meant for the button; the padlock is
  // set the same way.
  cover.raycastTarget = false;
  cover.sprite = std::move(locked);
  cover.preserveAspect = true;
  cover.rectTransform().Stretch();
  cover.gameObject().SetActive(false);
  return &cover.gameObject();
}

/// The padlock the locker shows while the mode is locked, hidden until then.
GameObject& LockMarker(GameObject& tile, const screens::ScreenArt& art) {
  GameObject& marker = ui::CreateRect(tile, "Locked").gameObject();
  ui::RectOf(marker).Stretch();
  ui::Image& padlock = ui::CreatePanel(marker, "Padlock", kPadlockFallback, 12);
  padlock.raycastTarget = false;
  padlock.preserveAspect = true;
  // Each offset is -52 / 2 - 10 = -36: half the padlock plus a margin of 10, inwards from the
  // corner.
  padlock.rectTransform().Place({1, 1}, {kPadlock, kPadlock}, {-kPadlock / 2 - 10, -kPadlock / 2 - 10});
  // Without the icon the panel keeps its reddish fallback colour; with it the tint turns white, so
  // the picture shows in its own colours.
  if (engine::SpritePtr icon = art.Icon("lock")) {
    padlock.sprite = std::move(icon);
    padlock.SetColor(engine::Color::white());
  }
  marker.SetActive(false);
  return marker;
}

}  // namespace

void AddModeLockers(engine::Scene& scene, const screens::ScreenArt& art) {
  SomethingWentWrong* warning = nullptr;
  for (const LockedTile& locked : kLockedTiles) {
    GameObject* tile = scene.Find(std::string(kModeTilePrefix) + std::string(locked.name));
    if (!tile) {
      engine::Log().warn("mode select has no tile \"{}{}\"; nothing to lock", kModeTilePrefix, locked.name);
      continue;
    }
    // Looked up at the first tile that exists and then shared, so a scene with none of these tiles
    // gets no panel.
    if (!warning) warning = &WarningPanel(scene);
    ModeLocker& locker = locked.add(*tile);
    // The locker's fields have to be filled before its Start runs, since that reads the markers
    // only once.
    locker.lockIcon = &LockMarker(*tile, art);
    locker.lockedBadge = LockedBadge(*tile, art);
    locker.modeWarning = warning;
  }
}

}  // namespace game
