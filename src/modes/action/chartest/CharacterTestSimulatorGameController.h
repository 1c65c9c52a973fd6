// CharacterTestSimulatorGameController: the character test, the controller of the scene
// "GameCharTestSimulator". The chart's player notes fall as in the lane battle but no song
// audio plays (CharacterSimulatorMusicController keeps a silent clock): each touched note
// sounds its pitch with the tested character's voice for the note's lane through the
// piano-tone player. The player sets the pace:
//   - a press anywhere takes the lowest pending player note (CharacterTestTouch); a press on
//     another lane than the note's shifts its pitch by "OMNIW" semitones per lane (GetLaneMidi)
//   - a press before the note's time moves the song clock on to it, so the note stands at the
//     line (JumpToNoteIfEarly)
//   - a note that reaches 0.2 above the line untouched holds the song in PAUSE_TUTORIAL until
//     a note is touched (PauseAtUntouchedNote)
// No damage, no misses, no failure; after the last note the way back is "CharacterSelect".
// With `autoPress` (the --autoplay runs) the controller presses each player note on its own
// lane as it reaches the pause line.
// Main thread only.
#pragma once

#include <vector>

#include "battle/controller/GameController.h"
#include "engine/audio/AudioClip.h"
#include "frame/views/characters/CharacterConfig.h"
#include "modes/action/chartest/CharacterTestPresser.h"

namespace game {

class CharacterTestSimulatorGameController : public GameController, public CharacterTestPresser {
 public:
  /// The tested character (entry currentCharacterIndex of "CharacterConfig").
  CharacterData currentCharacter;
  /// Margin of the pause test: notes stop this far above the line (a negative margin).
  float pauseLineOffset = -0.2f;
  bool autoPress = false;

  /// The tested character and its voices, then the base start; a character the config does
  /// not list, or one without its template "chars_test_sim/<id>", takes the load-fail popup
  /// and the way back.
  void Start() override;
  /// The tested character's template takes the place of the map's player (PlaceTestedCharacter).
  engine::Routine LoadPlayerCharacterRoutine(engine::Handle<MapData> songMap) override;
  /// An object of "chars_test_sim/<id>" where the map's player stands (its scale by the
  /// selection scales), the old player destroyed; the sides are not swapped. False (logged,
  /// the map's player kept) when the object has no Character.
  bool PlaceTestedCharacter(MapData& map);

  // Play ----------------------------------------------------------------------------------------
  void HandleTouch() override;
  /// A player note is pressed on `pressedLane`: its pitch for that lane, judged, the pause
  /// lifted, the clock moved on when it was early.
  void PressNote(BoxBase& note, int pressedLane) override;
  void OnTouchedBox(BoxBase& note) override;
  void HandleTouchSuccessNote(BoxBase& /*note*/) override {}
  /// No damage and no miss count: the song waits instead.
  void MissNote(int lane, int damage) override;
  void HealthBarDecrease(float /*amount*/, float /*floor*/) override {}
  void PauseGame() override;
  void FocusCharacter(Character* /*character*/) override {}
  /// Every untouched player note at or past the pause line holds the song (PauseTutorial).
  void PauseAtUntouchedNote();

  // End -----------------------------------------------------------------------------------------
  void LeaveAfterEnding() override { NextLevel(); }
  void NextLevel() override;
  engine::Routine GoToHomeCor() override;

  // Set-up --------------------------------------------------------------------------------------
  /// currentCharacter from the config; false when it has no entry at the level state's index.
  bool LoadTestedCharacterData(const CharacterConfig& config);
  /// The piano-tone player's four lane voices and offsets for `song`.
  void SetUpCharacterInstruments(const Song& song);

  /// The pitch a press on `pressedLane` gives a note of `midi` on `noteLane`.
  static int GetLaneMidi(int pressedLane, int noteLane, int midi);
  /// The four lane voices from `voices`: a missing or unloaded voice gives `fallback`.
  static std::vector<engine::AudioClipPtr> LaneInstruments(const std::vector<engine::AudioClipPtr>& voices,
                                                           const engine::AudioClipPtr& fallback);
};

}  // namespace game
