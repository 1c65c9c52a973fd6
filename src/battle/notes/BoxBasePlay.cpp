// BoxBase: the per-frame update, miss, press, hold, release and leaving play.
#include <algorithm>
#include <cmath>

#include "battle/notes/BoxBase.h"
#include "battle/notes/NoteHost.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "frame/pool/ObjectPool.h"
#include "frame/views/characters/Character.h"
#include "frame/views/characters/ChartEvents.h"

namespace game {

// Per frame ------------------------------------------------------------------------------------------

void BoxBase::Update() {
  NoteHost* h = host();
  if (!h || !h->isPlaying() || isBoxTouchFail) return;
  // The two-player path replaces the rest of the frame; on it, opponent notes are not pressed from
  // here.
  if (h->isTwoJamberMode()) {
    HandleUpdateForTwoJamberMode();
    return;
  }
  // The flag is set before the call, so a note that stays past the window is handled once, not on
  // each frame. This runs before the exit test because endMoving may hand the note back to its
  // pool.
  if (!isTriggerMissed && h->IsBoxPassTouchArea(*this)) {
    isTriggerMissed = true;
    CheckMissNote();
  }
  if (!isTriggerExitBottom && h->isTriggerExitBottom1(*this)) {
    isTriggerExitBottom = true;
    endMoving();
    return;  // back in the pool: nothing more this frame
  }
  if (isMustTouch) {
    // An opponent note presses itself on reaching the line. The line test stays true further on,
    // but touchedBox refuses a note that is already touched, so asking on each frame still gives
    // one press.
    if (h->isTriggerPerfect(*this) && isOpponent) touchedBox(0, ContainerHeight());
    if (isOpponent) {
      // The hold distance is the travel since the press: pressed at y 2 and now at -1.5 gives 3.5.
      if (IsLongNote() && isTouched)
        longTouchedBox(std::fabs(startTouchPositionY - transform().position().y));
      return;
    }
  } else if (isOpponent) {
    return;
  }
  // Ends a player's hold once the tail has passed, even when no hold call arrives in this frame.
  if (IsLongNote() && isTouched && IsTailPassPerfectLine()) touchEnd();
}

// Misses of either side go to HandleMissNote here, and no note is pressed, whichever side it
// belongs to.
void BoxBase::HandleUpdateForTwoJamberMode() {
  NoteHost* h = host();
  if (!h) return;
  if (!isTriggerMissed && h->IsBoxPassTouchArea(*this)) {
    isTriggerMissed = true;
    HandleMissNote();
  }
  if (!isTriggerExitBottom && h->isTriggerExitBottom1(*this)) {
    isTriggerExitBottom = true;
    endMoving();
    return;
  }
  // Called for its side effect, the line handling on a note's first arrival; the answer is not
  // used.
  if (isMustTouch) h->isTriggerPerfect(*this);
  if (IsLongNote() && isTouched && IsTailPassPerfectLine()) touchEnd();
}

// The tail trails the head by sizeY. Going up with the line at 3 and sizeY 2, this turns true when
// the head reaches 5. Going down with the line at -3, the head must reach -5 minus
// OFFSET_Y_END_LONG_NOTE.
bool BoxBase::IsTailPassPerfectLine() const {
  const float line = PerfectLineHeight();
  const float height = transform().position().y;
  if (isNoteDownToUp) return line <= height - sizeY;
  return line >= height + sizeY + OFFSET_Y_END_LONG_NOTE;
}

float BoxBase::PerfectLineHeight() const {
  NoteHost* h = host();
  engine::Transform* area = h ? h->GetPerfectArea(isNoteDownToUp) : nullptr;
  return area ? area->position().y : 0.0f;
}

float BoxBase::ContainerHeight() const {
  NoteHost* h = host();
  engine::Transform* container = h ? h->GetBoxsContainer(isNoteDownToUp) : nullptr;
  return container ? container->position().y : 0.0f;
}

void BoxBase::OnTriggerPerfect() {
  isTriggerPerfect = true;
  onPerfectLine.Invoke();
}

// Miss ------------------------------------------------------------------------------------------------

bool BoxBase::SendNoteEvent(int type) {
  Zorb::EventHandler* dispatcher = Zorb::EventHandler::ins.get();
  if (!dispatcher) return false;
  // The query is a member refilled for each event, so every field read by a handler has to be set
  // again here.
  eventQuery_.noteId = animIndex;
  eventQuery_.noteTag.assign(noteTag);
  eventQuery_.mustHitSection = !isOpponent;
  return dispatcher->HandleEvent(this, static_cast<NoteEventType>(type), eventQuery_);
}

void BoxBase::CheckMissNote() {
  NoteHost* h = host();
  if (!h || isTouched || !h->isPlaying() || isOpponent || !isMustTouch || ignoreTouch) return;
  if (SendNoteEvent(static_cast<int>(NoteEventType::MISS_NOTE))) return;  // an event took the miss over
  const float configured = h->damageReceivedWhenMissNote();
  int damage = 1;
  // A configured value wins over the note's length and loses its fraction: 2.7 costs 2. With 0
  // configured, a short note costs 1.
  if (configured > 0) damage = static_cast<int>(configured);
  else if (IsLongNote()) damage = calculateLength(sizeY);
  h->MissNote(lane, damage);
  h->SetMissNoteTarget(*this);
  onMiss.Invoke();
}

// Unlike CheckMissNote, this tests neither isOpponent nor ignoreTouch and sends no chart event.
void BoxBase::HandleMissNote() {
  NoteHost* h = host();
  if (!h || isTouched || !h->isPlaying() || !isMustTouch) return;
  h->HandleMissNote(*this);
}

// Press -----------------------------------------------------------------------------------------------

bool BoxBase::touchedBox(float touchDistance_, float touchContainerY_) {
  NoteHost* h = host();
  // Refusing a second press before any host call keeps the press effects to one per use.
  if (isTouched || !h) return false;
  h->TruePressButton(isOpponent);
  if (Zorb::EventHandler::ins) {
    if (SendNoteEvent(static_cast<int>(NoteEventType::TOUCHED_NOTE))) h->SetHurtNoteTarget(*this);
    else h->HandleTouchSuccessNote(*this);
  } else {
    h->HandleTouchSuccessNote(*this);
  }
  SetHeadShown(false);
  // These must be set before PressLongNote or PressShortNote, since touchEnd returns early while
  // isTouched is false.
  isTouched = true;
  touchDistance = touchDistance_;
  startTouchPositionY = transform().position().y;
  touchContainerY = touchContainerY_;
  // This also stores the rating in boxState, which longTouchedBox later reads to decide on
  // splashes.
  if (!h->isTwoJamberMode() && !isOpponent && !isHitTextShown) ShowHitText();
  if (IsLongNote()) PressLongNote();
  else PressShortNote();
  // The press may have ended the controller's scene; ask again before the last calls.
  if (NoteHost* still = host()) still->OnTouchedBox(*this);
  onTap.Invoke();
  return true;
}

void BoxBase::ShowHitText() {
  NoteHost* h = host();
  isHitTextShown = true;
  boxState = h->PlayBoxTouchedEffectText(*this);
  if (boxState == BonusState::PERFECT) {
    const engine::Vec3 at{transform().position().x, PerfectLineHeight(), 0};
    h->addTouchEffect(*this, at, animIndex, touchEffPrefab);
  }
}

void BoxBase::PressLongNote() {
  NoteHost* h = host();
  canTouchLong = true;
  if (lineObj) lineObj->SetActive(false);
  // The held copy takes over the line's place, scale and cap, so the body does not jump at the
  // swap; longTouchedBox then shortens the copy and leaves the line alone.
  if (cloneLineObj) {
    cloneLineObj->SetActive(isShowNote);
    lineClonePivot = linePivot;
    if (lineObj) {
      cloneLineObj->transform().SetPosition(lineObj->transform().position());
      cloneLineObj->transform().SetLocalScale(lineObj->transform().localScale());
    }
    if (lineCloneEnd && lineEnd) {
      lineCloneEndAnchorMin = lineEndAnchorMin;
      lineCloneEndAnchorMax = lineEndAnchorMax;
      lineCloneEnd->transform().SetLocalScale(lineEnd->transform().localScale());
      lineCloneEnd->transform().SetLocalPosition(lineEnd->transform().localPosition());
    }
    if (lineClone) lineClone->sprite = pivoted_.Get(lineClone->sprite, lineClonePivot);
  }
  if (IsTailPassPerfectLine()) touchEnd();
  SingSide(&Character::SingLongStart);
  if (!isOpponent || h->isTwoJamberMode()) h->StartLoopTouchAnim(lane, isNoteDownToUp);
}

void BoxBase::PressShortNote() {
  NoteHost* h = host();
  SingSide(&Character::Sing);
  if (!isOpponent || h->isTwoJamberMode()) h->PlayTouchAnim(lane, isNoteDownToUp);
  // A short note has no hold, so it is scored and closed within the press itself.
  touchEnd();
}

// Taking the member function as a parameter lets one loop serve short notes, hold starts and hold
// ends.
void BoxBase::SingSide(void (Character::*sing)(int)) {
  NoteHost* h = host();
  if (!h) return;
  const auto singers = isOpponent ? h->GetOpPlayer(noteTag) : h->GetMyPlayer(noteTag);
  for (Character* c : singers)
    if (c) (c->*sing)(animIndex);
}

// Hold and release ----------------------------------------------------------------------------------

void BoxBase::longTouchedBox(float holdDistance) {
  NoteHost* h = host();
  if (!h || !isTouched || isTouchEnded || !IsLongNote()) return;
  // Keeps the longest distance reported, so a smaller later one cannot reduce the bonus touchEnd
  // works out.
  holdLength = std::max(holdLength, holdDistance);
  // The next splash needs more than SIZE_Y_SHOW_EFFECT of travel since the last one. A large jump
  // gives one splash, not several, because the mark moves to the current distance.
  if ((!isOpponent || h->isTwoJamberMode()) && holdDistance > lastEffectHoldLength + SIZE_Y_SHOW_EFFECT &&
      boxState == BonusState::PERFECT) {
    lastEffectHoldLength = holdDistance;
    // At the line the finger holds, like the first splash of the press (the container's own
    // height is wherever the scroll has taken it, usually off screen).
    const engine::Vec3 at{transform().position().x, PerfectLineHeight(), 0};
    h->addTouchEffect(*this, at, animIndex, touchEffPrefab);
    h->HapticMedium();
  }
  if (cloneLineObj) {
    engine::Transform& clone = cloneLineObj->transform();
    const engine::Vec3 p = clone.position();
    // The copy is pinned to the line while the note scrolls on, and only the part still to be held
    // stays visible: sizeY 5 with 2 held leaves a scale of 3.
    clone.SetPosition({p.x, PerfectLineHeight(), p.z});
    const float scale = std::max(0.0f, std::fabs(sizeY - holdDistance));
    clone.SetLocalScale({clone.localScale().x, scale, 1});
    // The cap inherits the body's stretch, so its own scale is the inverse: at body scale 3 it
    // gets 1/3, negative for downward notes. The zero test avoids a division by zero.
    if (scale != 0 && lineCloneEnd)
      lineCloneEnd->transform().SetLocalScale({1, (isNoteDownToUp ? 1.0f : -1.0f) / scale, 0});
  }
  if (IsTailPassPerfectLine()) touchEnd();
}

void BoxBase::touchEnd() {
  NoteHost* h = host();
  // Update, the press and the hold can each reach this in one use; isTouchEnded lets the score and
  // bonus count once.
  if (!h || !isTouched || isTouchEnded) return;
  if (!isOpponent) h->AddScore(calculateScore());
  if (IsLongNote()) {
    h->StopLoopTouchAnime(lane, isNoteDownToUp);
    SingSide(&Character::SingLongEnd);
    if (!isOpponent) {
      // The first segment earns nothing. Four segments give a bonus of 3; at a ratio of 1.5 that
      // is 4.5, cut to 4, and passed as -4 so that the bar rises.
      const int bonus = std::max(0, calculateLength(holdLength) - 1);
      if (bonus > 0 && !h->IsFoodMode()) {
        const int gain = static_cast<int>(h->hpBonusByLongNoteRatio() * static_cast<float>(bonus));
        h->HealthBarDecrease(static_cast<float>(-gain), static_cast<float>(h->minHPRemainWhenEnemyDamage()));
      }
    }
  }
  isTouchEnded = true;
  if (cloneLineObj) cloneLineObj->SetActive(false);
}

// Leaving play -----------------------------------------------------------------------------------------

void BoxBase::endMoving() {
  gameObject().SetActive(false);
  NoteHost* h = host();
  // The host is told before the release, while the note still stands for the use that is ending.
  if (h) h->NoteLeavesPlay(*this);
  if (pool_ && h) pool_->Release(gameObject());
  if (h) h->countBoxPass(!isOpponent);
  if (cloneLineObj) cloneLineObj->SetActive(false);
}

}  // namespace game
