// NoteHost: what a note asks of the battle that owns it. The game controller implements it;
// unit tests use a recording fake. Every call is made on the main thread, from the note's
// per-frame update or from a press, hold or release the controller's touch handling passes on.
//
// A note never keeps a pointer to anything it is handed here across frames: the note passed
// to a call is valid for the duration of the call, and the controller keeps notes through
// NoteRef (see NoteRef.h).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "battle/notes/BonusState.h"
#include "engine/core/Math.h"

namespace engine {
class Transform;
}

namespace game {

class BoxBase;
class Character;

class NoteHost {
 public:
  virtual ~NoteHost() = default;

  // State ---------------------------------------------------------------------------------
  /// The state machine is PLAYING; notes do nothing in any other state.
  virtual bool isPlaying() const = 0;
  /// The two-player split-screen mode runs (its own per-frame path and masks).
  virtual bool isTwoJamberMode() const = 0;
  /// The controller is the food mode's (or derives from it): held long notes give no health.
  virtual bool IsFoodMode() const = 0;
  /// The level's difficulty as a number: easy 0, normal 1, hard 2.
  virtual int gameDifficultMode() const = 0;
  /// Health lost on a miss when above 0; otherwise the note's own hold-segment count.
  virtual float damageReceivedWhenMissNote() const = 0;
  /// Health per held long-note segment past the first.
  virtual float hpBonusByLongNoteRatio() const = 0;
  /// The opponent's notes are drawn with the player's sprites.
  virtual bool IsOpNoteSameWithPlayer() const = 0;

  // Play ------------------------------------------------------------------------------------
  /// The note started a use: initBox has set its lane and side.
  virtual void NoteEntersPlay(BoxBase& /*note*/) {}
  /// The note goes back to its pool.
  virtual void NoteLeavesPlay(BoxBase& /*note*/) {}

  // Lines (each is asked every frame by every live note) -----------------------------------
  /// The note has left the touch window downstream of the perfect line.
  virtual bool IsBoxPassTouchArea(BoxBase& note) = 0;
  /// The note has left the field through the bottom line.
  virtual bool isTriggerExitBottom1(BoxBase& note) = 0;
  /// The note is at or past the perfect line; the first time for a note this runs the
  /// controller's perfect-line handling, which calls the note's OnTriggerPerfect.
  virtual bool isTriggerPerfect(BoxBase& note) = 0;
  /// The perfect line of the notes travelling upwards (or downwards); null when the scene
  /// has none (the note then measures against height 0).
  virtual engine::Transform* GetPerfectArea(bool upwards) = 0;
  /// The scrolling container of the notes travelling upwards (or downwards); null when none.
  virtual engine::Transform* GetBoxsContainer(bool upwards) = 0;

  // Judgement, score and health -------------------------------------------------------------
  /// A note took its first touch (voice track back on, haptics, focus timer).
  virtual void TruePressButton(bool isOpponent) = 0;
  /// A press that no chart event took over: health for the player, damage from the opponent.
  virtual void HandleTouchSuccessNote(BoxBase& note) = 0;
  /// A player note left the touch window untouched and costs `damage`.
  virtual void MissNote(int lane, int damage) = 0;
  /// The two-player mode's miss of an untouched note; the base controller does nothing.
  virtual void HandleMissNote(BoxBase& note) = 0;
  /// Called at the end of every accepted press.
  virtual void OnTouchedBox(BoxBase& note) = 0;
  virtual void AddScore(int score) = 0;
  /// The score bonus of a rating.
  virtual int GetScoreTouchedBonus(BonusState state) = 0;
  /// A note left the field (`isPlayerNote`: it was the player's).
  virtual void countBoxPass(bool isPlayerNote) = 0;

  // Effects ---------------------------------------------------------------------------------
  /// Rates the press, counts it and shows its rating text; returns the rating.
  virtual BonusState PlayBoxTouchedEffectText(BoxBase& note) = 0;
  /// A hit splash at a world `position` for chart note id `index`, from template
  /// `templateName` (empty: the controller's default splash).
  virtual void addTouchEffect(BoxBase& note, engine::Vec3 position, int index, const std::string& templateName) = 0;
  virtual void PlayTouchAnim(int lane, bool upwards) = 0;
  virtual void StartLoopTouchAnim(int lane, bool upwards) = 0;
  virtual void StopLoopTouchAnime(int lane, bool upwards) = 0;
  /// A medium-impact haptic pulse (the player's presses and hold splashes). The default sends
  /// it through the game's haptics switch (HapticFeedback), which drops it while vibration is
  /// off.
  virtual void HapticMedium();

  // Autoplay ----------------------------------------------------------------------------------
  /// A line an autoplayer plays: the notes under `container` travelling `upwards`, pressed
  /// when they reach `line`; `withOpponent`: the opponent's notes too.
  struct AutoPlayLine {
    engine::Transform* container = nullptr;
    engine::Transform* line = nullptr;
    bool upwards = false;
    bool withOpponent = false;
  };
  /// The lines an autoplayer plays (`out` is cleared first): here the player's falling notes.
  virtual void AutoPlayLines(std::vector<AutoPlayLine>& out) {
    out.assign({AutoPlayLine{GetBoxsContainer(false), GetPerfectArea(false), false, false}});
  }

  // Map data ----------------------------------------------------------------------------------
  /// The player's characters singing notes of `noteTag` (never holds a null).
  virtual std::vector<Character*> GetMyPlayer(std::string_view noteTag) = 0;
  /// The opponent's characters singing notes of `noteTag` (never holds a null).
  virtual std::vector<Character*> GetOpPlayer(std::string_view noteTag) = 0;
  /// Damage from the opponent's notes never takes health below this.
  virtual int minHPRemainWhenEnemyDamage() const = 0;

  // Health bar --------------------------------------------------------------------------------
  /// The health bar's Decrease(amount, floor); a negative amount raises health.
  virtual void HealthBarDecrease(float amount, float floor) = 0;

  // Pre-game-over screen (both do nothing while the scene has none) ------------------------
  /// The note whose miss may end the song.
  virtual void SetMissNoteTarget(BoxBase& note) = 0;
  /// A press taken over by a hurt-note event: the cause becomes HURT_NOTE and this note the
  /// touched target.
  virtual void SetHurtNoteTarget(BoxBase& note) = 0;
};

}  // namespace game
