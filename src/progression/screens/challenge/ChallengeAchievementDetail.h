// ChallengeAchievementDetail: the popup of one goal of the challenge road map - its title, its
// conditions, the opponent's face, the ad marker of a goal passed by ad, one mode tab per mode
// the goal may be played in, the difficulty, and Play.
//
// Play starts the goal: behind a rewarded ad when the goal was passed by ad (a skipped ad does
// nothing, no ad at all shows kNoAds); then, when GameConfig::onlineCheckMode is 1, only with
// the network answering (kNoNetwork otherwise); then StartChallenge puts the level state into
// the challenge (the goal's song and difficulty, the chosen mode in gameModeChallenge), stops
// the music and shows the loading overlay; PrepareAndLoad fetches the song's pack when it is
// not in the build (kLoadAssetFail, overlay hidden, the popup stays when it cannot), shows an
// interstitial once enough games were played (never for a goal passed by ad) and
// LoadChallengeScene marks the goal as the playing one and loads the mode's challenge scene.
//
// One start at a time: presses while a start is under way are ignored; a refusal (toast)
// ends it. The playing goal changes only when the scene load starts. A goal whose song is not
// in the catalogue shows no face and Play is disabled (logged). Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "frame/views/GameModes.h"
#include "progression/challenge/BaseChallenge.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace game {

class TabHeader;

class ChallengeAchievementDetail : public engine::Component {
 public:
  engine::Handle<engine::ui::Text> txtDescription{};
  engine::Handle<engine::ui::Text> txtTitle{};
  engine::Handle<engine::GameObject> adsIcon{};
  engine::Handle<engine::ui::Image> imgIcon{};
  engine::Handle<TabHeader> noteDownButton{}, noteUpButton{}, glimberButton{}, shootingGameButton{};
  engine::Handle<engine::GameObject> gameDificultModeEasy{}, gameDificultModeNormal{}, gameDificultModeHard{};
  /// Disabled for a goal whose song is missing.
  engine::Handle<engine::ui::Button> playButton{};
  /// Asks whether the network answers; empty: the scene's NetworkConnectionStatus (none:
  /// answers no network, logged).
  std::function<void(std::function<void(bool)>)> checkNetwork;
  /// Runs after Show has filled the popup (the screen lays it out).
  std::function<void(ChallengeAchievementDetail&)> onShown;

  void Show(std::shared_ptr<BaseChallenge> challenge, std::shared_ptr<ChallengeAchievement> goal);
  void Hide();
  bool shown() const;

  void SelectNoteDownMode();
  void SelectNoteUpMode();
  void SelectGlimberMode();
  void SelectShootingGameMode();

  void OnPlayButtonClicked();
  /// The level state into the challenge, music off, "confirmMenu", the overlay, PrepareAndLoad
  /// and the "OnStartedChallenge" design event.
  virtual void StartChallenge(const std::shared_ptr<ChallengeAchievement>& goal);
  /// Marks the goal as the playing one and loads the challenge scene of the level state's
  /// challenge mode, activating it when loaded.
  virtual void LoadChallengeScene();

  /// A start is under way (Play is ignored until it fails or the scene changes).
  bool starting() const { return starting_; }
  const std::shared_ptr<BaseChallenge>& challenge() const { return challenge_; }
  const std::shared_ptr<ChallengeAchievement>& goal() const { return goal_; }

 private:
  void PlayChallenge();
  void PlaySong(const std::shared_ptr<ChallengeAchievement>& goal);
  engine::Routine PrepareAndLoad(std::string songId);
  /// Ends a start with `toast` (the overlay hidden when `hideOverlay`).
  void Refuse(const std::string& toast, bool hideOverlay);
  void SetChallengeMode(GameMode mode);

  std::shared_ptr<BaseChallenge> challenge_;
  std::shared_ptr<ChallengeAchievement> goal_;
  bool starting_ = false;
};

/// The mode of each tab, in tab order: note-down, note-up, bouncing ball, shooting.
inline constexpr GameMode kChallengeTabModes[] = {GameMode::FreePlay, GameMode::FreePlayNoteUp, GameMode::GlimberFreePlay,
                                                  GameMode::FreePlayShottingGame};

}  // namespace game
