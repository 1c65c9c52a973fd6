// HomeController: the title screen "Home". While it shows it counts the launch (once per
// launch), chooses the next scene (the game scene of the current mode on the very first
// launch, else "ModeSelect2"), loads it in the background with activation held, waits up to
// TIMEWLAOA one-second steps for an app-open ad still loading (the wait ends on the frame the
// ad loads or fails to), prepares the song intro when there is one,
// and then waits for the player: EnterGame (a tap anywhere or Enter) lets the held scene in.
// Taps before the preload is over are ignored, and a second tap does nothing more.
// Main thread only.
#pragma once
#include <string>
#include "engine/core/Routine.h"
#include "frame/scenes/SceneController.h"

namespace game {

class HomeController : public SceneController {
 public:
  bool isPreloadDone = false;
  bool waitDone = false;

  void Start() override;
  void Update() override;

  using SceneController::EnterGame;
  /// The player's tap: the held scene activates (through the interstitial gate) with the
  /// "clickText" sound; with nothing held (the preload could not start one), mode select.
  void EnterGame();
  /// The app-open ad has loaded: stop waiting, and show it while the home screen still loads.
  void OnAppOpenAdLoaded();
  /// The app-open ad could not load (no fill, a network error, no network): stop waiting.
  void OnAppOpenAdFailed();

  /// The scene PreloadAll chose (empty before it chose).
  const std::string& nextScene() const { return nextScene_; }
  /// Seconds waited for the app-open ad (whole steps).
  int waitedSteps() const { return waitedSteps_; }

 protected:
  engine::Routine PreloadAll();

 private:
  void FirstVisitOfLaunch();
  std::string nextScene_;
  int waitedSteps_ = 0;
  bool entered_ = false;
};

}  // namespace game
