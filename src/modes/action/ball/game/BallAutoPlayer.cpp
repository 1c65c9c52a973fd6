/*
 * Turns the ball's target platform into at most one injected mouse event per frame: a press, then
 * moves, then a release when play stops. pressed_ carries the button's state between frames, so
 * that press and release come in pairs.
 */
#include "modes/action/ball/game/BallAutoPlayer.h"

#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "modes/action/ball/game/GlimberGameController.h"
#include "modes/action/ball/world/Player.h"
#include "modes/action/ball/world/SteeringRow.h"

namespace game {

void BallAutoPlayer::Update() {
  Player* p = player.get();
  const Glimber::GlimberGameController* c = controller.get();
  engine::InputSystem* input = engine::InputSystem::Current();
  const engine::Camera* camera = p ? p->mainCamera.get() : nullptr;
  if (!p || !c || !input || !camera) return;
  const bool playing = c->gameState == GameController::GameState::PLAYING && p->isMoving;
  // A window 1000 pixels high with the fraction 0.8 puts the row at y = 800.
  const float row = static_cast<float>(camera->outputHeight()) * rowFraction;
  const engine::Vec2 middle{camera->outputWidth() / 2.f, row};
  if (!playing) {
    if (pressed_) input->Inject(engine::InputAction::MouseUp());
    pressed_ = false;
    return;
  }
  if (!pressed_) {
    input->Inject(engine::InputAction::MouseDown(middle));
    pressed_ = true;
    // The drag starts at the middle column; the first move waits for a later frame.
    return;
  }
  const engine::GameObject* target = p->targetPlatform.get();
  if (!target) return;
  const float x = target->transform().position().x;
  input->Inject(engine::InputAction::MouseMove({SteeringScreenX(*p, x, row), row}));
}

}  // namespace game
