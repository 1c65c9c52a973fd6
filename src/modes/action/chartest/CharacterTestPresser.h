// CharacterTestPresser: what the character test's touch handling asks of its controller. Both
// versions of the mode judge a press themselves (no press line, their own pause and jump
// rules), so CharacterTestTouch hands every taken note to the controller's PressNote.
// Main thread only.
#pragma once

namespace game {

class BoxBase;

class CharacterTestPresser {
 public:
  virtual ~CharacterTestPresser() = default;
  /// A player note taken by a press on `pressedLane` (-1: no lane under the press).
  virtual void PressNote(BoxBase& note, int pressedLane) = 0;
};

}  // namespace game
