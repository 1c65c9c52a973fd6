// CharacterTestSimulatorMusicControllerV2: the song clock of the second character test. The
// song's own audio plays (the battle's MusicController does everything else); when it has
// loaded, a window of "TIMECTS" seconds (45) is chosen at random and the song is played from
// its start to its end only (the song copy's startTime and endTime, which the base's end test
// reads):
//   start  uniform in [0, max(0, length - window)], moved on to the first chart note after it
//          on the chart's opponent side (the player's notes once the sides are swapped)
//   end    start + window, moved on to the next chart note of either side, and never past
//          the audio's length
// The controller then jumps there (SkipTime) and starts. Audio of length 0 cannot hold a
// window: the load-failure path. The catalogue's own song record is not touched, so the
// window never follows the song into another mode.
// Main thread only.
#pragma once

#include <optional>
#include <vector>

#include "battle/music/MusicController.h"

namespace engine {
class Random;
}

namespace game {

class CharacterTestSimulatorMusicControllerV2 : public MusicController {
 public:
  struct Window {
    double start = 0;
    double end = 0;
  };

  /// The window of `seconds` in audio of `length` over `notes` (see the top), with the start
  /// drawn from `random`; none for a length that is 0 or not a number.
  static std::optional<Window> ChooseWindow(double length, double seconds, const std::vector<BoxBaseData>& notes,
                                            engine::Random& random);

  /// The window chosen and written into the song copy, then the jump and the start.
  void OnSongAudioLoaded() override;
};

}  // namespace game
