// GlimberSongUI: the song cell of the bouncing-ball list ("LevelSelectGlimber"): the action
// modes' cell (ModeSongUI) whose play button enters "GlimberGame" in mode GlimberFreePlay; its
// lock, ad count, favourite and best score are the mode's own. Main thread only.
#pragma once

#include "modes/action/songs/ModeSongUI.h"

namespace engine {
class Scene;
}

namespace game {

class GlimberSongUI : public ModeSongUI {
 public:
  static constexpr const char* kPlayEvent = "GlimberFreePlay:PlaySong:";
  static constexpr const char* kWatchAdsEvent = "GlimberFreePlay:WatchAds:";
  GlimberSongUI() : ModeSongUI({GameMode::GlimberFreePlay, kPlayEvent, kWatchAdsEvent, "Ball"}) {}
};

/// Builds "LevelSelectGlimber": the free-play screen in mode GlimberFreePlay with these cells.
void BuildGlimberSongList(engine::Scene& scene);

}  // namespace game
