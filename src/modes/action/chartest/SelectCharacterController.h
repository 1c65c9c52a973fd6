// SelectCharacterController: the scene controller of the character-test menu ("CharacterSelect",
// the list of tested characters, each with its songs in CharacterTestSongUI cells). Starting
// the scene puts the level state in mode CharacterTest and ends the loading overlay; the list
// of characters fills itself from there. Back leaves the event mode and returns to the mode
// select. Main thread only.
#pragma once

#include "frame/scenes/SceneController.h"

namespace game {

class SelectCharacterController : public SceneController {
 public:
  /// The base start, the level state's mode CharacterTest, the overlay ended.
  void Start() override;
  /// LevelController::QuitEventMode, then "ModeSelect2".
  void OnBackButtonClick();
};

}  // namespace game
