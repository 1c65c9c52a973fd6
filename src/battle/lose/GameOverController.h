// GameOverController: the game-over panel shown after a lost song's lose sequence. The
// character picture slides in and then the Next button grows in; a map that brings its own
// game-over animation replaces the panel's pictures, and Next then waits for that
// animation's "Confirm" before moving on. Next leads to the controller's revive check.
// In the story mode the panel posts the run's high score to the story leaderboard once.
// Main thread only.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "frame/views/GameModes.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace game {

class GameController;

/// What the story leaderboard post depends on.
struct GameOverPostInputs {
  GameMode gameMode = GameMode::FreePlay;
  int songWeek = 0;
  int topPercent = 0;
  bool boardHasPlayers = false;
};
/// Story mode only, a song of week 1 or later, and a top percent below 6 or a board that
/// already lists players.
bool ShouldPostStoryScore(const GameOverPostInputs& in);

class GameOverController : public engine::Component {
 public:
  static constexpr float kSlideSeconds = 1;
  static constexpr float kNextButtonSeconds = 0.5f;
  static constexpr float kConfirmSeconds = 1;
  static constexpr int kTopPercentAlwaysPosts = 6;

  /// The panel's own pictures, hidden while a map animation plays instead.
  std::vector<engine::Handle<engine::GameObject>> listGameOverObject;
  /// Receives "Confirm" on Next (the map's animation; set by whoever opens the panel).
  engine::Handle<engine::Animator> animator{};
  engine::Handle<engine::GameObject> charSprite{};
  engine::Handle<engine::GameObject> btnNext{};
  /// Where the character picture starts (world; set by whoever opens the panel).
  engine::Vec3 charPosStart{};
  /// Where it slides to (world): the picture's own place on the panel, taken when the panel
  /// first shows, unless set before.
  engine::Vec3 charPosEnd{};
  bool hasCharPosEnd = false;
  /// The Next button's scale once it has grown in: its own scale on the panel, taken when
  /// the panel first shows.
  engine::Vec3 nextButtonScale{1, 1, 1};
  bool hasNextButtonScale = false;
  /// The battle; GameController::THIS when empty.
  engine::Handle<GameController> controller{};

  /// The story leaderboard post (once per panel).
  void Start() override;
  /// Pictures hidden for a map animation, or the slide-in.
  void OnEnable() override;
  /// Bound to the Next button.
  void OnClickNextBtn();
  /// Scales the Next button in to nextButtonScale.
  void ShowNextButton();
  /// After the map animation's "Confirm": panel hidden, the revive check, the map animation
  /// hidden.
  void CloseAfterConfirm();

  /// The map of the running song has its own game-over animation.
  bool HasMapAnimation() const;

  /// The story board's post of the current song's best (no callbacks), when
  /// ShouldPostStoryScore says so. The game-over panel and the result panel both call it.
  static void PostStoryScore();

 private:
  GameController* Controller() const;
  engine::GameObject* MapAnimation() const;
  engine::RoutineHandle confirm_{};
  bool posted_ = false;
};

}  // namespace game
