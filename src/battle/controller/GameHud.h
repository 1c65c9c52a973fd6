// GameHud: what the battle controller asks of the battle HUD (score line, count-in, the
// animation-sequence switch). The HUD component implements it; while a scene has none the
// controller skips these calls. Main thread only.
#pragma once

namespace engine {
class GameObject;
}

namespace game {

class GameHud {
 public:
  virtual ~GameHud() = default;
  virtual void UpdateScoreInfo() = 0;
  /// The count-in before play starts.
  virtual void StartGameCount() = 0;
  /// An animation sequence starts: the HUD steps aside.
  virtual void StartAnimation() = 0;
  /// An animation sequence or the count-in ended: the HUD shows again.
  virtual void EndAnimation() = 0;

  // ---- Lose, revive and game over (the controller's GameControllerLose.cpp calls these) ----
  /// Opens the game-over panel; `mapAnimation` is the map's own game-over animation (null
  /// for none). False when the HUD has no game-over panel: the controller then goes on to
  /// the revive check at once.
  virtual bool ShowGameOverScreen(engine::GameObject* /*mapAnimation*/) { return false; }
  /// Opens one of the revive panels. False when the HUD has none: the song ends as lost.
  virtual bool ShowReplayScreen() { return false; }
  /// The pause panel closes without a click (the app came back to a paused game); the
  /// controller sets the time scale and resumes. Nothing when the panel is not open.
  virtual void ClosePauseScreen() {}
  /// Opens the week-clear panel; false when the HUD has none (the caller goes on at once).
  virtual bool ShowWeekClearScreen() { return false; }
};

}  // namespace game
