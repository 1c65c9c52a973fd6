/*
 * Moves a target object by joystick or arrow keys inside a rectangle spanned by two boundary
 * objects. Update reads both axes, has Direction normalise them, and clamps the new position; z is
 * left alone.
 */
#include "modes/action/ball/world/PlayerMoveController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"

namespace game {

namespace {

float Sign(float x) { return x > 0 ? 1.f : -1.f; }

float Axis(SDL_Keycode low, SDL_Keycode high) {
  const engine::InputSystem* input = engine::InputSystem::Current();
  if (!input) return 0;
  // Opposite keys held together cancel to 0.
  return (input->GetKey(high) ? 1.f : 0.f) - (input->GetKey(low) ? 1.f : 0.f);
}

// Bounds may be given either way round.
float Within(float v, float a, float b) { return std::clamp(v, std::min(a, b), std::max(a, b)); }

}  // namespace

float KeyboardJoystick::Horizontal() const { return Axis(SDLK_LEFT, SDLK_RIGHT); }
float KeyboardJoystick::Vertical() const { return Axis(SDLK_DOWN, SDLK_UP); }

// Scales the input so its larger axis becomes 1 or -1: (0.5, -0.25) gives (1, -0.5), so a slight
// tilt moves as fast as a full one. The early return for zero input keeps both divisions below
// from dividing by zero.
engine::Vec3 PlayerMoveController::Direction(float h, float v) {
  if (h == 0 && v == 0) return {};
  if (std::fabs(h) >= std::fabs(v)) return {Sign(h), Sign(h) * v / h, 0};
  return {h * Sign(v) / v, Sign(v), 0};
}

void PlayerMoveController::Update() {
  if (!canMove) return;
  const Joystick* stick = inputControl.get();
  engine::GameObject* moved = target.get();
  const engine::GameObject* low = boundaryTransform1.get();
  const engine::GameObject* high = boundaryTransform2.get();
  if (!stick || !moved || !low || !high) return;
  const engine::Vec3 d = Direction(stick->Horizontal(), stick->Vertical());
  const engine::Vec3 a = low->transform().position(), b = high->transform().position();
  engine::Vec3 p = moved->transform().position();
  p.x = Within(p.x + d.x * moveSpeed, a.x, b.x);
  p.y = Within(p.y + d.y * moveSpeed, a.y, b.y);
  moved->transform().SetPosition(p);
}

}  // namespace game
