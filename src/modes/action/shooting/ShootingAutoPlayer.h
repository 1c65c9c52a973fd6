// ShootingAutoPlayer: the shooting mode's player for --autoplay runs. One injected finger
// (InputSystem::Inject) goes down once the battle plays and stays down to the end; each frame
// it is dragged so that the sight stands on the lane of the player note it aims at:
//   - a held long note (touched, its hold not over) keeps the aim until its end
//   - else the lowest live, untouched player note that has not passed the line; until it
//     reaches the line the sight waits just beside its lane (between lanes), out of reach of
//     the strict sight test, which meets a note half a note size above the line, early enough
//     to be judged only good; the lenient test shoots it nearer the line, a perfect hit. A
//     player does the same by bringing the sight in on the beat.
// The finger's x for a sight x follows GunController::MoveSight backwards (the drag started
// at the window's middle with the sight where it stood). Notes one sight cannot reach (a
// chord's other notes, another lane during a hold) pass as misses. Main thread only.
#pragma once

#include <optional>

#include "battle/autoplay/AutoPlayer.h"
#include "engine/core/Handle.h"
#include "modes/action/shooting/ShottingGameController.h"

namespace game {

class BoxBase;

/// An AutoPlayer in kind (what waits on one, as a story dialogue's lines, goes on by itself),
/// but it never presses lanes.
class ShootingAutoPlayer : public AutoPlayer {
 public:
  static constexpr int kFingerId = 7;
  /// How far beside a coming note's lane the sight waits: just past the strict test's reach
  /// (half the lane spacing in the lane battle's layout, so no lane's notes meet it there).
  static constexpr float kWaitBeside = ShottingGameController::kSightHalfWidth + 0.01f;

  engine::Handle<ShottingGameController> battle{};

  void Update() override;
  void OnDestroy() override;

  /// The world x the sight should take now; none without a note to aim at.
  static std::optional<float> AimX(const ShottingGameController& battle);
  /// The finger's screen x that puts the sight at `sightX`, for a drag that started at
  /// `startScreenX` with the sight at `startSightX` (MoveSight backwards).
  static float FingerX(float sightX, float startSightX, float startScreenX, float screenWidth, float minX, float maxX);

 private:
  bool down_ = false;
  float startScreenX_ = 0, startSightX_ = 0, lastX_ = -1;
};

}  // namespace game
