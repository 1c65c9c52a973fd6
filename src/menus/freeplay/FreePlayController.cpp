#include "menus/freeplay/FreePlayController.h"

#include <string>

#include "battle/skins/NoteSkinPickerScene.h"
#include "frame/scenes/SceneNames.h"
#include "frame/views/LevelController.h"
#include "menus/freeplay/ListSongController.h"

namespace game::freeplay {

void FreePlayController::Start() {
  SceneController::Start();
  if (LevelController* level = LevelController::ins.get()) {
    level->eventId.clear();
    level->SetGameMode(gameMode);
    if (level->listSong.empty()) level->UpdateListSong();
  }
  if (ListSongController* list = listSongController.get()) list->Begin();
  selectListSong(headerTabDefault);
  EndSceneLoading();
}

void FreePlayController::selectListSong(int tab) {
  if (tab == selectedListTab) return;
  selectedListTab = tab;
  ListSongController* list = listSongController.get();
  if (!list) return;
  switch (tab) {
    case ListSongController::ALL_SONGS:
    case ListSongController::FAVOURITE_SONGS:
    case ListSongController::YOUTUBE_SONGS:
    case ListSongController::NEWS_SONGS:
      list->loadListSong(tab, true);
      break;
    default:
      break;
  }
}

void FreePlayController::OnBackButtonClick() { LoadScene(std::string(scenes::SCENE_MODE_SELECT)); }

void FreePlayController::OnNotesButtonClick() { LoadScene(std::string(kNoteSkinPickerScene)); }

}  // namespace game::freeplay
