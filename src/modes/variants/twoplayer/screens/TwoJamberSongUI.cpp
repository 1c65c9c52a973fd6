/*
 * Opens the shared panel when a two-player cell is played, and enters the game only when that
 * panel calls back. Both steps copy the cell's difficulty into the level state: first so that the
 * panel counts the right chart, then again for the game itself.
 */
#include "modes/variants/twoplayer/screens/TwoJamberSongUI.h"

#include "battle/skins/SelectGameNoteDirection.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "frame/audio/AudioManager2.h"
#include "frame/scenes/SceneController.h"
#include "frame/screens/SelectMode.h"
#include "frame/views/characters/Pickers.h"
#include "frame/views/AnalyticsTrackers.h"
#include "frame/views/LevelController.h"
#include "modes/variants/twoplayer/screens/TwoJamberSongUIDetail.h"

namespace game {

freeplay::SongCellKeys TwoJamberSongUI::Keys() const {
  freeplay::SongCellKeys keys;
  keys.unlock = freeplay::SongKey::Mode(GameMode::TwoJamber);
  keys.favorite = GameMode::TwoJamber;
  keys.showBestScore = false;
  keys.watchAdsEvent = kWatchAdsEvent;
  return keys;
}

// The ad counts and the unlocked flag passed in are ignored; only the index, song, stars and liked
// state go on to SetInfoForKeys.
void TwoJamberSongUI::SetInfo(const std::string& indexText, SongPtr s, int stars, int, bool liked, bool, int) {
  SetInfoForKeys(indexText, std::move(s), stars, liked);
  if (SelectGameNoteDirection* direction = selectGameNoteDirection.get()) direction->gameObject().SetActive(false);
  if (SwapCharacterSelect* side = swapCharacterSelect.get()) side->gameObject().SetActive(false);
}

void TwoJamberSongUI::PlaySelectedSong() {
  TwoJamberSongUIDetail* panel = TwoJamberSongUIDetail::ins.get();
  if (!panel) {
    engine::Log().error("Two players: no song panel on this screen; '{}' cannot open", songID);
    return;
  }
  // This has to come before Show, which counts the notes of the level state's difficulty. Without
  // a chooser the level state keeps the difficulty it had.
  if (LevelController* level = LevelController::ins.get())
    if (const SelectMode* difficulty = selectMode.get()) level->gameDifficultMode = difficulty->currentDifficultMode;
  panel->Show(*this);
}

void TwoJamberSongUI::StartPlaySong() {
  SceneController* scene = SceneController::ins.get();
  LevelController* level = LevelController::ins.get();
  // All three are checked before any state changes, so a failed start leaves mode, music and
  // difficulty as they were.
  if (!scene || !level || !song) {
    engine::Log().error("Two players: cannot start '{}' ({})", songID,
                        !song ? "no song" : !scene ? "no scene controller" : "no level state");
    return;
  }
  if (scene->isChangingScene) return;  // one entry at a time
  if (const SelectMode* difficulty = selectMode.get()) level->gameDifficultMode = difficulty->currentDifficultMode;
  level->isSwapCharacter = false;
  level->SetGameMode(GameMode::TwoJamber);  // the entry loads the mode's game scene
  if (AudioManager2* audio = AudioManager2::Instance()) audio->StopBGM();
  scene->EnterGame(song, GameMode::TwoJamber, level->gameDifficultMode, false, true);
  SendDesignEvent("TwoJamberFreePlay:PlaySong:" + songID);
}

}  // namespace game
