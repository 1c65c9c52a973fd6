// GameUI: the heads-up display of the lane battle, one per game scene, held by the
// controller's `gameUI`. It owns no game rules of its own beyond the HUD's: the information
// line, the HUD options, the start countdown, stepping aside for intros and endings, and the
// panels the end of a song brings up (revive offers, game over, week clear, result, pause).
// The flows that decide when a panel opens belong to the controller; the HUD shows and hides.
//
// Every object field may be empty (a mode's scene without that piece): each call tests for
// presence first. The fields are set by the scene builder (BuildGameHud) before Start.
//
// The countdown: the container shows, then every 0.5 s of game time one image (element 3, 2,
// 1, 0 of listCountDown, then none) with the effect "intro1" .. "intro5", and the container
// hides 2.5 s after the start. It is independent of the controller's count-in, which may end
// before or after it.
//
// Main thread only.
#pragma once

#include <string>
#include <vector>

#include "battle/controller/GameHud.h"
#include "battle/hud/HudRules.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class GameController;

class GameUI : public engine::Component, public GameHud {
 public:
  using ObjectHandle = engine::Handle<engine::GameObject>;
  using ButtonHandle = engine::Handle<engine::ui::Button>;

  static constexpr float kCountdownStep = 0.5f;
  static constexpr float kTapAreaDrop = 10;
  static constexpr float kTapAreaDropSeconds = 0.5f;

  // Fields of the scene -----------------------------------------------------------------------
  ObjectHandle gStartGameCountDown;
  /// Countdown images; element 0 is shown last.
  std::vector<ObjectHandle> listCountDown;
  /// The plain revive panel and the one offering a rewarded interstitial.
  ObjectHandle gReplayScreen;
  ObjectHandle gReplayAutoScreen;
  engine::Handle<engine::ui::Text> textInfo;
  /// Skips intros and endings.
  ObjectHandle gButtonSkip;
  ObjectHandle gButtonSkipTutorial;
  /// HUD objects hidden during intros and endings (health bar, time bar, information line...).
  std::vector<ObjectHandle> listStartGame;
  ObjectHandle gGameResult;
  /// The game-over panel (its animator takes the trigger "Confirm" when a button is pressed).
  ObjectHandle gGameOver;
  ObjectHandle gWeekClear;
  ObjectHandle buttonPause;
  /// The pause panel the pause button opens.
  ObjectHandle gPauseScreen;
  /// The shooting mode's gun; empty in every other mode.
  ObjectHandle gun;
  /// The battle; GameController::THIS when empty.
  engine::Handle<GameController> controller;

  // The panels' buttons, for the flows that own them (empty when the panel has none) ---------
  /// Pause panel: resume, replay the song (PauseGameUI on the panel), exit home.
  ButtonHandle btnPausePlay, btnPauseReplay, btnPauseExit;
  /// Plain revive panel: revive after a rewarded ad, the free revive (one of the two shows
  /// at a time, the panel's flow picks it), or give up.
  ButtonHandle btnReplayRevive, btnReplayFreeRevive, btnReplayGiveUp;
  /// Automatic revive panel: the same three, and its seconds label.
  ButtonHandle btnReplayAutoRevive, btnReplayAutoFreeRevive, btnReplayAutoGiveUp;
  engine::Handle<engine::ui::Text> txtReplayAutoCount;
  /// Game-over panel: Next (on to the revive offer), Home and Replay; the player's picture
  /// and the panel's own pictures (hidden while a map's game-over animation plays).
  ButtonHandle btnGameOverNext, btnGameOverHome, btnGameOverReplay;
  ObjectHandle gameOverCharacter;
  std::vector<ObjectHandle> gameOverPictures;
  ButtonHandle btnWeekClearContinue;
  ButtonHandle btnSkip, btnSkipTutorial;

  // Life ----------------------------------------------------------------------------------------
  /// The skip-tutorial button shows exactly in the story's first song, the pause button hides
  /// in the run that opens straight into the tutorial, then the HUD options (not while an
  /// intro that began before keeps the HUD aside).
  void Start() override;
  /// Developer runs only: Ctrl+1..6 open one panel on its own (see GameUIDevKeys.cpp).
  void Update() override;

  // GameHud ------------------------------------------------------------------------------------
  /// The information line from the controller, its music controller's song and the level
  /// state's currentScore (see FormatScoreInfo). Nothing without a text or a controller.
  void UpdateScoreInfo() override;
  /// What the information line shows, from the controller and the level state.
  ScoreInfo CurrentScoreInfo() const;
  /// Starts the countdown (a running one starts over).
  void StartGameCount() override;
  /// Skip button on; the HUD list, the tap areas, the map's video object and the gun off.
  void StartAnimation() override;
  /// Skip button off, HUD options; every hidden tap area drops in from -10 (the second from
  /// +10) over 0.5 s with an in-out-bounce ease; video object and gun on; banner hidden.
  void EndAnimation() override;

  /// The HUD options: every listStartGame object on, a time bar by the song-length option,
  /// a health bar only with the HUD option; the information line with the HUD option outside
  /// the two-player mode.
  void ApplyHudSettings();
  /// ApplyHudSettings, then the frame-rate counter (when one exists) by its option.
  void ApplySetting();
  void HideSkipButton();

  // Panels ---------------------------------------------------------------------------------------
  /// Result panel on; skip button, HUD list, tap areas and gun off.
  void ShowResultScreen();
  /// Week-clear panel on, result panel off, an interstitial behind the loading overlay.
  /// False (nothing done) without a week-clear panel.
  bool ShowWeekClearScreen() override;
  /// Opens one of the two revive panels (see ChooseReplayPanel; a chosen panel the scene
  /// lacks gives way to the other). False when the scene has neither.
  bool ShowReplayScreen() override;
  /// The lose panel: both revive panels off, the panel on, the HUD list off except the
  /// information line, the gun off. With `customAnimator` (the map's own game-over animation)
  /// that object shows as well. False (nothing done) without gGameOver: the controller goes
  /// on to its revive offer.
  bool ShowGameOverScreen(engine::GameObject* customAnimator) override;
  /// The pause panel closes without a click (nothing when it is not open).
  void ClosePauseScreen() override;
  /// A rewarded ad for a revive: success revives with full health, a skip loses the song, a
  /// failure shows "No ads found..." (the loading overlay ends after 0.5 s in every case).
  void ShowAdsRewardToRevival();

  // Buttons --------------------------------------------------------------------------------------
  /// Only while PLAYING or PAUSE_TUTORIAL: pause panel on, the battle paused, banner, time
  /// scale 0.
  void OnPauseButtonClick();
  /// Time scale 1, panel off, an interstitial; the battle resumes when none was shown or the
  /// shown one closes.
  void OnPauseScreenPlayButtonClick();
  /// Time scale 1, home, boosts cleared.
  void OnPauseScreenExitButtonClick();
  /// Game-over Home: music off, "gameOverEnd", trigger "Confirm", 1 s, home. Ignored while
  /// one of the two game-over buttons is already under way.
  void OnBtnHomeClick();
  /// Game-over Replay: the same three steps, the game scene loading behind, 1 s, replay.
  void OnBtnReplayClick();

  /// Where the HUD's sound effects go (the audio manager's effects; tests listen here).
  virtual void PlayHudSound(const std::string& name);

  /// The countdown routine (StartGameCount runs it on this component).
  engine::Routine CountdownRoutine();
  bool countdownRunning() const { return countdown_.running(); }

 private:
  GameController* Battle() const;
  void SetActive(const ObjectHandle& object, bool on) const;
  void SetListStartGame(bool on, const engine::GameObject* keep = nullptr) const;
  void SetTapAreas(bool on) const;
  void DropInTapArea(engine::GameObject& tapArea, float from) const;
  void SetMapPieces(bool on) const;
  engine::Routine GameOverButtonRoutine(bool replay);

  /// Between StartAnimation and EndAnimation.
  bool steppedAside_ = false;
  engine::RoutineHandle countdown_{};
  engine::RoutineHandle gameOverButton_{};
};

}  // namespace game
