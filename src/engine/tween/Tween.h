// Tween: the object behind every running tween and sequence. It owns the timing (delay,
// duration, loops, the clock it runs on), the identity (id and target) and the callbacks;
// subclasses only draw the value at a point of a loop (Render).
//
// Time model: position() is seconds since the tween was started, delay included. One loop
// lasts duration(); loops() of them make the whole tween (-1: endless). Loop k runs forward,
// except odd loops of a Yoyo, which run backward. Moving the position (Goto) walks every loop
// boundary crossed on the way, so no per-loop callback is skipped however long the frame.
//
// Code holds tweens through TweenHandle (a generation-checked handle), never by pointer.
// Main thread only.
#pragma once

#include <functional>
#include <limits>

#include "engine/core/BlockCache.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenId.h"

namespace engine {

enum class LoopType {
  Restart,      // every loop starts again from the start value
  Yoyo,         // odd loops play backward (two loops go there and back)
  Incremental,  // every loop continues from where the last one ended
};

/// Which clock a tween runs on: game time stops at time scale 0, real time never does.
enum class TweenClock { Game, Real };

class Sequence;

class Tween : public Object {
 public:
  using Callback = std::function<void()>;

  explicit Tween(double duration) : duration_(duration > 0 ? duration : 0) {}
  ~Tween() override = default;
  // Tweens of every kind come from the block cache: effects start several on each hit.
  static void* operator new(std::size_t size) { return blockcache::Take(size); }
  static void operator delete(void* p, std::size_t size) noexcept { blockcache::Give(p, size); }

  // Settings (take effect when set before the tween starts; see TweenHandle) -----------------
  void SetEase(Ease e) { ease_ = e; }
  void SetDelay(double seconds) { delay_ = seconds > 0 ? seconds : 0; }
  /// `count` loops in all (1 = play once; -1 = endless; 0 is taken as 1).
  void SetLoops(int count, LoopType type) { loops_ = count == 0 ? 1 : (count < -1 ? -1 : count); loopType_ = type; }
  void SetClock(TweenClock c) { clock_ = c; }
  void SetId(TweenId id) { id_ = std::move(id); }
  /// The object this tween belongs to: when it is destroyed the tween stops silently.
  void SetTarget(const Object* target) { target_ = target ? target->handleId() : HandleId{}; }
  void SetOnStart(Callback fn) { onStart_ = std::move(fn); }
  void SetOnUpdate(Callback fn) { onUpdate_ = std::move(fn); }
  void SetOnStepComplete(Callback fn) { onStepComplete_ = std::move(fn); }
  void SetOnComplete(Callback fn) { onComplete_ = std::move(fn); }
  /// The end value is an offset from the start value (value tweens only).
  void SetRelative(bool on) { relative_ = on; }
  /// Plays from the given value to the current one; false for tweens that cannot.
  virtual bool MakeFrom(bool /*relative*/) { return false; }

  // State -----------------------------------------------------------------------------------
  Ease ease() const { return ease_; }
  double delay() const { return delay_; }
  double duration() const { return duration_; }
  int loops() const { return loops_; }
  LoopType loopType() const { return loopType_; }
  TweenClock clock() const { return clock_; }
  const TweenId& id() const { return id_; }
  HandleId target() const { return target_; }
  bool relative() const { return relative_; }
  /// Delay plus every loop; infinity for endless loops.
  double fullDuration() const;
  /// Loops in all as played: -1 for endless; an endless tween of no duration plays once.
  int LoopCount() const { return loops_ < 0 && duration_ <= 0 ? 1 : loops_; }
  double position() const { return position_; }
  /// Loops finished so far.
  int completedLoops() const { return complete_ ? loop_ + 1 : loop_; }
  bool started() const { return started_; }
  bool complete() const { return complete_; }
  bool killed() const { return killed_; }
  /// Part of a sequence (then the sequence moves it; kills and queries skip it).
  bool nested() const { return nested_; }

  /// Matches an identity: the id, or the target when `id` names an object.
  bool Matches(const TweenId& id) const;

  // Driving (the manager and sequences) ------------------------------------------------------
  /// Moves to `to` seconds since the start (clamped to 0..fullDuration). With `callbacks` the
  /// callbacks crossed on the way run (a callback may kill this tween: the move stops there).
  void Goto(double to, bool callbacks);
  /// Moves on by `step` seconds with callbacks; the same as Goto(position() + step, true),
  /// with a short path for the common case of a step that stays inside the current loop.
  void Advance(double step) {
    const double t = loopTime_ + step;
    if (!started_ || t >= duration_ || step <= 0) {
      Goto(position_ + step, true);
      return;
    }
    position_ += step;
    loopTime_ = t;
    Render(loop_, t, true);
    if (onUpdate_ && !killed_) Fire(onUpdate_);
  }
  /// Jumps to the end (or the end of the current loop when endless), runs onComplete once
  /// (never twice, and not when already complete) and leaves the tween complete.
  void Complete();
  /// Stops for good: no callback runs after this. The manager frees the tween later.
  void Kill() { killed_ = true; }
  /// False when the target (or, for a sequence, a target inside it) has been destroyed.
  bool TargetsAlive() const {
    return (target_ == HandleId{} || ResolveHandle(target_) != nullptr) && (!compound_ || ChildrenAlive());
  }

 protected:
  /// Called once, when the delay is over: capture start values here.
  virtual void Startup() {}
  /// Draws the value at time `t` (0..duration, as played) of loop `loop`; ShapeTime and
  /// Progress turn a backward loop round. `callbacks` as in Goto.
  virtual void Render(int loop, double t, bool callbacks) = 0;
  /// A new loop begins at its start (Restart or Incremental loops): sequences rewind here.
  virtual void BeginLoop(int /*loop*/) {}
  /// Tweens made of other tweens (sequences) answer whether every part's target lives.
  virtual bool ChildrenAlive() const { return true; }
  void MarkCompound() { compound_ = true; }

  /// Runs a callback; one that throws is logged and the tween goes on (exceptions never
  /// leave the tween update).
  static void RunCallback(const Callback& fn);

  /// True when loop `loop` plays backward (odd loops of a Yoyo).
  bool Backward(int loop) const { return loopType_ == LoopType::Yoyo && (loop % 2) == 1; }
  /// Time `t` of loop `loop` as a point of the tween's shape (0..duration).
  double ShapeTime(int loop, double t) const { return Backward(loop) ? duration_ - t : t; }
  /// Eased progress of the shape at time `t` of loop `loop`.
  float Progress(int loop, double t) const;
  void SetDuration(double d) { duration_ = d > 0 ? d : 0; }
  void MarkNested() { nested_ = true; }
  friend class Sequence;

  bool relative_ = false;

 private:
  void Locate(double local, int& loop, double& t) const;
  bool Fire(const Callback& fn);  // runs fn; false when that killed the tween
  void WalkLoops(int targetLoop, bool callbacks);
  void StartOnce(bool callbacks);

  double duration_;
  double delay_ = 0;
  double position_ = 0;
  Ease ease_ = kDefaultEase;
  int loops_ = 1;
  int loop_ = 0;          // the loop being played
  double loopTime_ = 0;   // time drawn last inside loop_
  LoopType loopType_ = LoopType::Restart;
  TweenClock clock_ = TweenClock::Game;
  TweenId id_;
  HandleId target_{};
  Callback onStart_, onUpdate_, onStepComplete_, onComplete_;
  bool started_ = false;
  bool complete_ = false;
  bool killed_ = false;
  bool nested_ = false;
  bool compound_ = false;
};

}  // namespace engine
