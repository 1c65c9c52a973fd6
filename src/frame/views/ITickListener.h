// ITickListener: a component that wants the song's beat. BPMTick calls Tick on each beat with
// the current bpm. Main thread only.
#pragma once

namespace game {

class ITickListener {
 public:
  virtual ~ITickListener() = default;
  virtual void Tick(int bpm) = 0;
};

}  // namespace game
