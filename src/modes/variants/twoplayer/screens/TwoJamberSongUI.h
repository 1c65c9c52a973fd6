// TwoJamberSongUI: a song cell of the two-player song list. Playing does not start the song:
// it opens the song's detail panel (TwoJamberSongUIDetail), where the two people see both parts
// and choose who plays which; the panel's Play comes back to StartPlaySong. The panel is the
// only side choice, so a song always starts unswapped (isSwapCharacter false). Main thread only.
#pragma once

#include "menus/freeplay/SongUI.h"

namespace game {

class TwoJamberSongUI : public freeplay::SongUI {
 public:
  /// A fetched pack's callback opens the panel, not a scene: the overlay goes afterwards.
  bool HideLoadingAfterStart() override { return true; }
  /// Opens the detail panel with this cell.
  void PlaySelectedSong() override;
  /// The panel's Play: the cell's difficulty (when it has a chooser), sides unswapped, music
  /// off, then the scene controller's song entry in TwoJamber (overlay, "confirmMenu", the
  /// level started, "GameTwoJamber" loaded) and the event "TwoJamberFreePlay:PlaySong:" + id.
  void StartPlaySong();
};

}  // namespace game
