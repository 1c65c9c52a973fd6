// GlimberSongUI: the song cell of the bouncing-ball list ("LevelSelectGlimber"): the free-play
// cell whose play button enters "GlimberGame" in mode GlimberFreePlay. The mode has no note
// direction, so the cell shows no direction choice. Its lock, ad count, favourite and best
// score are the mode's own (GlimberFreePlay). Main thread only.
#pragma once

#include "menus/freeplay/SongUI.h"

namespace engine {
class Scene;
}

namespace game {

class GlimberSongUI : public freeplay::SongUI {
 public:
  static constexpr const char* kPlayEvent = "GlimberFreePlay:PlaySong:";
  static constexpr const char* kWatchAdsEvent = "GlimberFreePlay:WatchAds:";

  freeplay::SongCellKeys Keys() const override;
  /// The free-play cell's fields with the lock data of GlimberFreePlay, without a direction.
  void SetInfo(const std::string& indexText, SongPtr s, int stars, int adsRemaining, bool liked, bool unlocked,
               int totalAds) override;
  /// The level state's mode becomes GlimberFreePlay, then the song's entry into "GlimberGame".
  void LoadGameScene() override;
  /// The difficulty and side chosen, the menu music off, LoadGameScene, the analytics event.
  void PlaySelectedSong() override;
};

/// Builds "LevelSelectGlimber": the free-play screen in mode GlimberFreePlay with these cells.
void BuildGlimberSongList(engine::Scene& scene);

}  // namespace game
