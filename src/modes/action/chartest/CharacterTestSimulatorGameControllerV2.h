// CharacterTestSimulatorGameControllerV2: the second character test, the controller of the
// scene "GameCharTestSimulatorV2". A window of the song (CharacterTestSimulatorMusicControllerV2)
// plays with its real audio on hard, with the sides swapped: the player plays the chart's
// opponent notes, and the character on the player's side stands alone on a bare stage
// (`defaultMapObject`; the map is hidden; a stage video that plays the song goes on unseen).
// Both tracks start muted: the vocal comes up with each player hit and goes down again when
// the other side sings after the player's last note ended (more than "OTTOHRV" later); the
// instrumental stays silent. As in the first
// version the player sets the pace:
//   - a press anywhere takes the earliest made pending player note (CharacterTestTouch)
//   - a press more than "OTMUMT" seconds before its note moves the song on to it
//   - an untouched note "OPTPY" below the line holds the song in PAUSE_TUTORIAL until a note
//     is touched; the pause menu keeps that hold (stateBeforePause)
// No damage, no wrong presses; chart events stop after the jump to the window's start. The
// song ends at the window's end through the battle's end flow (result, then the list
// "LevelSelectCharTestSimulatorV2"). With `autoPress` (the --autoplay runs) the controller
// presses each player note on its own lane as it reaches the line.
// Main thread only.
#pragma once

#include <map>
#include <string>

#include "battle/controller/GameController.h"
#include "modes/action/chartest/CharacterTestPresser.h"

namespace game {

class CharacterTestSimulatorGameControllerV2 : public GameController, public CharacterTestPresser {
 public:
  /// Sorting orders are raised this much for the shown character.
  static constexpr int kSortingRaise = 50;
  /// Where the shown character stands (world).
  static constexpr engine::Vec3 kShownAt{0, -0.5f, 0};
  /// A rating text's centre above the shown character's head (world units): its combo count
  /// under the rating word stays clear of the head.
  static constexpr float kRatingAboveHead = 1.0f;

  /// The bare stage that holds the shown character and the rating texts (scene value).
  engine::Handle<engine::GameObject> defaultMapObject{};
  /// The camera focus never moves in this mode.
  bool focusDisabled = true;
  /// Sorting orders of the raised characters before the raise, by object name.
  std::map<std::string, int> savedSortingOrders;
  bool charactersSwapped = false;
  /// Start + sound length of the last player note hit (seconds).
  float playerNoteEndTime = 0;
  /// The state the pause menu left.
  GameState stateBeforePause = GameState::PLAYING;
  bool autoPress = false;

  // Set-up ---------------------------------------------------------------------------------------
  /// The map's sequences and character choices are off for this mode.
  void OnMapLoaded(MapData* map) override;
  void ApplyAnimationSettings() override { ClearMapAnimations(); }
  /// Once per controller: the sides swapped (the level state's isSwapCharacter set).
  void ApplySwapCharacter(const Song& song) override;
  /// After loading: no special note looks, no tap sprites, both tracks muted, no opponent
  /// notes shown; the tested character alone again (the load may have finished after the jump).
  void OnGameReady() override;
  /// The base jump, the character alone, and no chart event from here on.
  void SkipTime(float seconds) override;
  /// Swapped sides; the map's player raised, moved under `defaultMapObject` at kShownAt
  /// (a scale below 0.1 made 0.5 × its selection scale); the map hidden, the focus locked.
  void ShowTestedCharacterAlone();
  /// A new rating text goes under the bare stage (the map is hidden); every rating text
  /// shows above the shown character's head, not over the character standing where the
  /// stage's ratings would be.
  TextScoreBonusEffect* TakeRatingTextEffect() override;

  // Play ------------------------------------------------------------------------------------------
  void HandleTouch() override;
  /// A player note pressed: judged where it is, the hold lifted, the song moved on when the
  /// press came more than "OTMUMT" early.
  void PressNote(BoxBase& note, int pressedLane) override;
  /// The vocal gate (see the top).
  void HandleTouchSuccessNote(BoxBase& note) override;
  /// A haptic for the player's notes; the vocal is the gate's alone.
  void TruePressButton(bool isOpponent) override;
  /// Only the lane's flash: no damage.
  void MissPressButton(int lane, bool downToUp) override { PlayTouchAnim(lane, downToUp); }
  /// The untouched notes hold the song instead.
  void MissNote(int /*lane*/, int /*damage*/) override { PauseTutorial(); }
  void HealthBarDecrease(float /*amount*/, float /*floor*/) override {}
  void PauseGame() override;
  /// Back to a tutorial hold when the pause menu was opened in one; else the base resume.
  void ResumeGame() override;
  void FocusCharacter(Character* character) override;
  /// Every untouched player note "OPTPY" or more below the line holds the song.
  void PauseAtUntouchedNote();

  // End -------------------------------------------------------------------------------------------
  engine::Routine GoToHomeCor() override;

 private:
  void SetTrackVolume(bool voice, float volume);
  /// The map's stage video, which carries the song's clock when the song plays with one,
  /// moved onto the bare stage and made invisible.
  void KeepVideoClock(MapData& map);
  /// Raises `character`'s sorting order once per object name.
  void RaiseOnce(Character& character);
};

}  // namespace game
