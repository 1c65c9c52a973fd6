// ShottingGameSongUI: the song cell of the shooting list ("LevelSelectShottingGame"): the
// free-play cell whose play button enters "ShottingGame" in mode FreePlayShottingGame (its
// unlock rules are the free-play cell's). The mode has no note direction, so the cell shows
// no direction choice. BuildShottingSongList makes the list: the free-play screen in the
// mode, with the gun picker's and the weapon picker's buttons beside the boost offers.
// Main thread only.
#pragma once

#include "menus/freeplay/SongUI.h"

namespace engine {
class Scene;
}

namespace game {

class ShottingGameSongUI : public freeplay::SongUI {
 public:
  static constexpr const char* kPlayEvent = "ShootingGameFreePlay:PlaySong:";

  void SetInfo(const std::string& indexText, SongPtr s, int stars, int adsRemaining, bool liked, bool unlocked,
               int totalAds) override;
  /// The level state's mode becomes FreePlayShottingGame, then the song's entry into "ShottingGame".
  void LoadGameScene() override;
  /// The difficulty chosen, the menu music off, LoadGameScene, the analytics event.
  void PlaySelectedSong() override;
};

/// Builds "LevelSelectShottingGame".
void BuildShottingSongList(engine::Scene& scene);

}  // namespace game
