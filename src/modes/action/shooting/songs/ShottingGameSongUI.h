// ShottingGameSongUI: the song cell of the shooting list ("LevelSelectShottingGame"): the action
// modes' cell (ModeSongUI) whose play button enters "ShottingGame" in mode
// FreePlayShottingGame; its lock, ad count, favourite and best score are the mode's own (the
// best score under the mode's "shotting-" song keys). BuildShottingSongList
// makes the list: the free-play screen in the mode, with the gun picker's and the weapon
// picker's buttons beside the boost offers. Main thread only.
#pragma once

#include "frame/state/GameStatic.h"
#include "modes/action/songs/ModeSongUI.h"

namespace engine {
class Scene;
}

namespace game {

class ShottingGameSongUI : public ModeSongUI {
 public:
  static constexpr const char* kPlayEvent = "ShootingGameFreePlay:PlaySong:";
  static constexpr const char* kWatchAdsEvent = "ShottingGameFreePlay:WatchAds:";
  ShottingGameSongUI()
      : ModeSongUI({GameMode::FreePlayShottingGame, kPlayEvent, kWatchAdsEvent, "Shooting", GameStatic::PREFIX_SHOTTING_GAME.data(), false}) {}
};

/// Builds "LevelSelectShottingGame".
void BuildShottingSongList(engine::Scene& scene);

}  // namespace game
