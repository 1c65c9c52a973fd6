// ModeSongUI: the song cell of an action mode's list (the free-play screen in that mode): the
// free-play cell whose play button enters the mode's game scene in its game mode and sends
// the mode's play event + the song id. The action modes have no note direction, so the cell
// shows no direction choice. Each mode's cell sets its mode, event and name (for the log).
// Main thread only.
#pragma once

#include "frame/views/GameModes.h"
#include "menus/freeplay/SongUI.h"

namespace game {

class ModeSongUI : public freeplay::SongUI {
 public:
  ModeSongUI(GameMode mode, const char* playEvent, const char* listName)
      : mode_(mode), playEvent_(playEvent), listName_(listName) {}

  void SetInfo(const std::string& indexText, SongPtr s, int stars, int adsRemaining, bool liked, bool unlocked,
               int totalAds) override;
  /// The level state's mode becomes the cell's, then the song's entry into its game scene.
  void LoadGameScene() override;
  /// The difficulty and side chosen, the menu music off, LoadGameScene, the analytics event.
  void PlaySelectedSong() override;

 private:
  GameMode mode_;
  const char* playEvent_;
  const char* listName_;
};

}  // namespace game
