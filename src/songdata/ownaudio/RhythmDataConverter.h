// RhythmDataConverter: the controller of the "OwnAudio" screen, where the player's own audio
// file becomes the music of a free-play song. The file comes from a drop on the window, the
// run option --own-audio or the screen's path field (OpenFile); once its clip is decoded the
// onsets are counted (AnalyzeRoutine, one slice a frame behind the fade overlay), the clip
// goes to the level state's customAudioClip and the stage picker opens with EnterGame as its
// next action. EnterGame asks for a rewarded ad; a completed one starts the song
// (StartGameRoutine): the chart and stage of the chosen stage's song, or of a random song
// kept as the choice, then the game scene behind the optional interstitial, its load
// progress shown as "N%".
//
// Never stuck: a file that cannot be read or decoded (or is too long) gives a toast and the
// screen stays usable; a new file replaces one still loading or analysing; a second start is
// ignored while one is under way. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/RhythmAnalysis.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineRunner.h"
#include "frame/scenes/SceneController.h"
#include "frame/views/GameModes.h"

namespace engine {
class RhythmScan;
class SceneLoadOperation;
namespace ui {
class Text;
}
}  // namespace engine

namespace game {

class CharacterSelect;

/// The scene of the screen (our name for it).
inline constexpr const char* kOwnAudioScene = "OwnAudio";

class RhythmDataConverter : public SceneController {
 public:
  static constexpr const char* kNoAdsLog = "No ads avaiable now";
  static constexpr const char* kNoAdsToast = "No ads! Please try again later!";
  /// Onset level range handed to the analysis (RhythmAnalysis.h: 5 keeps onsets down to
  /// 50 dB below the loudest).
  static constexpr double kOnsetSensitivity = 5.0;

  // In this order: the analysis under way, the player's clip, its result, the stage picker.
  std::shared_ptr<engine::RhythmScan> analyzer;
  engine::AudioClipPtr audioClip;
  engine::RhythmData rhythmData;
  engine::Handle<CharacterSelect> characterSelect;

  /// The screen's labels (any may be missing): the file in use and what is happening.
  engine::Handle<engine::ui::Text> fileLabel;
  engine::Handle<engine::ui::Text> statusLabel;

  /// Opens the file a drop or the run option left for this screen (OwnAudioEntry), if any.
  void Start() override;
  /// The back key: closes the picker when it is up, else goes back to mode select (not once
  /// a song start is under way).
  void OnBack();
  void OnDestroy() override;

  /// Loads `address` (a local path, or an http/https address) and analyses its clip. A load
  /// or analysis under way is dropped for the new file; while a song start is under way the
  /// file is refused (logged).
  void OpenFile(const std::string& address);
  /// Analyses audioClip behind the fade overlay, then hands it to the level state and opens
  /// the picker (see the top). Started by OpenFile once the clip is decoded.
  engine::Routine AnalyzeRoutine();
  /// The picker's next action: a rewarded ad, and on its completion the song start. No ad:
  /// the log line kNoAdsLog and the toast kNoAdsToast. A skipped ad leaves the picker up.
  void EnterGame();
  /// The song start (see the top); the game scene loads exactly once.
  engine::Routine StartGameRoutine(GameMode mode, bool tryWeek);
  /// The screen's data-loading entry: nothing to load.
  void StartLoadData() {}

  /// True from a completed ad on, for the rest of the screen.
  bool startingGame() const { return startingGame_; }
  /// Times the game scene load was started (0 or 1).
  int gameSceneLoads() const { return gameSceneLoads_; }

 protected:
  /// Asks for the rewarded ad (the ads manager, fade overlay hidden afterwards). Tests
  /// replace it.
  virtual void ShowRewardedAd(std::function<void()> onSuccess, std::function<void()> onFail, std::function<void()> onSkip);
  /// Asks for the interstitial in front of the game scene (the ads manager). Tests replace it.
  virtual void ShowInterstitial(std::function<void(bool)> onResult, std::function<void()> onClosed);
  /// Sends a design event (the analytics trackers).
  virtual void SendEvent(const std::string& id);

 private:
  engine::Routine LoadRoutine(std::string address);
  engine::Routine StartGameAfterAd();
  engine::Routine GameSceneLoadRoutine(bool refade);
  /// `refade`: the interstitial gate took the fade overlay down; it comes up again.
  void LoadGameScene(bool refade);
  void OnFileFailed(const std::string& address, const std::string& error);
  void SetStatus(const std::string& text);

  engine::RoutineHandle work_;
  engine::Connection back_;
  bool startingGame_ = false;
  bool adUp_ = false;
  int gameSceneLoads_ = 0;
};

}  // namespace game
