// The health bar of the loaded map: its own bar swapped in, the halves tinted, and redrawn
// when the map replaces a character during play.
#include "battle/controller/GameController.h"
#include "battle/health/HealthBar.h"
#include "battle/health/HealthBarSwap.h"
#include "battle/hud/GameUI.h"
#include "battle/music/MusicController.h"
#include "engine/core/GameObject.h"
#include "songdata/maps/MapData.h"

namespace game {

void GameController::LoadCustomHealthBar(MapData& map) {
  HealthBar* builtIn = healthBar.get();
  engine::GameObject* custom = map.healthBarCustom.get();
  if (!builtIn || !custom) return;
  HealthBarSwapTargets targets;
  if (GameUI* hud = GetGameUI()) targets.listStartGame = &hud->listStartGame;
  targets.joinBeat = [this](engine::GameObject& icon) {
    if (MusicController* music = musicController.get()) music->Add(&icon);
  };
  if (HealthBar* copy = SwapInCustomHealthBar(*builtIn, *custom, targets)) healthBar = copy;
}

void GameController::LoadCustomCharacterHealthBar(Character* player, Character* opponent) {
  if (HealthBar* bar = healthBar.get()) TintHealthBarHalves(*bar, player, opponent);
}

void GameController::AddBeatObject(engine::GameObject& object) {
  if (MusicController* music = musicController.get()) music->Add(&object);
}

void GameController::RedrawHealthBar() {
  HealthBar* bar = healthBar.get();
  if (!bar) return;
  // The bar keeps its own copy of the two characters: give it the ones on stage now.
  if (const MapData* map = mapData.get()) {
    bar->map.myPlayer = map->myPlayer;
    bar->map.opPlayer = map->opPlayer;
  }
  bar->UpdateBar();
}

}  // namespace game
