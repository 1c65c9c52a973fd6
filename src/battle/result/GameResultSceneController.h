// The controller of the "GameResult" scene: shows the result panel, pushes the song-cleared
// or song-failed activity from the handed-over play record, and carries out the panel's
// navigation (home to the mode's song list, replay, next song, week clear). Interstitials
// come between the result and the next scene; a "not shown" report leads on at once. Main
// thread only.
#pragma once

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "battle/result/BoostOffer.h"
#include "frame/scenes/SceneController.h"

namespace engine {
class Animator;
}

namespace game {

class GameResultSceneController : public SceneController {
 public:
  static inline engine::Handle<GameResultSceneController> ins{};

  engine::Handle<engine::GameObject> gGameResult{};
  engine::Handle<engine::GameObject> gGameOver{};
  engine::Handle<engine::GameObject> gWeekClear{};
  /// Boost offers before the replay of a lost song: health, ghost tap, lucky star.
  engine::Handle<engine::GameObject> itemBoostUseAutoPopup{};
  engine::Handle<engine::GameObject> itemGhostTappingBoostUseAutoPopup{};
  engine::Handle<engine::GameObject> itemLuckyStarBoostUseAutoPopup{};
  /// A replay was asked for (guards double presses).
  bool isReplayPress = false;
  /// The scene the last HomeCor loaded (empty until then).
  std::string homeTarget;

  /// Base creation step, then becomes `ins`.
  void Awake() override;
  /// Base start step, the loading overlay ends, ShowResultAndPushActivity.
  void Start() override;
  void OnDestroy() override;

  /// Shows the result panel and pushes the activity of the handed-over record (none without
  /// a hand-over: logged).
  virtual void ShowResultAndPushActivity();
  /// The result panel shows and is still writing its lines (what comes over it waits).
  virtual bool IsResultBeingWritten() const;
  void ShowResultScreen();
  void ShowWeekClearScreen();
  /// Shows the game-over panel; a given animator becomes the panel's animator (the one that
  /// receives "Confirm") and its object is shown too. Without a panel nothing happens (logged).
  void ShowGameOverScreen(engine::Animator* animator);

  void OnBtnHomeClick();
  /// The week clear screen after the last song of a week, else NextLevel.
  void OnBtnNextClick();
  void OnBtnClearWeekClick();
  /// "confirmMenu"; the next song of the level state after an interstitial, or home when
  /// there is none (and always in the character tests).
  virtual void NextLevel();
  /// The current song again (the level state's replay) through the held load and
  /// ReloadLevelRoutine, or home when it gives none.
  virtual void ReplayLevel();
  /// Starts the held background load of the mode's game scene (kept in sceneLoadOperation)
  /// when none is pending; an unknown scene is logged and nothing is held.
  virtual void StartLoadNextLevel();
  /// Overlay, 0.6 s, background music off, an interstitial, then NextLevelCorFinish. Starts
  /// the held load itself when nobody did; when it cannot start, the overlay ends and the
  /// replay may be pressed again.
  engine::Routine ReloadLevelRoutine();
  /// After a lost song's replay press: one eligible boost, picked with the engine's random
  /// source, is offered (overlay ended, the popup waits); none eligible, or any other case,
  /// lets the held load activate at once.
  void NextLevelCorFinish();
  /// Activates the held replay load once (no second interstitial); other loads go through
  /// the scene controller's gate.
  void AllowActiveScene() override;
  /// Shows the offer popup of Health, GhostTap or LuckyStar; other types nothing. False
  /// when nothing could be shown (the caller goes on).
  bool ShowBoostItemAutoUse(BoostType type);
  /// The game-over panel's Replay: once per scene, the ReplayRoutine.
  void OnBtnReplayClick();
  /// Background music off, "gameOverEnd", the held load, 1 s, then this scene's ReplayLevel
  /// (the battle's controller is gone once the result scene is up).
  engine::Routine ReplayRoutine();
  /// The boost the last offer showed (for the HUD of later subsystems and tests).
  std::optional<BoostType> offeredBoost;
  /// One second, then the mode's song list (or the event id's scene) after an interstitial,
  /// loaded with a plain scene load.
  engine::Routine HomeCor();

  /// Sound and toast seams for the panel.
  void PlaySound(const std::string& name) { PlaySfx(name); }
  void Toast(const std::string& text) { ShowToast(text); }

 private:
  void StartSong(SongPtr song, GameMode mode);
  /// "Confirm" on the game-over panel's animator, when there is a panel with one.
  void ConfirmGameOverPanel();
  void DiscardReplayLoad();
  /// sceneLoadOperation is this scene's own replay load (not a song entry's).
  bool holdsReplayLoad_ = false;
};

}  // namespace game
