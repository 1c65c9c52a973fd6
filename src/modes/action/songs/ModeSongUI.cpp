/*
 * Runs an action mode's song cell from the one Setup given at construction, whose mode keys the
 * lock, favourite and best score and also goes to the game scene. PlaySelectedSong stores the
 * player's choices in the shared LevelController and then calls LoadGameScene, which reads the
 * difficulty back from there, so the choices must be written before the load.
 */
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

freeplay::SongCellKeys ModeSongUI::Keys() const {
  freeplay::SongCellKeys keys;
  keys.unlock = freeplay::SongKey::Mode(setup_.mode);
  keys.favorite = setup_.mode;
  keys.bestScoreMode = setup_.mode;
  keys.bestScorePrefix = setup_.bestScorePrefix;
  keys.testModeCountsAtOnce = setup_.testModeCountsAtOnce;
  keys.watchAdsEvent = setup_.watchAdsEvent;
  return keys;
}

void ModeSongUI::SetInfo(const std::string& indexText, SongPtr s, int stars, int /*adsRemaining*/, bool liked,
                         bool /*unlocked*/, int /*totalAds*/) {
  // The lock is worked out again from the cell's own keys, whatever the list passed.
  SetInfoForKeys(indexText, std::move(s), stars, liked);
  // Comes after the shared fill, so the choice ends up hidden whatever that call did with it.
  if (SelectGameNoteDirection* direction = selectGameNoteDirection.get()) direction->gameObject().SetActive(false);
}

void ModeSongUI::LoadGameScene() {
  SceneController* scene = SceneController::ins.get();
  LevelController* level = LevelController::ins.get();
  // Checked again here because this method is public and can be called without PlaySelectedSong;
  // it then gives up without a log line.
  if (!scene || !level || !song) return;
  level->SetGameMode(setup_.mode);
  scene->EnterGame(song, setup_.mode, level->gameDifficultMode, false, true);
}

void ModeSongUI::PlaySelectedSong() {
  SceneController* scene = SceneController::ins.get();
  LevelController* level = LevelController::ins.get();
  if (!scene || !level || !song) {
    engine::Log().error("{} list: cannot start '{}' ({})", setup_.listName, songID,
                        !scene ? "no scene controller" : "no level state");
    return;
  }
  // A tap during a scene change is dropped before the level state, the music or the analytics are
  // touched.
  if (scene->isChangingScene) return;
  // Without a difficulty selector the level keeps the difficulty it already had.
  if (const SelectMode* difficulty = selectMode.get()) level->gameDifficultMode = difficulty->currentDifficultMode;
  level->isSwapCharacter = isSwapCharacterChosen();
  playMode_ = setup_.mode;
  if (AudioManager2* audio = AudioManager2::Instance()) audio->StopBGM();
  LoadGameScene();
  SendDesignEvent(setup_.playEvent + songID);
}

}  // namespace game
