// ModeSongUI: the song cell of an action mode's list (the free-play screen in that mode): the
// free-play cell whose play button enters the mode's game scene in its game mode and sends
// the mode's play event + the song id. The action modes have no note direction, so the cell
// shows no direction choice. Its lock, ad count, favourite and best score are kept under the
// cell's mode. Each mode's cell sets its mode, events, best-score key prefix and name (for the
// log). Main thread only.
#pragma once

#include "frame/views/GameModes.h"
#include "menus/freeplay/SongUI.h"

namespace game {

class ModeSongUI : public freeplay::SongUI {
 public:
  struct Setup {
    GameMode mode;
    const char* playEvent;     // + song id, when a song starts
    const char* watchAdsEvent; // + song id, when an ad was watched for it
    const char* listName;      // for the log
    const char* bestScorePrefix = "";
    bool testModeCountsAtOnce = true;
  };
  explicit ModeSongUI(const Setup& setup) : setup_(setup) {}

  freeplay::SongCellKeys Keys() const override;
  /// The free-play cell's fields with the lock of the cell's own mode, without a direction.
  void SetInfo(const std::string& indexText, SongPtr s, int stars, int adsRemaining, bool liked, bool unlocked,
               int totalAds) override;
  /// The level state's mode becomes the cell's, then the song's entry into its game scene.
  void LoadGameScene() override;
  /// The difficulty and side chosen, the menu music off, LoadGameScene, the analytics event.
  void PlaySelectedSong() override;

 private:
  Setup setup_;
};

}  // namespace game
