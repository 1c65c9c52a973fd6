// ReplayGame: the revive panel's logic (both panels carry one). Each time the panel becomes
// active it picks its button: the free revive when the rule below offers it, else the revive
// after an ad; the automatic panel (the one with a countdown) also counts 3 seconds and then
// asks for the ad by itself. Every way out hides the panel and ends in the controller's
// Revival (play goes on) or gameOver (the lost result).
//
// Buttons of the panel call FreeRevival, ShowAdsRewardToRevival and Skip. A panel without a
// controller in the scene (GameController::THIS) hides itself and does nothing else.
// Main thread only.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "frame/views/GameModes.h"

namespace engine {
class GameObject;
}

namespace game {

class GameController;
class TimeCountDown;

/// What the free-revive offer depends on.
struct FreeRevivalInputs {
  bool replayScreenShown = false;  // a revive panel was shown earlier in this run
  int gamePlayCount = 0;           // games played on this install
  int playCountLimit = 3;          // "TIMEPGFR"
  double songTime = 0;             // music time of the loss
  double freeTimeLimit = 5;        // "TIMEPSFR"
  GameMode gameMode = GameMode::FreePlay;
};

/// A new player (panel not shown yet in the run and at most "TIMEPGFR" games) is always
/// offered the free revive; a seasoned one only within the first "TIMEPSFR" seconds of the
/// song. The food mode never offers it.
bool IsFreeRevivalOffered(const FreeRevivalInputs& in);
/// A free revive within the first "TIMEPSFR" seconds gives half the health, later all of it.
bool IsHalfHealthRevival(double songTime, double freeTimeLimit);

class ReplayGame : public engine::Component {
 public:
  static constexpr float kAutoRevivalSeconds = 3;
  static constexpr float kOverlayFadeSeconds = 0.5f;

  /// The countdown (automatic panel only).
  engine::Handle<TimeCountDown> txtCountDown{};
  /// Revive after an ad, and free revive.
  engine::Handle<engine::GameObject> btnRevival{};
  engine::Handle<engine::GameObject> btnFreeRevival{};
  /// The battle; GameController::THIS when empty.
  engine::Handle<GameController> controller{};

  /// Picks the button and starts the countdown.
  void OnEnable() override;

  /// Hides the panel, revives (half health within "TIMEPSFR" s of the song), background
  /// music off.
  void FreeRevival();
  /// Hides the panel and asks for a rewarded interstitial: a full view revives with all the
  /// health, a failure or a skip ends the song as lost; the fade overlay ends either way.
  void ShowAdsRewardToRevival();
  /// Hides the panel, stops the countdown, ends the song as lost.
  void Skip();
  /// The automatic panel's countdown ran out: the ad.
  void OnCountDownFinished(bool finished);

  /// The free revive was offered at the last activation.
  bool freeOffered() const { return freeOffered_; }

 private:
  GameController* Controller() const;
  double SongTime() const;
  void Hide();
  bool freeOffered_ = false;
};

}  // namespace game
