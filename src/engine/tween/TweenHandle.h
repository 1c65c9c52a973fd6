// TweenHandle and SequenceHandle: how code holds and sets up a tween. A handle is a small
// value (copy it, keep it across frames): it is generation-checked, so once the tween is
// killed, completed or freed every call on it does nothing and isActive() answers false.
//
// The setters return the handle, so a tween is set up in one expression:
//   tween::LocalMoveY(tr, -0.18f, 0.1f).SetEase(Ease::Linear).OnComplete([] { ... });
// Timing settings (ease, delay, loops, clock, relative, from) belong before the tween starts,
// that is in the frame it is made; later they are ignored. Tweens inside a sequence are driven
// by it: Kill and Complete on them do nothing.
// Main thread only.
#pragma once

#include <memory>
#include <utility>

#include "engine/core/Handle.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {

template <typename Self>
class TweenHandleBase {
 public:
  TweenHandleBase() = default;
  explicit TweenHandleBase(const Tween* t) : handle_(t) {}

  /// The live tween, or null once it was killed, completed or freed.
  Tween* get() const {
    Tween* t = handle_.get();
    return t && !t->killed() ? t : nullptr;
  }
  bool isActive() const { return get() != nullptr; }
  explicit operator bool() const { return isActive(); }
  /// Started (its delay is over) and not yet complete.
  bool isPlaying() const { const Tween* t = get(); return t && t->started() && !t->complete(); }
  /// Seconds since the tween started, delay included (0 when gone).
  double Elapsed() const { const Tween* t = get(); return t ? t->position() : 0; }
  /// Delay plus every loop (infinity for endless loops; 0 when gone).
  double FullDuration() const { const Tween* t = get(); return t ? t->fullDuration() : 0; }
  int CompletedLoops() const { const Tween* t = get(); return t ? t->completedLoops() : 0; }
  HandleId handleId() const { return handle_.id(); }

  /// For routines: `co_await handle;` waits until the tween is over (completed or killed).
  bool isDone() const { return !isActive(); }
  const TweenHandleBase* operator->() const { return this; }

  Self SetEase(Ease e) const { return Apply([&](Tween& t) { t.SetEase(e); }); }
  Self SetDelay(float seconds) const { return Apply([&](Tween& t) { t.SetDelay(seconds); }); }
  /// `count` loops in all (-1 endless).
  Self SetLoops(int count, LoopType type = LoopType::Restart) const {
    return Apply([&](Tween& t) { t.SetLoops(count, type); });
  }
  Self SetId(TweenId id) const { return Apply([&](Tween& t) { t.SetId(std::move(id)); }); }
  /// Links the tween's life to `target` (it stops silently once `target` is destroyed) and
  /// makes it found by Kill(target).
  Self SetTarget(const Object& target) const { return Apply([&](Tween& t) { t.SetTarget(&target); }); }
  /// Real (unscaled) time: runs through time scale 0 (pause screens, countdowns).
  Self SetRealTime(bool on = true) const {
    return Apply([&](Tween& t) { t.SetClock(on ? TweenClock::Real : TweenClock::Game); });
  }
  /// The end value given is an offset from the start value.
  Self SetRelative(bool on = true) const { return Apply([&](Tween& t) { t.SetRelative(on); }); }
  /// Plays from the given value (an offset from the current one when `relative`) to the
  /// current value, jumping to the from-value at once. Value tweens only.
  Self From(bool relative = false) const { return Apply([&](Tween& t) { t.MakeFrom(relative); }); }
  Self OnStart(Tween::Callback fn) const { return Apply([&](Tween& t) { t.SetOnStart(std::move(fn)); }); }
  /// Every frame the tween moves, after its value is set.
  Self OnUpdate(Tween::Callback fn) const { return Apply([&](Tween& t) { t.SetOnUpdate(std::move(fn)); }); }
  /// At the end of every loop (the last one included).
  Self OnStepComplete(Tween::Callback fn) const {
    return Apply([&](Tween& t) { t.SetOnStepComplete(std::move(fn)); });
  }
  /// Once, when the whole tween ends (or is completed by a kill with complete).
  Self OnComplete(Tween::Callback fn) const { return Apply([&](Tween& t) { t.SetOnComplete(std::move(fn)); }); }

  /// Stops the tween; with `complete` it first jumps to its end value and runs onComplete
  /// (not when its target is already destroyed: then it only stops).
  void Kill(bool complete = false) const {
    Tween* t = get();
    if (!t || t->nested()) return;
    if (complete && t->TargetsAlive()) t->Complete();
    t->Kill();
  }
  /// Jumps to the end, runs onComplete once and ends the tween.
  void Complete() const { Kill(true); }

 protected:
  template <typename Fn>
  Self Apply(Fn&& fn) const {
    if (Tween* t = get()) fn(*t);
    return static_cast<const Self&>(*this);
  }
  Handle<Tween> handle_;
};

class TweenHandle : public TweenHandleBase<TweenHandle> {
 public:
  using TweenHandleBase::TweenHandleBase;
};

class SequenceHandle : public TweenHandleBase<SequenceHandle> {
 public:
  SequenceHandle() = default;
  explicit SequenceHandle(const Sequence* s) : TweenHandleBase(s) {}
  operator TweenHandle() const { return TweenHandle(get()); }  // NOLINT: a sequence is a tween

  /// Each takes `t` (made this frame, not started, not in another sequence) into the
  /// sequence; otherwise it logs a warning and leaves `t` running on its own.
  SequenceHandle Append(TweenHandle t) const;
  SequenceHandle Join(TweenHandle t) const;
  SequenceHandle Insert(float at, TweenHandle t) const;
  SequenceHandle AppendInterval(float seconds) const;
  SequenceHandle PrependInterval(float seconds) const;
  SequenceHandle AppendCallback(Tween::Callback fn) const;
  SequenceHandle InsertCallback(float at, Tween::Callback fn) const;

 private:
  Sequence* sequence() const { return static_cast<Sequence*>(get()); }
  template <typename Add>
  SequenceHandle Adopt(TweenHandle t, Add&& add) const;
};

}  // namespace engine
