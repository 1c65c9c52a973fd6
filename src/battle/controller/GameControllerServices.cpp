// What the notes and the music controller ask of the game controller (NoteHost, MusicOwner).
// The line tests are in GameControllerLines.cpp; score and health in GameControllerScore.cpp.
// The hit feedback is in GameControllerEffects.cpp. The camera and lose-flow services do nothing until those capabilities arrive.
#include "battle/controller/GameController.h"
#include "battle/health/HealthBar.h"
#include "battle/music/MusicController.h"
#include "battle/notes/BoxBase.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "frame/views/LevelController.h"
#include "songdata/maps/MapData.h"

namespace game {

int GameController::gameDifficultMode() const {
  const LevelController* level = LevelController::ins.get();
  return static_cast<int>(level ? level->gameDifficultMode : DifficultMode::normal);
}

void GameController::TruePressButton(bool isOpponent) {
  const MusicController* mc = musicController.get();
  if (MusicPlayer* player = mc ? mc->musicPlayer.get() : nullptr) player->SetVolume(true, 1);
  if (!isOpponent) HapticMedium();
  focusTimer = 0;
}

void GameController::OnTouchedBox(BoxBase& note) { onTouchBox.Invoke(&note); }

std::vector<Character*> GameController::GetMyPlayer(std::string_view noteTag) {
  const MapData* map = mapData.get();
  return map ? map->GetMyPlayer(noteTag) : std::vector<Character*>{};
}

std::vector<Character*> GameController::GetOpPlayer(std::string_view noteTag) {
  const MapData* map = mapData.get();
  return map ? map->GetOpPlayer(noteTag) : std::vector<Character*>{};
}

int GameController::minHPRemainWhenEnemyDamage() const {
  const MapData* map = mapData.get();
  return map ? map->minHPRemainWhenEnemyDamage : 0;
}

void GameController::HealthBarDecrease(float amount, float floor) {
  if (HealthBar* bar = GetHealthBar()) bar->Decrease(amount, floor);
}

const MapData* GameController::GetMapData() const { return mapData.get(); }

MapClips GameController::GetMapClips() const {
  const MapData* map = mapData.get();
  if (!map) return {};
  MapClips clips;
  clips.isYoutubeVideoOnly = map->isYoutubeVideoOnly;
  if (map->musicInst.empty() || !engine::AudioSystem::Exists()) return clips;
  // Named only: the music player decodes them on a worker while the loading screen shows.
  clips.musicInstName = map->musicInst;
  clips.musicVoiceName = map->musicVoice;
  return clips;
}

}  // namespace game
