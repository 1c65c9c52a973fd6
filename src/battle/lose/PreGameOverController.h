// PreGameOverController: the short replay of what cost the last health, between the loss and
// the lose sequence. The note that was missed (or a fresh note in the lane pressed wrongly,
// or the hurt note pressed) is drawn above everything, pulses at the perfect line in slow
// motion while the player's character shows its miss pose; then the controller's next step
// runs. One component per game scene, registered as Instance when it wakes.
//
// Every routine calls the end step exactly once, also when its note cannot be made (no
// template, a target that was recycled meanwhile, no controller): the replay is then
// shortened, never stalled. Tweens and waits run on game time, so they last twice as long
// while slow motion is on. Main thread only.
#pragma once

#include <functional>

#include "battle/controller/GameController.h"
#include "battle/notes/NoteRef.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class GameObject;
}

namespace game {

class BoxBase;

using GameOverReason = GameController::LossCause;

class PreGameOverController : public engine::Component {
 public:
  static inline engine::Handle<PreGameOverController> Instance{};

  static constexpr const char* kMissCue = "missnote1";
  static constexpr float kMissCueVolume = 0.1f;
  /// Sorting steps the replayed note is drawn above its own order.
  static constexpr int kRaiseSorting = 100;
  static constexpr float kPulseScale = 1.3f;
  static constexpr float kPulseHalfSeconds = 0.15f;
  static constexpr int kPulseRepeats = 5;
  static constexpr float kPulseEndScale = 3;
  static constexpr float kPulseEndSeconds = 0.2f;
  /// The missed note's copy goes back to the line in this time.
  static constexpr float kMoveSeconds = 0.2f;
  /// A downward note's copy stops this far below the line.
  static constexpr float kDownwardBelowLine = 1.5f;
  static constexpr float kSettleSeconds = 1;
  static constexpr float kDefaultAfterSeconds = 0.5f;

  /// Cause of the loss (handed in by the controller before PreGameOver).
  GameOverReason gameOverReason = GameOverReason::NONE;
  /// The controller's next step.
  std::function<void()> onFinishPreGameOver;
  NoteRef missNoteTarget;
  NoteRef touchNoteTarget;
  int wrongTouchedLane = -1;
  /// The battle; GameController::THIS when empty.
  engine::Handle<GameController> controller{};

  /// The note of the running replay (copy or fresh note); empty once it is gone.
  engine::Handle<engine::GameObject> replayNote{};
  /// Lane of the miss pose the last replay showed (-1 for none).
  int lastMissLane = -1;

  void Awake() override;
  void OnDestroy() override;

  /// Stores the end step and starts the routine of gameOverReason (a running one is
  /// replaced; its end step is not called).
  void PreGameOver(std::function<void()> onFinish);

  virtual engine::Routine PlayAnimGameOverByWrongNote();
  virtual engine::Routine PlayAnimGameOverByTouchHurtNote();
  virtual engine::Routine PlayAnimGameOverByMissNote();
  virtual engine::Routine PlayAnimGameOverDefault();

  /// The running replay routine.
  const engine::RoutineHandle& routine() const { return routine_; }

 protected:
  GameController* Controller() const;
  /// "missnote1" at 0.1 and the player's miss pose for `lane`.
  void MissCue(int lane);
  void RedrawHealthBar();
  void StartSlowMotion();
  void FinishSlowMotion();
  /// A copy of `note` under `parent` at the note's world position and scale, shown, raised;
  /// null (logged) when no note template makes one.
  engine::GameObject* CopyNote(const BoxBase& note, engine::GameObject* parent);
  /// A fresh short note of the player's in `lane` on the perfect line, drawn with the lane's
  /// touch-effect frame when there is one; null (logged) when none can be made.
  engine::GameObject* MakeLaneNote(int lane);
  /// Every sprite renderer under `object` kRaiseSorting steps higher.
  static void Raise(engine::GameObject& object);
  /// The pulse of `note`; it is hidden and destroyed at the end.
  engine::SequenceHandle Pulse(engine::GameObject& note);
  /// Waits until `note` is gone (destroyed by its pulse, or at once when the pulse could not
  /// run).
  engine::Routine WaitPulseDone(engine::Handle<engine::GameObject> note, engine::SequenceHandle pulse);
  /// The miss cue for `lane`, then the pulse of `note` until the note is gone.
  engine::Routine PulseWithCue(engine::GameObject& note, int lane);
  /// Every replay's close: the miss cue again (no lane: none), the bar redrawn, slow motion
  /// ended, a settling second.
  engine::Routine EndReplay(int lane);
  /// Calls the stored end step once.
  void Finish();

 private:
  engine::Routine Run(engine::Routine replay);
  engine::RoutineHandle routine_{};
};

}  // namespace game
