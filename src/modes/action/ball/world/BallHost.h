// BallHost: what the ball asks of the mode's controller at every landing, and the little it
// reads each frame (the game state, the music time). The mode's controller implements it;
// RecordingBallHost stands in for tests and the developer bench.
//
// Landing calls, in the order the ball makes them:
//   hit:  PlayCharacterSing / SingLongStart / SingLongEnd (player side), AddScore (distance),
//         IncreaseHealth (1), TruePressButton (false), countBoxPass (true),
//         OnBoxTriggerPrefectLine (note)
//   miss: OnBoxTriggerPrefectLine (missed note), MissPressButton (missed note's lane),
//         PlayCharacterMiss (missed note's lane, player side), countBoxPass (true)
// A platform without a note gets none of them. Main thread only.
#pragma once

#include "battle/controller/GameController.h"
#include "modes/action/ball/chart/GlimberNoteData.h"

namespace game {

class BallHost {
 public:
  using GameState = GameController::GameState;

  virtual ~BallHost() = default;

  virtual GameState gameState() const = 0;
  virtual double MusicTime() const = 0;
  /// Puts the music (and the controller's clock) at `seconds`.
  virtual void SetMusicTime(double seconds) = 0;

  /// Score and rating by the landing distance (ball to the platform's top).
  virtual void AddScore(float distance) = 0;
  /// A landing beside the platform: the wrong-press damage for the lane.
  virtual void MissPressButton(int lane, bool downToUp) = 0;
  virtual void PlayCharacterSing(int lane, bool player) = 0;
  virtual void PlayCharacterSingLongStart(int lane, bool player) = 0;
  virtual void PlayCharacterSingLongEnd(int lane, bool player) = 0;
  virtual void PlayCharacterMiss(int lane, bool player) = 0;
  /// The camera-focus step for a note reached or missed.
  virtual void OnBoxTriggerPrefectLine(const GlimberNoteData& note) = 0;
  virtual void IncreaseHealth(float amount) = 0;
  /// The hit acknowledgement (haptics unless `opponent`).
  virtual void TruePressButton(bool opponent) = 0;
  virtual void countBoxPass(bool passed) = 0;
};

}  // namespace game
