/*
 * Adapts the shared free-play song cell and screen to the bouncing-ball mode. BuildGlimberSongList
 * passes the common scene builder a factory that puts a GlimberSongUI on each cell; the cell then
 * supplies its mode's keys and starts its song through PlaySelectedSong, which prepares the level
 * state before LoadGameScene enters the game.
 */
#include "modes/action/ball/songs/GlimberSongUI.h"

#include "battle/skins/SelectGameNoteDirection.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "frame/audio/AudioManager2.h"
#include "frame/scenes/SceneController.h"
#include "frame/screens/SelectMode.h"
#include "frame/views/AnalyticsTrackers.h"
#include "frame/views/LevelController.h"
#include "menus/freeplay/FreePlayController.h"
#include "menus/freeplay/SongCells.h"

namespace game {

freeplay::SongCellKeys GlimberSongUI::Keys() const {
  freeplay::SongCellKeys keys;
  // Unlock, favorite and best score all use this one mode, which keeps them apart from the same
  // song's records in other modes.
  keys.unlock = freeplay::SongKey::Mode(GameMode::GlimberFreePlay);
  keys.favorite = GameMode::GlimberFreePlay;
  keys.bestScoreMode = GameMode::GlimberFreePlay;
  keys.watchAdsEvent = kWatchAdsEvent;
  return keys;
}

// The unnamed parameters are ignored: this cell shows the index, song, stars and like state, and
// hides the note direction selector.
void GlimberSongUI::SetInfo(const std::string& indexText, SongPtr s, int stars, int, bool liked, bool, int) {
  SetInfoForKeys(indexText, std::move(s), stars, liked);
  if (SelectGameNoteDirection* direction = selectGameNoteDirection.get()) direction->gameObject().SetActive(false);
}

void GlimberSongUI::LoadGameScene() {
  SceneController* scene = SceneController::ins.get();
  LevelController* level = LevelController::ins.get();
  if (!scene || !level || !song) return;
  level->SetGameMode(GameMode::GlimberFreePlay);
  scene->EnterGame(song, GameMode::GlimberFreePlay, level->gameDifficultMode, false, true);
}

void GlimberSongUI::PlaySelectedSong() {
  SceneController* scene = SceneController::ins.get();
  LevelController* level = LevelController::ins.get();
  if (!scene || !level || !song) {
    engine::Log().error("Ball list: cannot start '{}' ({})", songID, !scene ? "no scene controller" : "no level state");
    return;
  }
  // A second press during a scene change does nothing, so the song is not started or reported
  // twice.
  if (scene->isChangingScene) return;
  // Stored before LoadGameScene, which reads the difficulty back from the level state. Without a
  // selector the level's current difficulty stays.
  if (const SelectMode* difficulty = selectMode.get()) level->gameDifficultMode = difficulty->currentDifficultMode;
  level->isSwapCharacter = isSwapCharacterChosen();
  playMode_ = GameMode::GlimberFreePlay;
  if (AudioManager2* audio = AudioManager2::Instance()) audio->StopBGM();
  LoadGameScene();
  SendDesignEvent(kPlayEvent + songID);
}

void BuildGlimberSongList(engine::Scene& scene) {
  freeplay::FreePlayScreenSetup setup;
  setup.mode = GameMode::GlimberFreePlay;
  setup.title = "Bounce";
  setup.songCell = [](engine::GameObject& content, const screens::ScreenArt& art) -> freeplay::SongUI& {
    // The cell's layout comes from MakeSongCell; the inner function only decides which component
    // class goes on the slot.
    return freeplay::MakeSongCell(content, art,
                                  [](engine::GameObject& slot) -> freeplay::SongUI& { return slot.AddComponent<GlimberSongUI>(); });
  };
  freeplay::BuildFreePlayScene(scene, setup);
}

}  // namespace game
