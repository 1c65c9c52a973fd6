// The battle as seen by the stage-switching loader of a song made of several maps.
#include "battle/controller/GameController.h"
#include "battle/music/MusicController.h"
#include "engine/core/GameObject.h"
#include "frame/views/characters/Character.h"
#include "songdata/maps/MapData.h"

namespace game {

double GameController::MultiMapSongTime() const {
  const MusicController* music = musicController.get();
  return music ? music->GetCurrentTimePlay() : 0.0;
}

MapData* GameController::MultiMapData() { return mapData.get(); }

engine::GameObject* GameController::MultiMapBackground() { return background.get(); }

void GameController::MultiMapRemoveTick(MapData& map) {
  MusicController* music = musicController.get();
  if (!music) return;
  auto remove = [music](const engine::Handle<Character>& c) {
    if (Character* character = c.get()) music->Remove(&character->gameObject());
  };
  remove(map.myPlayer);
  remove(map.opPlayer);
  for (const auto& c : map.myPlayers) remove(c);
  for (const auto& c : map.opPlayers) remove(c);
  music->Remove(&map.gameObject());
  for (const auto& o : map.listTick)
    if (engine::GameObject* object = o.get()) music->Remove(object);
}

void GameController::MultiMapAddTick(MapData& map) { AddTick(map); }

}  // namespace game
