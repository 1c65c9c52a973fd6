// BoxBase: set-up, geometry, queries. Drawing is in BoxBaseDraw.cpp, play in BoxBasePlay.cpp.
#include "battle/notes/BoxBase.h"

#include <algorithm>
#include <cmath>

#include "battle/notes/NoteHost.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "frame/config/GameConfig.h"
#include "frame/views/Boosts.h"

namespace game {

// The cast finds out whether the controller is also a component, whose handle can tell when it is
// destroyed. The separate bool is needed because an empty handle alone could mean either a
// destroyed component or a controller that was not one.
void BoxBase::setInfo(NoteHost* controller, ObjectPool* pool) {
  gameController_ = controller;
  pool_ = pool;
  auto* component = dynamic_cast<engine::Component*>(controller);
  controllerIsComponent_ = component != nullptr;
  controllerComponent_ = component;
}

NoteHost* BoxBase::host() const {
  if (controllerIsComponent_ && !controllerComponent_) return nullptr;
  return gameController_;
}

void BoxBase::initBox(int boxID_, float midiLengthNote_, engine::Vec3 localPosition, int lane_, int animIndex_,
                      bool isOpponent_, bool isShowNote_, std::string_view noteTag_, float noteStartTime_, int noteId_,
                      int midi_) {
  ++use_;
  // This also drops relationshipBox, so a linked pair has to be joined after initBox, not before.
  ClearPlayState();
  timeDelay = 0;
  ignoreTouch = false;

  boxID = boxID_;
  lane = lane_;
  animIndex = animIndex_;
  noteTag.assign(noteTag_);
  noteStartTime = noteStartTime_;
  noteId = noteId_;
  midi = midi_;
  midiLengthNote = midiLengthNote_;
  isOpponent = isOpponent_;
  isShowNote = isShowNote_;
  touchIndex = -1;
  transform().SetLocalPosition(localPosition);
  scoreText = nullptr;

  // A note reused within the same physics step may still have the last use's reset pending; it is
  // stopped so that one reset runs per use.
  if (resetRoutine_.running()) StopRoutine(resetRoutine_);
  if (gameObject().activeInHierarchy()) resetRoutine_ = StartRoutine(ResetTouchAfterPhysicsStep(this));

  // Drawing reads isOpponent and isShowNote, and the masks read isNoteDownToUp, so the first two
  // are stored above and the direction must be set before initBox. The controller and the onInit
  // listeners come last and see a complete note.
  SetLaneSprites(lane);
  if (NoteHost* h = host(); h && h->isTwoJamberMode()) ApplyTwoPlayerMasks();
  ApplyCustomColor();
  if (NoteHost* h = host()) h->NoteEntersPlay(*this);
  onInit.Invoke();
}

// The note is the routine's host: the routine ends with the note's play, never outliving it.
engine::Routine BoxBase::ResetTouchAfterPhysicsStep(BoxBase* note) {
  co_await engine::FixedStep{};
  // Clears these flags a second time, so a press made between initBox and the physics step is
  // dropped; other press values, such as touchDistance, are left as they are.
  note->isTouched = false;
  note->isTouchEnded = false;
  note->canTouchLong = false;
  note->SetHeadShown(note->isShowNote);
}

// Creates the routine just to measure its frame. The null note is acceptable because the body
// first uses it after the co_await.
std::size_t BoxBase::TouchResetRoutineBytes() { return ResetTouchAfterPhysicsStep(nullptr).frameBytes(); }

void BoxBase::reset() {
  ClearPlayState();
  noteStartTime = 0;
}

void BoxBase::ClearPlayState() {
  isTouched = false;
  canTouchLong = false;
  isHitTextShown = false;
  touchDistance = 0;
  touchContainerY = 0;
  holdLength = 0;
  isTouchEnded = false;
  isTriggerExitBottom = false;
  isTriggerPerfect = false;
  isTriggerMissed = false;
  isLastBox = false;
  lastEffectHoldLength = 0;
  relationshipBox.reset();
}

// Geometry ----------------------------------------------------------------------------------------

void BoxBase::setScaleBox(float length) {
  const float size = GameConfig::defaultNoteSize;
  // Tested before the long-note check: positive infinity would count as long, and NaN would fail
  // the comparison and be stored in sizeY.
  if (!std::isfinite(length)) {
    engine::Log().warn("Note {} (lane {}): length is not a number, drawn as a short note", boxID, lane);
    length = size;
  }
  if (IsLongNote(length)) {
    SetScaleBoxForLongNote(length);
    return;
  }
  sizeY = length;
  transform().SetLocalScale({size, size, 0});
}

void BoxBase::SetScaleBoxForLongNote(float length) {
  const bool up = isNoteDownToUp;
  sizeY = length;
  // Undoes the scale a short use left on this pooled object, because here the body object carries
  // the length instead.
  transform().SetLocalScale({1, 1, 1});
  linePivot = {0.5f, up ? 1.0f : 0.0f};
  lineEndAnchorMin = lineEndAnchorMax = {0.5f, up ? 0.0f : 1.0f};
  // The cap inherits the body's vertical scale, so it is divided out: at length 4 the cap gets
  // 0.25 and ends at 1, or at -1, flipped, when the note is not down-to-up. The length must not be
  // zero.
  if (lineEnd) lineEnd->transform().SetLocalScale({1, (up ? 1.0f : -1.0f) / length, 0});
  if (lineObj) {
    lineObj->SetActive(true);
    lineObj->transform().SetLocalScale({1, length, 0});
  }
  ApplyLongLayout();
}

namespace {

// The body's box in its own units: the drawn size in Sliced/Tiled mode, else the sprite's.
engine::Vec2 BodyBox(const engine::SpriteRenderer& body) {
  if (body.drawMode != engine::SpriteDrawMode::Simple) return body.size;
  // Without a sprite a unit box is used, so the cap can still be placed.
  return body.sprite ? body.sprite->size() : engine::Vec2{1, 1};
}

// Places a cap on its body's box the way a rect layout places a child by its anchors.
void PlaceCap(engine::SpriteRenderer& cap, const engine::SpriteRenderer& body, engine::Vec2 pivot,
              engine::Vec2 anchorMin, engine::Vec2 anchorMax) {
  // Works in the body's own units. Pivot y 0 with anchor y 1 on a box one unit tall gives y 1, the
  // top end; pivot y 1 with anchor y 0 gives -1, the bottom end. The body's scale then stretches
  // this to the note's length.
  const engine::Vec2 box = BodyBox(body);
  const float ax = (anchorMin.x + anchorMax.x) * 0.5f;
  const float ay = (anchorMin.y + anchorMax.y) * 0.5f;
  const engine::Vec3 old = cap.transform().localPosition();
  cap.transform().SetLocalPosition({(ax - pivot.x) * box.x, (ay - pivot.y) * box.y, old.z});
}

}  // namespace

// Has to run again after any change of sprite or pivot: SetLaneSprites puts in the lane's sprite
// as it is, without linePivot applied.
void BoxBase::ApplyLongLayout() {
  if (line) {
    line->sprite = pivoted_.Get(line->sprite, linePivot);
    if (lineEnd) PlaceCap(*lineEnd, *line, linePivot, lineEndAnchorMin, lineEndAnchorMax);
  }
  if (lineClone) {
    lineClone->sprite = pivoted_.Get(lineClone->sprite, lineClonePivot);
    if (lineCloneEnd) PlaceCap(*lineCloneEnd, *lineClone, lineClonePivot, lineCloneEndAnchorMin, lineCloneEndAnchorMax);
  }
}

// Queries ------------------------------------------------------------------------------------------

int BoxBase::TotalTouchedNotes() const {
  // A long note that was not held gives 0, not 1.
  if (!IsLongNote()) return 1;
  return static_cast<int>(std::ceil(holdLength / GameConfig::defaultNoteSize));
}

int BoxBase::calculateScore() const {
  NoteHost* h = host();
  const int bonus = h ? h->GetScoreTouchedBonus(boxState) : 0;
  const int difficulty = h ? h->gameDifficultMode() : 0;
  if (IsLongNote()) return static_cast<int>(std::ceil(holdLength / GameConfig::defaultNoteSize)) + bonus + difficulty;
  // With bonus 2, difficulty 1 and a multiplier of 1.2, the result is 1.2 x 4 = 4.8, cut to 4. The
  // multiplier does not apply to long notes.
  return static_cast<int>(ActiveBoosts::SpeedMultiplier() * static_cast<float>(bonus + difficulty + 1));
}

int BoxBase::calculateLength(float length) {
  const int segments = static_cast<int>(std::ceil(length / GameConfig::defaultNoteSize * 0.5f));
  // The inner max keeps the upper bound at 1 or more, since std::clamp is undefined when the upper
  // bound is below the lower. If the note size were 2, a length of 7 would give 1.75, rounded up
  // to 2.
  return std::clamp(segments, 1, std::max(1, GameConfig::maxLongNoteParts));
}

float BoxBase::getTopAnchor() const { return transform().position().y + sizeY; }

float BoxBase::getTopAnchorLocal() const { return transform().localPosition().y + sizeY + 0.1f; }

}  // namespace game
