/*
 * Sets the level state's mode on entry and quits the event mode before the mode select loads;
 * without a LevelController only those steps are skipped, and the overlay still ends and the scene
 * still changes.
 */
#include "modes/action/chartest/SelectCharacterController.h"

#include <string>

#include "frame/scenes/SceneNames.h"
#include "frame/views/GameModes.h"
#include "frame/views/LevelController.h"

namespace game {

void SelectCharacterController::Start() {
  SceneController::Start();
  if (LevelController* level = LevelController::ins.get()) level->SetGameMode(GameMode::CharacterTest);
  EndSceneLoading();
}

void SelectCharacterController::OnBackButtonClick() {
  if (LevelController* level = LevelController::ins.get()) level->QuitEventMode();
  LoadScene(std::string(scenes::SCENE_MODE_SELECT));
}

}  // namespace game
