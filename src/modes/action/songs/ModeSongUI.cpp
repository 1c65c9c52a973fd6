#include "modes/action/songs/ModeSongUI.h"

#include <string>

#include "battle/skins/SelectGameNoteDirection.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "frame/audio/AudioManager2.h"
#include "frame/scenes/SceneController.h"
#include "frame/screens/SelectMode.h"
#include "frame/views/AnalyticsTrackers.h"
#include "frame/views/LevelController.h"

namespace game {

void ModeSongUI::SetInfo(const std::string& indexText, SongPtr s, int stars, int adsRemaining, bool liked, bool unlocked,
                         int totalAds) {
  freeplay::SongUI::SetInfo(indexText, std::move(s), stars, adsRemaining, liked, unlocked, totalAds);
  if (SelectGameNoteDirection* direction = selectGameNoteDirection.get()) direction->gameObject().SetActive(false);
}

void ModeSongUI::LoadGameScene() {
  SceneController* scene = SceneController::ins.get();
  LevelController* level = LevelController::ins.get();
  if (!scene || !level || !song) return;
  level->SetGameMode(mode_);
  scene->EnterGame(song, mode_, level->gameDifficultMode, false, true);
}

void ModeSongUI::PlaySelectedSong() {
  SceneController* scene = SceneController::ins.get();
  LevelController* level = LevelController::ins.get();
  if (!scene || !level || !song) {
    engine::Log().error("{} list: cannot start '{}' ({})", listName_, songID,
                        !scene ? "no scene controller" : "no level state");
    return;
  }
  if (scene->isChangingScene) return;
  if (const SelectMode* difficulty = selectMode.get()) level->gameDifficultMode = difficulty->currentDifficultMode;
  level->isSwapCharacter = isSwapCharacterChosen();
  playMode_ = mode_;
  if (AudioManager2* audio = AudioManager2::Instance()) audio->StopBGM();
  LoadGameScene();
  SendDesignEvent(playEvent_ + songID);
}

}  // namespace game
