// ISingingCharacter: what the battle asks of anything that sings the chart's notes. `lane` is
// the note id of the chart entry (0..7). Main thread only.
#pragma once

namespace game {

class ISingingCharacter {
 public:
  virtual ~ISingingCharacter() = default;
  virtual void Sing(int lane) = 0;
  virtual void SingLongStart(int lane) = 0;
  virtual void SingLongEnd(int lane) = 0;
  virtual void MissNote(int lane) = 0;
};

}  // namespace game
