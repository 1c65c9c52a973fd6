// AnimationTool: the component a stage's scripted clips call at chosen frames. It keeps no
// state of its own: every operation forwards to the running battle (GameController::THIS),
// its stage (the controller's MapData), the level state, the audio manager or the activity
// bus, and does nothing when the piece it needs is absent.
//
// Calls arrive as named messages (OnMessage): an animator's frame event carries an
// engine::AnimationEvent, a written call of a callback list an int, float, text, object or
// asset name. Where an operation has two forms the argument picks one: an int or a float from
// a callback list; from a frame event the float form when floatParameter is set, else the int
// form; an object, or a text naming a child of the stage. Assets travel by name: an animation
// controller is a character art "<folder>/<id>" (or "<id>" in "chars"), a clip an audio
// effect name, an action event its id, a note mapping a child of the stage holding one.
//
// Guards, beyond forwarding: two-value texts ("zoom:seconds", "stage:camera") need exactly two
// parts (else ignored and logged), negative seconds count as 0, a map zoom of -1 (a stage of
// scale 0) is ignored and logged, non-finite health amounts and
// score ratios are ignored and logged, and scores are clamped to the int range. An unknown
// frame-event operation or an argument of the wrong kind is logged once per name and skipped.
// Main thread only.
#pragma once

#include <any>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class Character;
struct CharacterArt;
class GameController;
class MapData;
class NoteMappingData;
struct ActionEvent;

/// "a:b" as two invariant floats; nothing unless the text has exactly two numeric parts.
std::optional<std::pair<float, float>> ParseTwoFloats(std::string_view text);
/// "stage:camera" as its two parts; nothing unless there are exactly two.
std::optional<std::pair<std::string_view, std::string_view>> SplitTwo(std::string_view text);
/// score x ratio cut toward zero and clamped to the int range (ratio must be finite).
int ScaledScore(int score, float ratio);
/// score + n clamped to the int range.
int AddedScore(int score, int n);

class AnimationTool : public engine::Component {
 public:
  // Characters and stage.
  /// A costume change of the side's character: its animator, icons and speed clips from `art`,
  /// the health bar redrawn, and the pixels of what it wore before let go unless something shown
  /// draws with them. The controller forms change the animator alone (no icons to take).
  void ChangeMyPlayer(const CharacterArt& art);
  void ChangeOpponentPlayer(const CharacterArt& art);
  void ChangePartnerPlayer(const CharacterArt& art);
  void ChangeMyPlayer(const engine::AnimatorControllerPtr& controller);
  void ChangeOpponentPlayer(const engine::AnimatorControllerPtr& controller);
  void ChangePartnerPlayer(const engine::AnimatorControllerPtr& controller);
  void ChangeMyPlayerInMap(engine::GameObject* object);
  void ChangeMyPlayerInMap(std::string_view childName);
  void ChangeOpPlayerInMap(engine::GameObject* object);
  void ChangeOpPlayerInMap(std::string_view childName);
  void ChangePartnerInMap(engine::GameObject* object);
  /// 0: the partner, 1: the player side, any other value: the opponent side.
  void FocusCharacter(int who);
  void LockFocusCharacter();
  void UnlockFocusCharacter();
  void FocusSceneObject(engine::GameObject* object);
  void UnFocusSceneObjectIn(float seconds);
  void ChangeTapArea(const std::string& templateName);
  void MappingNote(const NoteMappingData* mapping);

  // Camera and screen.
  void SetMapZoom(std::string_view zoomAndSeconds);
  void SetCameraZoom(std::string_view zoomAndSeconds);
  void ScreenShakePosition(std::string_view stageAndCamera);
  void ScreenShakeRotation(std::string_view stageAndCamera);
  void ScreenShakeScale(std::string_view stageAndCamera);

  // Health, score and rules.
  void ChangeMainPlayerHealth(int amount);
  void ChangeMainPlayerHealth(float amount);
  void ChangeHeroHealth(float amount);
  void SetPlayerHealth2(int value);
  void ChangePlayerHealth2(int delta);
  void AddGameScore(int n);
  void AddGameScore(float ratio);
  void ChangeHPReduceWhenMissNote(float damage);
  void ResetHPReduceWhenMissNote();
  void ChangeHPReduceWhenPressWrongNote(float damage);
  void ResetHPReduceWhenPressWrongNote();
  void ChangeHpBonusByLongNoteRatio(float ratio);
  void ResetHpBonusByLongNoteRatio();
  void ChangeHealthIncreaseRatio(float ratio);
  void ResetHealthIncreaseRatio();
  void ChangeMinHPRemainWhenEnemyDamage(int minimum);

  // Flow, sound and others.
  void NextLevel();
  void GoToHome();
  void PlaySound(const std::string& clip);
  /// An empty name stops the music.
  void PlayBGMusic(const std::string& clip);
  void FireActionEvent(const ActionEvent& event);
  void ChangeListSongWeekStoryMode(std::string_view text);
  /// Starts the registered word game (TextGameLink) with that countdown limit; nothing without one.
  void ShowTextGameController(int seconds);

  /// The character on the player side (the opponent's slot while the sides are swapped), the
  /// other side, and the partner; null when absent or being destroyed.
  static Character* PlayerSide();
  static Character* OpponentSide();
  static Character* Partner();

  /// Answers the operations above by name (see the top).
  bool OnMessage(std::string_view message, const std::any& arg) override;

 private:
  bool Dispatch(std::string_view message, const std::any& arg);
  void Shake(std::string_view op, std::string_view text,
             void (GameController::*shake)(std::string_view, std::string_view));
  void Warn(std::string_view message, std::string_view why);
  std::vector<std::string> warned_;
};

}  // namespace game
