// WeekBeatTick: the week panel's beat ticker. While the menu music plays it counts beats on the
// music's own position, so the week item's character bops with the instrumental (a jump back,
// a loop or a new clip, starts the count again); with no music playing it counts on game time
// as any BPMTick does. `bpm` is the shown week's tempo, set by the panel. Main thread only.
#pragma once

#include "frame/views/BPMTick.h"

namespace game {

class WeekBeatTick final : public BPMTick {
 public:
  /// Starts counting again from beat 0 (a new week's music).
  void Restart();
  void Update() override;

 private:
  double lastMusicTime_ = -1;
};

}  // namespace game
