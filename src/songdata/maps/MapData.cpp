/*
 * Answers tag lookups over a map's three sides, exchanges player and opponent, and replaces a
 * character during play. The lookups share ByTag, which falls back to a side's main character. A
 * swap exchanges the handles themselves, so the replacement calls take the level's swap flag to
 * find the handle a role now sits in, and tell the battle only after that handle is set.
 */
#include "songdata/maps/MapData.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "frame/state/GameStatic.h"
#include "frame/util/GeneralHelpers.h"
#include "frame/views/LevelController.h"

namespace game {
namespace {

bool CarriesTag(const Character& c, std::string_view tag) {
  return c.tag == tag || std::find(c.tags.begin(), c.tags.end(), tag) != c.tags.end();
}

std::vector<Character*> ByTag(const MapData::CharacterHandle& main, const std::vector<MapData::CharacterHandle>& list,
                              std::string_view tag) {
  std::vector<Character*> found;
  if (!tag.empty()) {
    // Handles that no longer resolve and inactive characters are passed over, so the result never
    // holds null.
    for (const auto& handle : list) {
      Character* c = handle.get();
      if (c && c->gameObject().activeInHierarchy() && CarriesTag(*c, tag)) found.push_back(c);
    }
    if (!found.empty()) return found;
  }
  // The fallback tests neither the tag nor whether the main character is active.
  if (Character* c = main.get()) found.push_back(c);
  return found;
}

bool LevelSwapCharacter() {
  const LevelController* level = LevelController::ins.get();
  return level && level->isSwapCharacter;
}

/// Whether the global state holds a game controller at all (its type lives further up).
bool HasGameController() {
  // Asks only whether the handle resolves; a controller that does not implement MapBattleHooks
  // still counts.
  const GameStatic* state = GameStatic::ins.get();
  return state && engine::ResolveHandle(state->gameController.id()) != nullptr;
}

/// The object's character, or null after the warning.
Character* CharacterOf(engine::GameObject& object) {
  Character* c = object.GetComponent<Character>();
  if (!c) engine::Log().warn("Doi nhan vat khong thanh cong - kiem tra lai - null");
  return c;
}

}  // namespace

std::vector<Character*> MapData::GetMyPlayer(std::string_view tag) const { return ByTag(myPlayer, myPlayers, tag); }
std::vector<Character*> MapData::GetOpPlayer(std::string_view tag) const { return ByTag(opPlayer, opPlayers, tag); }
std::vector<Character*> MapData::GetPartnerPlayer(std::string_view tag) const {
  return ByTag(partnerPlayer, partnerPlayers, tag);
}

// Each side falls back on its own: a tag that one listed opponent alone carries gives the main
// player, that opponent and the main partner. Duplicates are not removed.
std::vector<Character*> MapData::GetPlayer(std::string_view tag) const {
  std::vector<Character*> all = GetMyPlayer(tag);
  auto op = GetOpPlayer(tag);
  auto partner = GetPartnerPlayer(tag);
  all.insert(all.end(), op.begin(), op.end());
  all.insert(all.end(), partner.begin(), partner.end());
  return all;
}

void MapData::SwapCharacter(bool levelSwapCharacter) {
  Character* my = myPlayer.get();
  Character* op = opPlayer.get();
  // Places change before the handles do. my and op were read beforehand, so the loop below reaches
  // both characters whichever role they now hold.
  if (isAllowSwapPosition && my && op) SwapCharacter(*my, *op, false);
  std::swap(myPlayer, opPlayer);
  std::swap(myPlayers, opPlayers);
  const bool mirrored = levelSwapCharacter && isAllowSwapPosition;
  for (Character* c : {my, op})
    if (c) c->isSwapCharacter = mirrored;
}

void MapData::SwapCharacter(Character& a, Character& b, bool withScale) {
  engine::Transform& ta = a.gameObject().transform();
  engine::Transform& tb = b.gameObject().transform();
  // Saved before a is changed, because b later takes the feet, order and parent that a had at the
  // start.
  const engine::Vec3 footA = a.GetFootPosition();
  const int orderA = a.GetSortingOrder();
  engine::GameObject* parentA = a.gameObject().parent();
  const engine::Vec3 scaleA = ta.localScale();
  const engine::Vec3 scaleB = tb.localScale();
  const bool oneHero = a.isHeroTemplate != b.isHeroTemplate;

  a.gameObject().SetParent(b.gameObject().parent());
  a.SetPosition(b.GetFootPosition());
  if (withScale) {
    // With selection scales 1.2 for a and 0.8 for b, r is 1.5, so a b scale of 0.5 gives a 0.75,
    // or -0.75 across when exactly one is a hero template.
    const float r = a.characterSelectionScale / b.characterSelectionScale;
    ta.SetLocalScale({r * scaleB.x * (oneHero ? -1.f : 1.f), r * scaleB.y, 1});
  } else {
    // Each keeps its own size and turns round: an x scale of 0.9 becomes -0.9.
    ta.SetLocalScale({-scaleA.x, scaleA.y, 1});
  }
  a.SetSortingOrder(b.GetSortingOrder());

  b.gameObject().SetParent(parentA);
  b.SetPosition(footA);
  if (withScale) {
    // The ratio is inverted for b: 0.8 / 1.2 is about 0.667, so an old a scale of 0.9 gives 0.6.
    const float r = b.characterSelectionScale / a.characterSelectionScale;
    tb.SetLocalScale({r * scaleA.x * (oneHero ? 1.f : -1.f), r * scaleA.y, 1});
  } else {
    tb.SetLocalScale({-scaleB.x, scaleB.y, 1});
  }
  b.SetSortingOrder(orderA);
}

void MapData::SwapCharacter() { SwapCharacter(LevelSwapCharacter()); }
void MapData::ChangeMyPlayerInMap(engine::GameObject* object) { ChangeMyPlayerInMap(object, LevelSwapCharacter()); }
void MapData::ChangeOpPlayerInMap(engine::GameObject* object) { ChangeOpPlayerInMap(object, LevelSwapCharacter()); }

MapBattleHooks* MapData::BattleHooks() {
  const GameStatic* state = GameStatic::ins.get();
  if (!state) return nullptr;
  // dynamic_cast of a null pointer yields null, so a handle that does not resolve needs no test of
  // its own.
  return dynamic_cast<MapBattleHooks*>(engine::ResolveHandle(state->gameController.id()));
}

void MapData::ChangeMyPlayerInMap(engine::GameObject* object, bool levelSwapCharacter) {
  if (!object || !HasGameController()) return;
  DebugLog::Log("ChangeMyPlayerInMap {}", object->name());
  Character* c = CharacterOf(*object);
  if (!c) return;
  (levelSwapCharacter ? opPlayer : myPlayer) = c;
  // The handle is already changed here, since the redraw uses the map's current characters.
  // Without hooks the replacement still stands; the side's list is not touched.
  if (MapBattleHooks* hooks = BattleHooks()) {
    hooks->AddBeatObject(*object);
    hooks->RedrawHealthBar();
  }
}

void MapData::ChangeOpPlayerInMap(engine::GameObject* object, bool levelSwapCharacter) {
  if (!object || !HasGameController()) return;
  DebugLog::Log("ChangeOpPlayerInMap {}", object->name());
  Character* c = CharacterOf(*object);
  if (!c) return;
  (levelSwapCharacter ? myPlayer : opPlayer) = c;
  if (MapBattleHooks* hooks = BattleHooks()) {
    hooks->AddBeatObject(*object);
    hooks->RedrawHealthBar();
  }
}

void MapData::ChangePartnerInMap(engine::GameObject* object) {
  if (!object || !HasGameController()) return;
  DebugLog::Log("ChangePartnerInMap {}", object->name());
  Character* c = CharacterOf(*object);
  if (!c) return;
  partnerPlayer = c;
  // The partner has no part in the role swap or the health bar, so there is no flag and no redraw.
  if (MapBattleHooks* hooks = BattleHooks()) hooks->AddBeatObject(*object);
}

}  // namespace game
