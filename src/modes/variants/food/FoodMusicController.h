// FoodMusicController: the music controller of the food table. When a plate's song has
// loaded it plays one window of it (PickSongWindow): a random start in the song, moved to a
// change of turn, and an end "TIMEFOODS" seconds later, moved the same way and never past
// the clip. A clip of length 0 or below cannot be played and takes the battle's load-failure
// path. Main thread only.
#pragma once

#include "battle/music/MusicController.h"

namespace game {

class FoodMusicController : public MusicController {
 public:
  /// The song's start and end times are the window's, then the battle's start step.
  void OnSongAudioLoaded() override;
};

}  // namespace game
