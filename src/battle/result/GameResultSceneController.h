// The controller of the "GameResult" scene: shows the result panel, pushes the song-cleared
// or song-failed activity from the handed-over play record, and carries out the panel's
// navigation (home to the mode's song list, replay, next song, week clear). Interstitials
// come between the result and the next scene; a "not shown" report leads on at once. Main
// thread only.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "frame/scenes/SceneController.h"

namespace game {

class GameResultSceneController : public SceneController {
 public:
  static inline engine::Handle<GameResultSceneController> ins{};

  engine::Handle<engine::GameObject> gGameResult{};
  engine::Handle<engine::GameObject> gGameOver{};
  engine::Handle<engine::GameObject> gWeekClear{};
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
  void ShowResultScreen();
  void ShowWeekClearScreen();

  void OnBtnHomeClick();
  /// The week clear screen after the last song of a week, else NextLevel.
  void OnBtnNextClick();
  void OnBtnClearWeekClick();
  /// "confirmMenu"; the next song of the level state after an interstitial, or home when
  /// there is none (and always in the character tests).
  virtual void NextLevel();
  /// The current song again (the level state's replay), or home when it gives none.
  virtual void ReplayLevel();
  /// One second, then the mode's song list (or the event id's scene) after an interstitial,
  /// loaded with a plain scene load.
  engine::Routine HomeCor();

  /// Sound and toast seams for the panel.
  void PlaySound(const std::string& name) { PlaySfx(name); }
  void Toast(const std::string& text) { ShowToast(text); }

 private:
  void StartSong(SongPtr song, GameMode mode);
};

}  // namespace game
