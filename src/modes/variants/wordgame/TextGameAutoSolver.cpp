/*
 * Plays the word game by injecting touches. Each Update either lifts the finger pressed before or,
 * once the wait is over, presses the button that NextButton finds.
 */
#include "modes/variants/wordgame/TextGameAutoSolver.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "modes/variants/wordgame/TextGameController.h"

namespace game {

engine::ui::Text* TextGameAutoSolver::NextButton() const {
  TextGameController* c = game.get();
  if (!c || !c->playing() || c->letterIndex >= static_cast<int>(c->word.size())) return nullptr;
  const std::string expected(1, c->word[static_cast<std::size_t>(c->letterIndex)]);
  // When a letter occurs twice, the first visible button with it will do; buttons already used are
  // hidden and so passed over.
  for (const auto& h : c->textList)
    if (engine::ui::Text* label = h.get(); label && label->gameObject().activeInHierarchy() && label->text() == expected)
      return label;
  return nullptr;
}

void TextGameAutoSolver::Update() {
  if (!engine::HasInput()) return;
  // The release comes in the update after the press, and nothing else happens in that update.
  if (down_) {
    engine::Input().Inject(engine::InputAction::TouchUp(finger));
    down_ = false;
    return;
  }
  engine::ui::Text* next = NextButton();
  if (!next) {
    // Starting again from zero gives the next round a full wait before its first tap.
    waited_ = 0;
    return;
  }
  waited_ += engine::GameTime().deltaTime;
  if (waited_ < secondsPerTap) return;
  const engine::Rect& r = engine::ui::RectOf(next->gameObject()).screenRect();
  if (r.width <= 0 || r.height <= 0) return;  // not laid out yet
  waited_ = 0;
  engine::Input().Inject(engine::InputAction::TouchDown(finger, {r.x + r.width / 2, r.y + r.height / 2}));
  down_ = true;
}

}  // namespace game
