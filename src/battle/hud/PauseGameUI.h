// PauseGameUI: the Replay button of the battle's pause panel. It restarts the current song
// from the pause: game time runs again (the pause stopped it), the background music stops,
// every boost in use is cleared, the held load of the game scene starts, and one second later
// the game controller replays the song (or goes home when the level state cannot replay).
// The layout of the panel is the HUD's; this component only carries the button's action.
// Main thread only.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace game {

class GameController;

class PauseGameUI : public engine::Component {
 public:
  /// Seconds between the press and the replay.
  static constexpr double kReplayDelay = 1.0;

  /// The battle to replay; empty means the current one (GameStatic's, else the latest).
  engine::Handle<GameController> gameController{};

  /// Bound to the pause panel's Replay button. A second press while a replay is under way
  /// does nothing; without a live game controller nothing happens (logged).
  void OnBtnReplayClick();

  bool replayStarted() const { return replayStarted_; }

 private:
  GameController* Controller() const;
  bool replayStarted_ = false;
};

}  // namespace game
