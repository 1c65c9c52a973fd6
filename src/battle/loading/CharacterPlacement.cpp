// The selected characters on the stage: each slot's chosen character replaces the map's own
// one before the battle starts, in its place (foot point, scale relation, sorting order). On a
// stage chosen for the song, a slot without a choice takes the song's own character instead.
#include <algorithm>
#include <any>
#include <memory>
#include <optional>

#include "battle/controller/GameController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "frame/storage/PlayerProfileStorage.h"
#include "frame/views/LoadSteps.h"
#include "frame/views/characters/Character.h"
#include "frame/views/characters/CharacterResource.h"
#include "songdata/maps/MapData.h"

namespace game {
namespace {

using Slot = std::optional<CharacterResourceBinder>;
using MakeBinder = CharacterResourceBinder (*)(CharacterResourcePtr);

void Show(const engine::Handle<Character>& c, bool shown) {
  if (Character* character = c.get()) character->gameObject().SetActive(shown);
}

// The selection slot agrees with the stored id before it is loaded: a slot left by a preview
// or an id written elsewhere would load a character that is not in use.
const CharacterResourceBinder& Reconciled(Slot& slot, CharacterResourceCollectionPtr collection,
                                          const std::string& storedId, MakeBinder make) {
  SelectedCharacterResource::Reconcile(slot, collection.get(), storedId, make);
  return *slot;
}

// Runs `binder` on `host` and puts what it loads in the place of `map`'s character in `side`
// (and in the side's list); the replaced character is destroyed. The slot's character is shown
// at the end, whichever it is.
engine::Routine Place(engine::Component& host, engine::Handle<MapData> map, MapData::CharacterHandle MapData::*side,
                      std::vector<MapData::CharacterHandle> MapData::*list, CharacterResourceBinder binder) {
  if (MapData* m = map.get()) Show(m->*side, false);
  auto loaded = std::make_shared<std::any>();
  engine::Routine load = binder.LoadInto(host, loaded);
  co_await std::move(load);
  MapData* m = map.get();
  const auto* ok = std::any_cast<LoadSucceeded>(loaded.get());
  engine::GameObject* object = ok ? ok->character.get() : nullptr;
  Character* newcomer = object ? object->GetComponent<Character>() : nullptr;
  if (object && !newcomer) {
    engine::Log().warn("character '{}' has no Character; the stage keeps its own", binder.resource->id);
    engine::Destroy(object);
  }
  if (!m) {
    if (newcomer) engine::Destroy(&newcomer->gameObject());
    co_return;
  }
  if (newcomer) {
    Character* old = (m->*side).get();
    if (old) MapData::SwapCharacter(*newcomer, *old, true);
    auto& members = m->*list;
    std::replace(members.begin(), members.end(), m->*side, MapData::CharacterHandle(newcomer));
    m->*side = newcomer;
    if (old) engine::Destroy(&old->gameObject());
    engine::Log().info("character '{}' takes the stage", binder.resource->id);
  }
  Show(m->*side, true);
}

// The song's own character of `side` (from its map set aside for a chosen stage) moves into the
// stage's place of that side; the stage's own one is destroyed. Nothing without either.
void MoveIn(MapData& map, MapData* songMap, MapData::CharacterHandle MapData::*side,
            std::vector<MapData::CharacterHandle> MapData::*list) {
  Character* own = songMap ? (songMap->*side).get() : nullptr;
  Character* old = (map.*side).get();
  if (!own || !old) return;
  MapData::SwapCharacter(*own, *old, true);
  auto& members = map.*list;
  std::replace(members.begin(), members.end(), map.*side, MapData::CharacterHandle(own));
  map.*side = own;
  songMap->*side = {};
  engine::Destroy(&old->gameObject());
}

}  // namespace

engine::Routine GameController::LoadPlayerCharacterRoutine(engine::Handle<MapData> songMap) {
  PlayerProfileStorage profile;
  MapData* map = mapData.get();
  if (!map) co_return;
  if (!profile.HasInUseCharacter() || !map->isAllowChangeCharacter) {
    MoveIn(*map, songMap.get(), &MapData::myPlayer, &MapData::myPlayers);
    co_return;
  }
  const auto& binder = Reconciled(SelectedCharacterResource::Hero, ResourceManager::Generated().HeroCollection(),
                                  profile.GetInUseCharacter(), &CharacterResourceBinder::ForHero);
  engine::Routine place = Place(*this, engine::Handle<MapData>(map), &MapData::myPlayer, &MapData::myPlayers, binder);
  co_await std::move(place);
}

engine::Routine GameController::LoadPartnerCharacterRoutine(engine::Handle<MapData> songMap) {
  PlayerProfileStorage profile;
  MapData* map = mapData.get();
  if (!map || !map->partnerPlayer) co_return;
  if (!profile.HasPartnerInUseCharacter() || !map->isAllowChangeCharacter) {
    MoveIn(*map, songMap.get(), &MapData::partnerPlayer, &MapData::partnerPlayers);
    co_return;
  }
  const auto& binder =
      Reconciled(SelectedCharacterResource::Partner, ResourceManager::Generated().PartnerCollection(),
                 profile.GetPartnerInUseCharacter(), &CharacterResourceBinder::ForPartner);
  engine::Routine place =
      Place(*this, engine::Handle<MapData>(map), &MapData::partnerPlayer, &MapData::partnerPlayers, binder);
  co_await std::move(place);
}

engine::Routine GameController::LoadOpponentCharacterRoutine(engine::Handle<MapData> songMap) {
  PlayerProfileStorage profile;
  MapData* map = mapData.get();
  if (!map) co_return;
  if (!profile.HasOpponentInUseCharacter() || !map->isAllowChangeCharacter) {
    MoveIn(*map, songMap.get(), &MapData::opPlayer, &MapData::opPlayers);
    co_return;
  }
  const auto& binder =
      Reconciled(SelectedCharacterResource::Opponent, ResourceManager::Generated().OpponentCollection(),
                 profile.GetOpponentInUseCharacter(), &CharacterResourceBinder::ForOpponent);
  // An opponent choice is for one song.
  profile.Delete("OP-InUseCharacter");
  engine::Routine place = Place(*this, engine::Handle<MapData>(map), &MapData::opPlayer, &MapData::opPlayers, binder);
  co_await std::move(place);
}

}  // namespace game
