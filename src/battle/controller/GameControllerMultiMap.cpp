// The battle as seen by the stage-switching loader of a song made of several maps.
#include "battle/controller/GameController.h"
#include "battle/music/MusicController.h"
#include "songdata/maps/MapData.h"

namespace game {

double GameController::MultiMapSongTime() const {
  const MusicController* music = musicController.get();
  return music ? music->GetCurrentTimePlay() : 0.0;
}

MapData* GameController::MultiMapData() { return mapData.get(); }

engine::GameObject* GameController::MultiMapBackground() { return background.get(); }

void GameController::MultiMapRemoveTick(MapData& map) { RemoveTick(map); }

void GameController::MultiMapAddTick(MapData& map) { AddTick(map); }

}  // namespace game
