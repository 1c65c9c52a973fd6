// BoxBase: one note on the playfield. The note never moves by itself: it is a child of a note
// container that the controller scrolls. Each frame it compares its height with the
// controller's lines (through NoteHost) and reacts: a miss when it leaves the touch window
// untouched, its perfect-line event when it reaches the line (the opponent's notes press
// themselves there), and its exit through the bottom line back into its pool. Presses, holds
// and releases arrive from the controller's touch handling: touchedBox, longTouchedBox and
// touchEnd. Score and health go through the controller; the singing characters are driven
// directly; the note draws itself by lane and side.
//
// Life of one use (the pool hands the object out again and again):
//   free -> initBox + setScaleBox -> live -> [missed] -> [at the line] -> [holding] -> ended
//   -> endMoving (gone: inactive, back in the pool).
//
// Template layout read by the code (every part optional except the head renderer):
//   icon            head renderer (on the note object or a child)
//   lineObj / line  long-note body object and its renderer (on that object); the body box is
//                   the renderer's `size` in Sliced/Tiled mode, else its sprite's size, and is
//                   one unit tall so that the body's vertical scale is its length
//   lineEnd         end-cap renderer on a child of lineObj, placed by `lineEndAnchor`
//   cloneLineObj / lineClone / lineCloneEnd  the held copies, laid out the same way
// A part with an ImageAnimate takes its frames from the NoteSpriteList of the note's object.
//
// Failures: a lane outside a body or cap array (and list) leaves that part's sprite alone; a
// lane outside the head arrays is logged once per note and hides the head. A non-finite length
// becomes a short note of "DBSIZE" with a log line. Calls after the end of a touch change
// nothing. Main thread only.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "battle/notes/BonusState.h"
#include "battle/notes/NoteRef.h"
#include "battle/notes/NoteSpriteList.h"
#include "battle/notes/PivotedSprites.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "frame/views/characters/NoteEventQuery.h"
#include "songdata/chart/BoxBaseData.h"

namespace engine {
class GameObject;
class SpriteRenderer;
namespace ui {
class Text;
}
}  // namespace engine

namespace game {

class NoteHost;
class ObjectPool;
class Character;

class BoxBase : public engine::Component {
 public:
  // Touch box half-width used by the touch search, and the declared layout values.
  static constexpr float SIZE_X = 0.79f;
  static constexpr float EXTRA_X = 0.3f;
  static constexpr float EXTRA_Y = 0.5f;
  /// Added to the tail height in the tail test.
  static constexpr float OFFSET_Y_END_LONG_NOTE = 0.0f;
  static constexpr float OFFSET_Y_SHOW_TOUCH = 0.5f;
  /// Hold distance between two hold splashes.
  static constexpr float SIZE_Y_SHOW_EFFECT = 3.0f;
  static constexpr float TOP_Y_OFFSET = 0.0f;
  /// A note is long from this length on (the controller's single-note box size).
  static constexpr float LONG_NOTE_MIN_LENGTH = 2.8f;

  // Sprites per lane, player's side and opponent's side (set by the template).
  std::vector<engine::SpritePtr> iconSpriteList, iconSpriteListOpponent;
  std::vector<engine::SpritePtr> lineSpriteList, lineSpriteListOpponent;
  std::vector<engine::SpritePtr> lineEndSpriteList, lineEndSpriteListOpponent;

  int boxID = 0;
  bool isTouched = false;
  int lengthNote = 0;  // declared, not used
  bool canTouchLong = false;
  /// Length in world units (short notes: their length value, long notes: the body length).
  float sizeY = 0;
  /// While true the note does no per-frame work.
  bool isBoxTouchFail = false;
  float timeDelay = 0;
  /// World height of the note at the press.
  float startTouchPositionY = 0;
  std::string noteTag;
  float noteStartTime = 0;
  int noteId = -1;
  int midi = 0;
  float midiLengthNote = 0;
  /// The partner of a linked pair (set by the note feed).
  NoteRef relationshipBox;
  engine::Handle<engine::GameObject> lineObj, cloneLineObj;
  engine::Handle<engine::ui::Text> scoreText;
  engine::Handle<engine::SpriteRenderer> icon, line, lineEnd, lineClone, lineCloneEnd;
  bool isLastBox = false;
  float touchDistance = 0;
  float touchContainerY = 0;
  /// Longest hold distance reached (long notes).
  float holdLength = 0;
  bool isTouchEnded = false;
  bool isTriggerExitBottom = false;
  bool isTriggerPerfect = false;
  bool isTriggerMissed = false;
  bool isHitTextShown = false;
  /// Rating of the press; kept when the note is reused, until its next rating.
  BonusState boxState = BonusState::BAD;
  int lane = 0;
  bool isOpponent = false;
  /// Neighbours in generation order (set by the note feed).
  NoteRef nextBox, previousBox;
  /// A hidden note keeps all its logic.
  bool isShowNote = true;
  /// Chart note id, handed to the characters and to hit splashes.
  int animIndex = 0;
  bool isMustTouch = true;
  float lastEffectHoldLength = 0;
  bool isMustTouchExactly = false;
  /// Hit splash template name (empty: the controller's default).
  std::string touchEffPrefab;
  /// Among notes under one press the lowest value wins, then the lowest note.
  int priorityCheckTouch = 10;
  bool isNoteDownToUp = false;
  /// A player's note that must be neither pressed nor missed.
  bool ignoreTouch = false;
  int touchIndex = -1;
  engine::Color customColor = engine::Color::white();
  /// The chart note this use stands for; its bpm is read at the perfect line.
  std::optional<BoxBaseData> boxBaseData;

  // Layout of the body parts (what a rect layout would call pivot and anchors).
  engine::Vec2 linePivot{0.5f, 0.0f};
  engine::Vec2 lineEndAnchorMin{0.5f, 1.0f}, lineEndAnchorMax{0.5f, 1.0f};
  engine::Vec2 lineClonePivot{0.5f, 0.0f};
  engine::Vec2 lineCloneEndAnchorMin{0.5f, 1.0f}, lineCloneEndAnchorMax{0.5f, 1.0f};

  engine::Event<> onInit, onPerfectLine, onMiss, onTap;

  // Set-up -----------------------------------------------------------------------------------
  /// Stores the controller and the pool; called once after the object is made. Neither is
  /// owned. When the controller is a component, the note stops calling it once it is gone.
  void setInfo(NoteHost* controller, ObjectPool* pool);
  /// The controller, or null (none set, or its component destroyed).
  NoteHost* host() const;
  ObjectPool* pool() const { return pool_; }

  /// (Re)initialises a note taken from the pool for one chart note: clears the per-use
  /// flags (not `boxState`, `nextBox`, `previousBox`), stores the values, starts the one-step
  /// touch reset, draws the lane and fires onInit. Every call starts a new use.
  void initBox(int boxID, float midiLengthNote, engine::Vec3 localPosition, int lane, int animIndex, bool isOpponent,
               bool isShowNote, std::string_view noteTag, float noteStartTime, int noteId, int midi);
  /// Use number of this object: incremented by every initBox.
  uint32_t useNumber() const { return use_; }

  /// Short notes take the scale (DBSIZE, DBSIZE, 0); long notes (length 2.8 or more) go to
  /// SetScaleBoxForLongNote.
  void setScaleBox(float length);
  void SetScaleBoxForLongNote(float length);

  // Drawing ------------------------------------------------------------------------------------
  void SetLaneSprites(int lane);
  /// With an ImageAnimate on the renderer's object and an entry for the lane in the side's
  /// list, that entry's frames become the animation's; else the side's array entry (when the
  /// lane is inside it). Returns false when neither could be applied.
  bool ApplyLaneSprite(engine::SpriteRenderer& renderer, int lane, const std::vector<engine::SpritePtr>& array,
                       const std::vector<engine::SpritePtr>& arrayOpponent, const std::vector<SpriteListData>* lists,
                       const std::vector<SpriteListData>* listsOpponent);
  /// Tints every part present with `customColor`, keeping each renderer's alpha.
  void ApplyCustomColor();
  /// Redraws the lane as if `isOpponent` were `asOpponent`, then restores `isOpponent`.
  void UpdateNoteSprite(bool asOpponent);

  // Play ------------------------------------------------------------------------------------------
  void Update() override;
  void HandleUpdateForTwoJamberMode();
  /// The tail has passed the perfect line of the note's direction.
  bool IsTailPassPerfectLine() const;
  void CheckMissNote();
  /// Two-player miss hand-off to the controller.
  void HandleMissNote();
  /// A press. False (and nothing changes) when the note was already pressed.
  bool touchedBox(float touchDistance, float touchContainerY);
  /// One frame of holding a long note; nothing for short, untouched or ended notes.
  void longTouchedBox(float holdDistance);
  /// Closes the touch and gives the score; nothing when untouched or already ended.
  void touchEnd();
  /// Leaves play: inactive, back to the pool, counted as passed.
  void endMoving();
  /// Sets `isTriggerPerfect` and fires onPerfectLine; called by the controller's
  /// perfect-line handling.
  virtual void OnTriggerPerfect();
  void reset();

  // Queries -------------------------------------------------------------------------------------
  bool IsLongNote() const { return IsLongNote(sizeY); }
  static bool IsLongNote(float length) { return length >= LONG_NOTE_MIN_LENGTH; }
  bool IsMustTouch() const { return isMustTouch && !ignoreTouch; }
  bool IsTouchEnd() const { return isTouched && isTouchEnded; }
  /// The touch state is still to be cleared after the spawn's physics step: a press before
  /// then does not last.
  bool touchResetPending() const { return resetRoutine_.running(); }
  /// Frame bytes of that reset's routine, one per note in play at most (room reserved at load).
  static std::size_t TouchResetRoutineBytes();
  BonusState GetBoxState() const { return boxState; }
  /// Long: ceil(holdLength / DBSIZE); short: 1.
  int TotalTouchedNotes() const;
  /// Long: ceil(holdLength / DBSIZE) + B + d; short: trunc(SpeedMultiplier x (B + d + 1)),
  /// with B the controller's bonus for `boxState` and d the difficulty (0 without controller).
  int calculateScore() const;
  /// ceil(length / DBSIZE x 0.5), clamped to 1 .. MAXHLNC.
  static int calculateLength(float length);
  float getTopAnchor() const;
  float getTopAnchorLocal() const;
  bool isBonus() const { return false; }

 private:
  /// Touch, line and hold state back to a fresh note's (the link to a paired note too).
  void ClearPlayState();
  static engine::Routine ResetTouchAfterPhysicsStep(BoxBase* note);
  void ShowHitText();
  void PressLongNote();
  void PressShortNote();
  void SingSide(void (Character::*sing)(int));
  void ApplyTwoPlayerMasks();
  void ApplyLongLayout();
  void SetHeadShown(bool shown);
  void SetPartShown(const engine::Handle<engine::SpriteRenderer>& part, bool shown);
  /// Fills the reused query and sends it to the dispatcher; false without one.
  bool SendNoteEvent(int type);
  float PerfectLineHeight() const;
  float ContainerHeight() const;

  NoteHost* gameController_ = nullptr;
  engine::Handle<engine::Component> controllerComponent_;
  bool controllerIsComponent_ = false;
  ObjectPool* pool_ = nullptr;
  uint32_t use_ = 0;
  engine::RoutineHandle resetRoutine_;
  PivotedSprites pivoted_;
  NoteEventQuery eventQuery_;  // refilled at each send
  bool warnedHeadLane_ = false;
  bool headLaneValid_ = true;
};

}  // namespace game
