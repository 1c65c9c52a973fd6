/*
 * Replays the cause of a loss before the game-over flow goes on. PreGameOver picks one of four
 * coroutines by gameOverReason, and Run awaits it and then calls the stored callback through
 * Finish. The three note replays share a path: slow motion starts, a copied or newly made note
 * pulses with the miss cue, and EndReplay redraws the health bar and ends the slow motion. The
 * reason and its note target or lane must be set before PreGameOver is called. When no note can be
 * built, the replay goes on without the pulse, so the callback is still reached.
 */
#include "battle/lose/PreGameOverController.h"

#include <string>

#include "battle/health/HealthBar.h"
#include "battle/notes/BoxBase.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "frame/audio/AudioManager2.h"
#include "frame/core/SceneSingleton.h"
#include "frame/views/characters/Character.h"
#include "frame/views/characters/Triggers.h"
#include "songdata/maps/MapData.h"

namespace game {

void PreGameOverController::Awake() { Instance = this; }

void PreGameOverController::OnDestroy() {
  // A newer screen may have taken Instance over in its Awake; the comparison keeps an older one
  // from clearing it.
  if (Instance.get() == this) Instance = nullptr;
}

GameController* PreGameOverController::Controller() const {
  if (GameController* c = controller.get()) return c;
  return GameController::THIS.get();
}

// Starting again stops the running replay and replaces its callback, so the earlier callback is
// dropped without being called.
void PreGameOverController::PreGameOver(std::function<void()> onFinish) {
  StopRoutine(routine_);
  onFinishPreGameOver = std::move(onFinish);
  lastMissLane = -1;
  switch (gameOverReason) {
    case GameOverReason::MISS_NOTE: routine_ = StartRoutine(Run(PlayAnimGameOverByMissNote())); break;
    case GameOverReason::WRONG_NOTE: routine_ = StartRoutine(Run(PlayAnimGameOverByWrongNote())); break;
    case GameOverReason::HURT_NOTE: routine_ = StartRoutine(Run(PlayAnimGameOverByTouchHurtNote())); break;
    case GameOverReason::NONE:
    case GameOverReason::OP_DAMAGE: routine_ = StartRoutine(Run(PlayAnimGameOverDefault())); break;
  }
}

// Keeps the callback in one place: whichever replay is passed in, Finish follows after its last
// wait.
engine::Routine PreGameOverController::Run(engine::Routine replay) {
  co_await std::move(replay);
  Finish();
}

void PreGameOverController::Finish() {
  // The callback is moved out and the member cleared before the call, so it runs once per replay,
  // and a callback that starts a new PreGameOver does not have its new callback wiped afterwards.
  std::function<void()> next = std::move(onFinishPreGameOver);
  onFinishPreGameOver = nullptr;
  if (next) next();
}

// Shared steps ----------------------------------------------------------------------------------

void PreGameOverController::MissCue(int lane) {
  // Recorded before the sound and the character are looked up, so the lane is known even when
  // either is missing.
  lastMissLane = lane;
  if (auto* audio = SceneSingleton<AudioManager2>::Instance()) audio->PlaySFX(kMissCue, "", kMissCueVolume);
  const GameController* c = Controller();
  const MapData* map = c ? c->mapData.get() : nullptr;
  if (Character* player = map ? map->myPlayer.get() : nullptr) player->MissNote(lane);
}

void PreGameOverController::RedrawHealthBar() {
  const GameController* c = Controller();
  if (HealthBar* bar = c ? c->healthBar.get() : nullptr) bar->UpdateBar();
}

void PreGameOverController::StartSlowMotion() {
  if (GameController* c = Controller()) c->StartSlowMotion();
}

void PreGameOverController::FinishSlowMotion() {
  if (GameController* c = Controller()) c->FinishSlowMotion();
}

void PreGameOverController::Raise(engine::GameObject& object) {
  // Adds the same amount to each renderer, inactive children included, so the note comes forward
  // while its parts keep their order among themselves: orders 1 and 2 still differ by 1.
  for (engine::SpriteRenderer* r : object.GetComponentsInChildren<engine::SpriteRenderer>(true))
    r->sortingOrder += kRaiseSorting;
}

// Builds a separate picture of the note from its template, so the replay can move, scale and
// destroy it without touching the original. Returns null when there is no controller, no template,
// or no BoxBase on the instance; in the last case the instance is destroyed first.
engine::GameObject* PreGameOverController::CopyNote(const BoxBase& note, engine::GameObject* parent) {
  GameController* c = Controller();
  if (!c) return nullptr;
  const std::string& name = note.IsLongNote() ? c->boxSquareLongPrefab : c->boxSquarePrefab;
  engine::Templates& templates = engine::Engine::Get().templates();
  engine::GameObject* object = templates.Has(name) ? templates.Instantiate(name, parent) : nullptr;
  BoxBase* copy = object ? object->GetComponent<BoxBase>() : nullptr;
  if (!copy) {
    engine::Log().warn("Game over replay: no note template '{}', the note is not replayed", name);
    if (object) engine::Destroy(object);
    return nullptr;
  }
  // The sprite lists and the direction are copied ahead of setInfo and initBox, so they are in
  // place when those two run.
  copy->iconSpriteList = note.iconSpriteList;
  copy->iconSpriteListOpponent = note.iconSpriteListOpponent;
  copy->lineSpriteList = note.lineSpriteList;
  copy->lineSpriteListOpponent = note.lineSpriteListOpponent;
  copy->lineEndSpriteList = note.lineEndSpriteList;
  copy->lineEndSpriteListOpponent = note.lineEndSpriteListOpponent;
  copy->isNoteDownToUp = note.isNoteDownToUp;
  copy->setInfo(c, nullptr);
  copy->initBox(note.boxID, note.midiLengthNote, {}, note.lane, note.animIndex, note.isOpponent, true, note.noteTag,
                note.noteStartTime, -1, note.midi);
  copy->setScaleBox(note.sizeY);
  copy->isBoxTouchFail = true;  // a picture now: no line tests, no presses
  // Position and scale are set after the init calls, so whatever those did to the transform gives
  // way to the original note's current look.
  object->transform().SetPosition(note.transform().position());
  object->transform().SetLocalScale(note.transform().localScale());
  object->SetActive(true);
  Raise(*object);
  return object;
}

// Makes a note for a press that had none to hit, placed where the lane's anchor x meets the
// perfect line's y. A lane outside 0 to kLaneCount - 1 gives null, which the caller treats as no
// pulse.
engine::GameObject* PreGameOverController::MakeLaneNote(int lane) {
  GameController* c = Controller();
  if (!c) return nullptr;
  if (lane < 0 || lane >= GameController::kLaneCount) {
    engine::Log().warn("Game over replay: no lane {} for the wrong press", lane);
    return nullptr;
  }
  engine::Templates& templates = engine::Engine::Get().templates();
  const std::string& name = c->boxSquarePrefab;
  engine::GameObject* object = templates.Has(name) ? templates.Instantiate(name, &c->gameObject()) : nullptr;
  BoxBase* note = object ? object->GetComponent<BoxBase>() : nullptr;
  if (!note) {
    engine::Log().warn("Game over replay: no note template '{}', the wrong press is not replayed", name);
    if (object) engine::Destroy(object);
    return nullptr;
  }
  note->setInfo(c, nullptr);
  note->initBox(0, 0, {}, lane, 0, false, true, "", 0, -1, 0);
  note->setScaleBox(1);
  note->isBoxTouchFail = true;
  // The lane's touch effect lends its first sprite to the note's head; a short list, an empty slot
  // or an effect without sprites leaves the head as initBox made it.
  if (lane < static_cast<int>(c->listTouchEffect.size())) {
    const ImageAnimate* effect = c->listTouchEffect[lane].get();
    engine::SpriteRenderer* head = note->icon.get();
    if (effect && head && !effect->spriteList.empty()) head->sprite = effect->spriteList.front();
  }
  const auto& anchors = c->GetDefaultBoxPos(note->isNoteDownToUp);
  const engine::GameObject* anchor = lane < static_cast<int>(anchors.size()) ? anchors[lane].get() : nullptr;
  const engine::Transform* line = c->GetPerfectArea(note->isNoteDownToUp);
  // A missing anchor or line falls back to 0 on that axis alone, so the note is still shown.
  const float x = anchor ? anchor->transform().position().x : 0.0f;
  const float y = line ? line->position().y : 0.0f;
  object->transform().SetPosition({x, y, 0});
  object->SetActive(true);
  Raise(*object);
  return object;
}

// Queues the scale steps and hands the note's removal to the end of the sequence, so a caller must
// not count on the note existing once the pulse is done.
engine::SequenceHandle PreGameOverController::Pulse(engine::GameObject& note) {
  engine::Transform& t = note.transform();
  const engine::Vec3 base = t.localScale();
  engine::SequenceHandle pulse = engine::tween::NewSequence();
  // Both steps are computed from the saved base, so repeats do not build up: from a base of 2,
  // each round goes to 2 * kPulseScale and back to 2.
  for (int i = 0; i < kPulseRepeats; ++i) {
    pulse.Append(engine::tween::Scale(t, base * kPulseScale, kPulseHalfSeconds));
    pulse.Append(engine::tween::Scale(t, base, kPulseHalfSeconds));
  }
  pulse.Append(engine::tween::Scale(t, base * kPulseEndScale, kPulseEndSeconds));
  engine::Handle<engine::GameObject> handle = &note;
  pulse.OnComplete([handle] {
    if (engine::GameObject* o = handle.get()) {
      o->SetActive(false);
      engine::Destroy(o);
    }
  });
  pulse.SetTarget(note);
  return pulse;
}

engine::Routine PreGameOverController::WaitPulseDone(engine::Handle<engine::GameObject> note,
                                                     engine::SequenceHandle pulse) {
  // Two ways out: the note has been destroyed, or the pulse is no longer active. Testing the note
  // alone would wait forever on a pulse that stopped early.
  engine::Until gone{[note, pulse] { return !note.get() || !pulse.isActive(); }};
  co_await gone;
  // A pulse that could not run (no tween manager, killed) leaves its note behind.
  if (engine::GameObject* o = note.get()) engine::Destroy(o);
}

engine::Routine PreGameOverController::PulseWithCue(engine::GameObject& note, int lane) {
  MissCue(lane);
  engine::SequenceHandle pulse = Pulse(note);
  // Waits on replayNote, not on the reference passed in, so the caller must store the same note
  // there before calling.
  engine::Routine done = WaitPulseDone(replayNote, pulse);
  co_await std::move(done);
}

engine::Routine PreGameOverController::EndReplay(int lane) {
  // A lane of -1 means there is no lane to blame and skips the cue; after a pulsed note this is
  // the second cue, as PulseWithCue gave the first.
  if (lane >= 0) MissCue(lane);
  RedrawHealthBar();
  FinishSlowMotion();
  engine::Seconds settle{kSettleSeconds};
  co_await settle;
}

// The four replays ------------------------------------------------------------------------------

engine::Routine PreGameOverController::PlayAnimGameOverByMissNote() {
  StartSlowMotion();
  const BoxBase* target = missNoteTarget.get();
  if (target && !target->gameObject().activeInHierarchy()) target = nullptr;  // back in its pool
  // The lane is saved here because the original note may be recycled during the waits below; after
  // the first wait only the copy and this value are used.
  const int lane = target ? target->lane : -1;
  if (target) {
    engine::GameObject* parent = target->gameObject().transform().parent()
                                     ? &target->gameObject().transform().parent()->gameObject()
                                     : nullptr;
    engine::GameObject* copy = CopyNote(*target, parent);
    replayNote = copy;
    if (copy) {
      GameController* c = Controller();
      const bool upward = target->isNoteDownToUp;
      const engine::Transform* line = c ? c->GetPerfectArea(upward) : nullptr;
      const float lineY = line ? line->position().y : 0.0f;
      // With the line at y 3, an upward note stops at 3 and a downward one at 3 -
      // kDownwardBelowLine.
      const float toY = upward ? lineY : lineY - kDownwardBelowLine;
      engine::TweenHandle move = engine::tween::MoveY(copy->transform(), toY, kMoveSeconds);
      co_await move;
      engine::Routine shown = PulseWithCue(*copy, lane);
      co_await std::move(shown);
    }
  }
  engine::Routine end = EndReplay(lane);
  co_await std::move(end);
}

engine::Routine PreGameOverController::PlayAnimGameOverByWrongNote() {
  StartSlowMotion();
  const int lane = wrongTouchedLane;
  engine::GameObject* note = MakeLaneNote(lane);
  replayNote = note;
  if (note) {
    engine::Routine shown = PulseWithCue(*note, lane);
    co_await std::move(shown);
  }
  // MakeLaneNote has already refused a lane outside the range. One at or above kLaneCount becomes
  // -1 here, and a negative one passes through, so both skip the closing cue.
  engine::Routine end = EndReplay(lane < GameController::kLaneCount ? lane : -1);
  co_await std::move(end);
}

engine::Routine PreGameOverController::PlayAnimGameOverByTouchHurtNote() {
  StartSlowMotion();
  const BoxBase* target = touchNoteTarget.get();
  const int lane = target ? target->lane : -1;
  GameController* c = Controller();
  // The copy hangs under the controller's object, not under the original note's parent as in the
  // missed-note replay.
  engine::GameObject* copy = target && c ? CopyNote(*target, &c->gameObject()) : nullptr;
  replayNote = copy;
  if (copy) {
    // A fresh note shows its head; a long note keeps its body as the copy draws it.
    engine::Routine shown = PulseWithCue(*copy, lane);
    co_await std::move(shown);
  }
  engine::Routine end = EndReplay(lane);
  co_await std::move(end);
}

engine::Routine PreGameOverController::PlayAnimGameOverDefault() {
  if (auto* audio = SceneSingleton<AudioManager2>::Instance()) audio->PlaySFX(kMissCue, "", kMissCueVolume);
  StartSlowMotion();
  // This ending has no note or pressed lane to show, so a lane is drawn for the character's miss
  // pose and kept in lastMissLane like a real one.
  const int lane = engine::Rng().Range(0, GameController::kLaneCount);
  lastMissLane = lane;
  const GameController* c = Controller();
  const MapData* map = c ? c->mapData.get() : nullptr;
  if (Character* player = map ? map->myPlayer.get() : nullptr) player->MissNote(lane);
  engine::Seconds pose{kSettleSeconds};
  co_await pose;
  // Unlike EndReplay, the slow motion lasts through the pose, and the bar is redrawn once it has
  // ended; a second wait then holds the callback back.
  FinishSlowMotion();
  RedrawHealthBar();
  engine::Seconds after{kDefaultAfterSeconds};
  co_await after;
}

}  // namespace game
