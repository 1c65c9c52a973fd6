// TextGameAutoSolver: the word game's player in autoplay runs. While a round runs it taps the
// button of the expected letter, one letter every `secondsPerTap` (game time), through injected
// touches at the button's place on screen, so the taps take the same way as the mouse's: the
// button's tap component, the battle's touch blocking, the controller. Main thread only.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine::ui {
class Text;
}

namespace game {

class TextGameController;

class TextGameAutoSolver final : public engine::Component {
 public:
  engine::Handle<TextGameController> game;
  float secondsPerTap = 0.35f;
  /// The finger of the injected touches (clear of the mouse, 0, and the lane keys).
  int finger = 11;

  /// The label of a shown button with the expected letter; null when the round is over.
  engine::ui::Text* NextButton() const;

  void Update() override;

 private:
  float waited_ = 0;
  bool down_ = false;
};

}  // namespace game
