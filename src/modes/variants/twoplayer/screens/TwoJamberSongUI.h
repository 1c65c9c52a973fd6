// TwoJamberSongUI: a song cell of the two-player song list. Playing does not start the song:
// it takes the cell's difficulty into the level state and opens the song's detail panel
// (TwoJamberSongUIDetail), where the two people see both parts of that chart and choose who
// plays which; the panel's Play comes back to StartPlaySong. The panel is the only side
// choice, so the cell shows neither the side choice nor a note direction, and a song always
// starts unswapped (isSwapCharacter false). Its lock, ad count and favourite are the mode's
// own (TwoJamber), it shows no best score, and every watched unlock ad opens the panel.
// Main thread only.
#pragma once

#include "menus/freeplay/SongUI.h"

namespace game {

class TwoJamberSongUI : public freeplay::SongUI {
 public:
  static constexpr const char* kWatchAdsEvent = "TwoJamberFreePlay:WatchAds:";

  freeplay::SongCellKeys Keys() const override;
  /// A fetched pack's callback opens the panel, not a scene: the overlay goes afterwards.
  bool HideLoadingAfterStart() override { return true; }
  /// The free-play cell's fields with the lock data of TwoJamber, without the side choice,
  /// the note direction and the best score.
  void SetInfo(const std::string& indexText, SongPtr s, int stars, int adsRemaining, bool liked, bool unlocked,
               int totalAds) override;
  /// The cell's difficulty (when it has a chooser) into the level state, then the detail
  /// panel with this cell.
  void PlaySelectedSong() override;
  /// The panel's Play: the cell's difficulty (when it has a chooser), sides unswapped, music
  /// off, then the scene controller's song entry in TwoJamber (overlay, "confirmMenu", the
  /// level started, "GameTwoJamber" loaded) and the event "TwoJamberFreePlay:PlaySong:" + id.
  void StartPlaySong();
};

}  // namespace game
