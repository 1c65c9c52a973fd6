// TestCharacterController: a keyboard test of a stage character. Keys 0, 1 and 2 choose the
// long-sing, sing and miss modes; the arrow keys (left 0, down 1, up 2, right 3) make the
// character sing, miss or start a long note on that lane, and releasing one ends a long note
// in the long-sing mode. The first press gives the tester's object a beat ticker at 100 bpm
// (unless it has one) with the character listed, so the character keeps its idle on the beat
// between the tests. Main thread only.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

class Character;

class TestCharacterController final : public engine::Component {
 public:
  enum class Mode { LongSing, Sing, Miss };
  engine::Handle<Character> character;
  Mode mode = Mode::LongSing;

  void Start() override;
  void Update() override;
  /// What a press / release of `lane` does in the current mode.
  void Press(int lane);
  void Release(int lane);
};

}  // namespace game
