// ShottingGameSongUI: the song cell of the shooting list ("LevelSelectShottingGame"): the action
// modes' cell (ModeSongUI) whose play button enters "ShottingGame" in mode
// FreePlayShottingGame (its unlock rules are the free-play cell's). BuildShottingSongList
// makes the list: the free-play screen in the mode, with the gun picker's and the weapon
// picker's buttons beside the boost offers. Main thread only.
#pragma once

#include "modes/action/songs/ModeSongUI.h"

namespace engine {
class Scene;
}

namespace game {

class ShottingGameSongUI : public ModeSongUI {
 public:
  static constexpr const char* kPlayEvent = "ShootingGameFreePlay:PlaySong:";
  ShottingGameSongUI() : ModeSongUI(GameMode::FreePlayShottingGame, kPlayEvent, "Shooting") {}
};

/// Builds "LevelSelectShottingGame".
void BuildShottingSongList(engine::Scene& scene);

}  // namespace game
