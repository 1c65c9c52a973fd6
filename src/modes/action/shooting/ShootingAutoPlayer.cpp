/*
 * Plays the shooting mode by dragging one injected finger. Update puts it down at the middle of
 * the screen once the battle plays and a gun exists, and remembers where finger and sight stood.
 * On later calls AimX picks the world x to aim for, and FingerX turns it into a screen x measured
 * from that start. OnDestroy lifts the finger.
 */
#include "modes/action/shooting/ShootingAutoPlayer.h"

#include <cmath>
#include <limits>

#include "battle/notes/BoxBase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "modes/action/shooting/ShottingGameController.h"
#include "modes/action/shooting/guns/GunController.h"

namespace game {

std::optional<float> ShootingAutoPlayer::AimX(const ShottingGameController& battle) {
  const engine::GameObject* line = battle.tTapArea.get();
  const float lineY = line ? line->transform().position().y : 0.0f;
  const BoxBase* held = nullptr;
  const BoxBase* next = nullptr;
  float nextY = std::numeric_limits<float>::max();
  auto visit = [&](engine::GameObject& o) {
    if (!o.activeInHierarchy()) return;
    const BoxBase* note = o.GetComponent<BoxBase>();
    if (!note || note->isOpponent || !note->isShowNote) return;
    const float y = note->transform().position().y;
    // A touched note is never the next target: it either holds the aim as a long note or drops out
    // here, so the sight moves on after a shot.
    if (note->isTouched) {
      if (note->IsLongNote() && !note->isTouchEnded && !held) held = note;
      return;
    }
    // Passed: its end is below the reach of the sight.
    if (y + std::max(note->sizeY, 0.8f) < lineY - 0.8f) return;
    // Strictly lower, so of several notes at one height the first visited wins: short notes before
    // special ones before long ones.
    if (y < nextY) {
      nextY = y;
      next = note;
    }
  };
  battle.boxSquarePool.ForEachInUse(visit);
  for (const auto& [tag, pool] : battle.specialBoxPoolHash) pool.ForEachInUse(visit);
  battle.boxSquareLongPool.ForEachInUse(visit);
  if (held) return held->transform().position().x;
  if (!next) return std::nullopt;
  // With kWaitBeside at 0.79 + 0.01 = 0.8, a note coming at x 1.2 makes the sight wait at 0.4, one
  // at -1.2 at -0.4, and one at 0 at 0.8.
  const float x = next->transform().position().x;
  // At or past the line: on it at once. Else the sight waits beside it, towards the middle.
  if (nextY <= lineY) return x;
  return x + (x > 0 ? -kWaitBeside : kWaitBeside);
}

float ShootingAutoPlayer::FingerX(float sightX, float startSightX, float startScreenX, float screenWidth, float minX,
                                  float maxX) {
  const float range = maxX - minX;
  // Without room to move there is nothing to divide by, so the finger stays at its start.
  // Otherwise a full screen width is worth twice the range: with limits ±2.5 and 540 pixels,
  // moving the sight by 1 takes 540 / 10 = 54 pixels.
  if (range == 0) return startScreenX;
  return startScreenX + (sightX - startSightX) * screenWidth / (range * 2);
}

void ShootingAutoPlayer::Update() {
  const ShottingGameController* c = battle.get();
  const GunController* gun = GunController::ins.get();
  if (!c || !engine::HasInput()) return;
  engine::InputSystem& input = engine::Input();
  const float width = input.screen().pixels.x > 0 ? input.screen().pixels.x : 540.0f;
  const float height = input.screen().pixels.y > 0 ? input.screen().pixels.y : 960.0f;
  const bool playing = c->gameState == GameController::GameState::PLAYING;
  if (!down_) {
    if (!playing || !gun) return;
    startScreenX_ = width / 2;
    const engine::GameObject* sight = gun->gunSightTrans.get();
    startSightX_ = sight ? sight->transform().localPosition().x : 0.0f;
    input.Inject(engine::InputAction::TouchDown(kFingerId, {startScreenX_, height * 0.8f}));
    down_ = true;
    lastX_ = startScreenX_;
    // The first move waits for a later Update, so the touch-down is not followed by a drag in the
    // same call.
    return;
  }
  if (!gun) return;
  const std::optional<float> aim = AimX(*c);
  if (!aim) return;
  const float x = FingerX(*aim, startSightX_, startScreenX_, width, gun->sightMinX, gun->sightMaxX);
  if (std::fabs(x - lastX_) < 0.01f) return;
  lastX_ = x;
  input.Inject(engine::InputAction::TouchMove(kFingerId, {x, height * 0.8f}));
}

void ShootingAutoPlayer::OnDestroy() {
  if (down_ && engine::HasInput()) engine::Input().Inject(engine::InputAction::TouchUp(kFingerId));
}

}  // namespace game
