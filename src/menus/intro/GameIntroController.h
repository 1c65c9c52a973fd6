// GameIntroController: the home screen's intro video. At the first home visit of a run the
// home screen calls PreloadGameIntro: the first intro of the config whose seen flag is not set
// is loaded into the video player (its address, start and end time) while the container with
// the video view shows and the home screen's own objects (title, prompt, buttons) hide. Once
// the home screen is ready it calls PlayGameIntro: the video plays, the intro is marked seen
// (so one that was started and skipped counts as shown) and, after the video's part has
// played or when the player skips, the container hides and the objects come back.
//
//   Idle --Preload--> Loading --ready+sought--> Ready --Play--> Playing --length/Skip--> Done
//                        |                         |               |
//                        +--error / 10 s / gone----+-> Failed      +--error / gone--> Done
//
// Failures never keep the home screen waiting or leave it half hidden: a video that reports a
// load error, or neither readiness nor an error within kPreloadTimeoutSeconds of real time
// (a stalled fetch, a seek that never lands), counts as failed: IsPreloaded answers true, it
// is neither played nor marked (so it is offered again at the next start), the container
// hides, the objects come back and one line is logged. A video that fails while it plays
// ends the intro at once.
//
// While the intro plays the menu music (AudioManager2) is paused; it resumes when the intro
// ends or is skipped. The intro's own sound plays at the player's music volume (none while the
// sound is muted). Enter on the home screen skips an intro that covers it. The objects come back as they were: one that was inactive before the
// intro stays so. Main thread only.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "battle/music/video/YoutubeVideoPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "frame/screens/GameIntroView.h"
#include "menus/intro/GameIntroData.h"

namespace game {

class AudioManager2;

class GameIntroController : public GameIntroView {
 public:
  /// Real seconds a preload may take before the intro counts as failed.
  static constexpr double kPreloadTimeoutSeconds = 10.0;

  /// The intros; read from `configPath` at the first need when not set.
  std::optional<GameIntroDataConfig> gameIntroDataConfig;
  std::filesystem::path configPath;
  engine::Handle<YoutubeVideoPlayer> youtubeVideoPlayer;
  engine::Handle<engine::GameObject> gameIntroContainer;
  std::vector<engine::Handle<engine::GameObject>> objectsDisableWhenPlay;
  bool isPlaying = false;

  /// `ins` as this type (null when the intro controller of the scene is another kind).
  static GameIntroController* Instance();

  /// Becomes `ins`.
  void Awake() override;
  void OnDestroy() override;

  /// The first intro whose seen flag is not set; null when every one was seen.
  const GameIntroData* GetGameIntroDataAvaiable();
  void PreloadGameIntro() override;
  bool IsPreloaded() const override;
  bool HasIntro() const override;
  void PlayGameIntro() override;
  /// Ends the intro at once (the finish routine never runs afterwards). Bound to "Skip".
  void SkipGameIntro();
  bool IsShowing() const override;
  void Skip() override { SkipGameIntro(); }
  /// The level the intro's sound plays at: the player's music volume, none while muted.
  static float SoundLevel();

  /// The intro chosen by PreloadGameIntro (none before, or when none was left).
  const std::optional<GameIntroData>& chosen() const { return chosen_; }
  /// The intro was chosen and failed (load error, time-out, no player).
  bool failed() const { return stage_ == Stage::Failed; }

 private:
  enum class Stage { Idle, Loading, Ready, Playing, Done, Failed };
  enum class Load { Pending, Ready, Failed };

  /// The player is gone or reports a load error.
  bool Broken() const;
  Load LoadState() const;
  /// Why the load failed, for the log line.
  std::string LoadFailure() const;
  engine::Routine WatchPreload();
  engine::Routine FinishAfterLength();
  void StartPlaying();
  void Fail(const std::string& why);
  /// Hides the container, brings the objects back and resumes the music.
  void Close(Stage stage);
  void HideObjects();
  void ShowObjects();
  void PauseMenuMusic();
  void ResumeMenuMusic();
  std::string Loggable() const;

  Stage stage_ = Stage::Idle;
  std::optional<GameIntroData> chosen_;
  double deadline_ = 0;
  bool playWhenReady_ = false;
  engine::Handle<AudioManager2> pausedMusic_;  // the manager whose music the intro paused
  std::vector<engine::Handle<engine::GameObject>> hidden_;
  engine::RoutineHandle watch_, finish_;
};

}  // namespace game
