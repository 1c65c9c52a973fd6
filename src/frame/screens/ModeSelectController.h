// ModeSelectController: the hub of modes, "ModeSelect2". The story modes open the week panel
// inside this scene (a remembered sub-screen); every other mode button changes scene to that
// mode's song list with the chosen difficulty, once (`isLeaving`: later taps are ignored);
// the food mode goes straight into a random song; a locked week can be tried after a rewarded
// ad. Every handler sends the navigation analytics event of its row.
//
// Given back to the player, never stuck: when a try-week ad cannot be shown or is skipped the
// held game scene is dropped, the overlay hidden and the buttons work again; a week without
// songs logs, hides the overlay and stays. Main thread only.
#pragma once
#include <functional>
#include <string>
#include "engine/core/Handle.h"
#include "frame/scenes/SceneController.h"

namespace engine {
class GameObject;
}

namespace game {

class RatePopup;
class SelectMode;
class WeekSelectView;

class ModeSelectController : public SceneController {
 public:
  static constexpr const char* SUBSCENE_STORY_MODE = "StoryMode";
  static constexpr const char* SUBSCENE_STORY_MODE_NOTE_UP = "StoryModeNoteUp";
  static constexpr const char* kNoNetwork = "Network is not available, please try again later!";
  static constexpr const char* kNoAds = "No ads! Please try again later!";
  static constexpr const char* kSkippedAds = "You skip ads! Finish ads to unlock character!";

  engine::Handle<SelectMode> selectMode;
  /// The week panel the menus add to the scene; none in a bare mode select.
  engine::Handle<WeekSelectView> weekSelect;
  engine::Handle<engine::GameObject> gCharacterButton;
  engine::Handle<engine::GameObject> achievement;
  /// The review request, offered (at random) when the screen starts.
  engine::Handle<RatePopup> ratePopup;
  bool isLeaving = false;

  /// How the story start asks whether the network is up (when onlineCheckMode is 1);
  /// null: the scene's NetworkConnectionStatus (none: no network). Tests replace it.
  static inline std::function<void(std::function<void(bool)>)> checkNetwork;

  void Awake() override;
  void Start() override;
  void OpenSubScreen(const std::string& subScreen) override;

  void OnClickStoryMode();
  void OnClickStoryModeNoteUp();
  void OnClickFreePlay();
  void OnClickFreePlayTwoJamber();
  void OnClickFreePlayGlimber();
  void OnClickFreePlayShottingGame();
  void OnClickCharacterTestMode();
  void OnClickCharacterTestV2Mode();
  void OnChallengeMenuClicked();
  void OnClickEvent(const std::string& scene);
  void OnClickHome();
  void OnClickFoodMode();
  void OnClickStartStoryMode();
  void OnClickTryWeekWithAds();
  void CheckNetworkAndStartStoryMode(bool isTryWeek, bool isAllowActiveScene, std::function<void()> onLoadedSceneCb);
  void ShowTryWeekAd();
  void OnTryWeekAdWatched();

 protected:
  /// Stops the background music (the audio manager's).
  virtual void StopMusic();

 private:
  /// The guarded mode buttons: difficulty to the level state, then the scene.
  void LeaveTo(std::string_view scene, std::string_view analytics);
  bool Guard();
  void StartStoryMode(bool isTryWeek, bool isAllowActiveScene, std::function<void()> onLoadedSceneCb);
  void GiveUpTryWeek(const char* toast);
  DifficultMode Difficulty() const;
};

/// Sends "INavigationMenu:click:" + screen through the screen tracker.
void Navigation(std::string_view screen);

}  // namespace game
