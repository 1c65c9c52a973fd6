// The tween API in one include. Everything lives in engine::tween:
//   To(getter, setter, end, seconds)     any float, Vec2, Vec3 or Color value
//   NewSequence(), DelayedCall(seconds, fn)
//   Kill(idOrTarget, complete), KillAll, IsTweening, Count
// plus the ready-made tweens of TransformTweens.h (move, scale, rotate), TargetTweens.h
// (colour, fade, fill, anchored position, size, slider, camera size, scroll, volume), Shake.h
// (shakes and punches) and TextTyping.h (typing a text in).
//
// Every maker returns a TweenHandle to set the tween up (ease, delay, loops, id, callbacks);
// a tween starts at the next Tweens phase (the same frame when made before it). A zero
// duration jumps to the end and calls back in that first update, even at time scale 0.
// Eases default to kDefaultEase (OutQuad). Main thread only; with no engine running (or while
// it quits) makers return an empty handle.
//
//   tween::NewSequence()
//       .Append(tween::Scale(sight, 1.6f, 0.05f))
//       .Join(tween::PunchRotation(barrel, {-5, 0, 0}, 0.1f, 2, 1))
//       .Append(tween::Scale(sight, 1, 0.05f))
//       .SetId(sight)
//       .SetLoops(-1)
//       .OnStepComplete([this] { RestartMuzzle(); });
#pragma once

#include <memory>
#include <utility>

#include "engine/tween/Sequence.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweener.h"

namespace engine::tween {

/// Hands a made tween to the running manager; an empty handle when there is none.
TweenHandle Start(std::unique_ptr<Tween> t);

/// Tweens a value from what `get()` returns when the tween starts to `end` over `seconds`,
/// writing it through `set(value)` every frame. Link it to an object with SetTarget so that
/// it stops when the object is destroyed.
template <Tweenable V, typename Get, typename Set>
TweenHandle To(Get get, Set set, V end, float seconds) {
  return Start(std::make_unique<Tweener<V, Get, Set>>(std::move(get), std::move(set), end, seconds));
}

/// An empty sequence to Append/Join/Insert into (this frame, before it starts).
SequenceHandle NewSequence();

/// Runs `fn` after `seconds` (game time unless SetRealTime). Kill it to cancel.
TweenHandle DelayedCall(float seconds, Tween::Callback fn);

/// Kills the running tweens with this id or, for an object, this target (sequence children
/// are reached through their sequence). With `complete` they jump to the end and call back
/// first (those whose target is already destroyed only stop). Returns how many were killed.
int Kill(const TweenId& idOrTarget, bool complete = false);
int KillAll(bool complete = false);
bool IsTweening(const TweenId& idOrTarget);
/// Running tweens.
std::size_t Count();

}  // namespace engine::tween
