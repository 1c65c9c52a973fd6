#include "modes/action/shooting/songs/ShottingGameSongUI.h"

#include "battle/skins/SelectGameNoteDirection.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "frame/audio/AudioManager2.h"
#include "frame/scenes/SceneController.h"
#include "frame/screens/SelectMode.h"
#include "frame/views/AnalyticsTrackers.h"
#include "frame/views/LevelController.h"
#include "menus/freeplay/FreePlayController.h"
#include "menus/freeplay/SongCells.h"
#include "modes/action/shooting/guns/PickerPanels.h"

namespace game {

void ShottingGameSongUI::SetInfo(const std::string& indexText, SongPtr s, int stars, int adsRemaining, bool liked,
                                 bool unlocked, int totalAds) {
  freeplay::SongUI::SetInfo(indexText, std::move(s), stars, adsRemaining, liked, unlocked, totalAds);
  if (SelectGameNoteDirection* direction = selectGameNoteDirection.get()) direction->gameObject().SetActive(false);
}

void ShottingGameSongUI::LoadGameScene() {
  SceneController* scene = SceneController::ins.get();
  LevelController* level = LevelController::ins.get();
  if (!scene || !level || !song) return;
  level->SetGameMode(GameMode::FreePlayShottingGame);
  scene->EnterGame(song, GameMode::FreePlayShottingGame, level->gameDifficultMode, false, true);
}

void ShottingGameSongUI::PlaySelectedSong() {
  SceneController* scene = SceneController::ins.get();
  LevelController* level = LevelController::ins.get();
  if (!scene || !level || !song) {
    engine::Log().error("Shooting list: cannot start '{}' ({})", songID, !scene ? "no scene controller" : "no level state");
    return;
  }
  if (scene->isChangingScene) return;
  if (const SelectMode* difficulty = selectMode.get()) level->gameDifficultMode = difficulty->currentDifficultMode;
  level->isSwapCharacter = isSwapCharacterChosen();
  playMode_ = GameMode::FreePlayShottingGame;
  if (AudioManager2* audio = AudioManager2::Instance()) audio->StopBGM();
  LoadGameScene();
  SendDesignEvent(kPlayEvent + songID);
}

void BuildShottingSongList(engine::Scene& scene) {
  freeplay::FreePlayScreenSetup setup;
  setup.mode = GameMode::FreePlayShottingGame;
  setup.title = "Shooting";
  setup.songCell = [](engine::GameObject& content, const screens::ScreenArt& art) -> freeplay::SongUI& {
    return freeplay::MakeSongCell(content, art,
                                  [](engine::GameObject& slot) -> freeplay::SongUI& { return slot.AddComponent<ShottingGameSongUI>(); });
  };
  freeplay::BuildFreePlayScene(scene, setup);
  AddPickerButtons(scene);
}

}  // namespace game
