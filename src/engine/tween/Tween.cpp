/*
 * Places a tween at a time on its timeline and fires the callbacks for what it passes. Goto clamps
 * the position, starts the tween once its delay is over, turns the time into a loop and a time
 * within it, walks the loop ends in between and renders the final spot. Callbacks may kill the
 * tween, so killed_ is tested again after them.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/Log.h"

namespace engine {
namespace {
// A move crossing more loop ends than this (a tiny duration and a long frame) skips the rest.
constexpr int kMaxLoopsPerMove = 100000;
}  // namespace

double Tween::fullDuration() const {
  const int n = LoopCount();
  if (n < 0) return std::numeric_limits<double>::infinity();
  return delay_ + duration_ * n;
}

bool Tween::Matches(const TweenId& id) const {
  // An empty id matches nothing, not even tweens that have no id.
  if (id.empty()) return false;
  if (id_ == id) return true;
  return id.kind() == TweenId::Kind::Object && target_ != HandleId{} && id.object() == target_;
}

float Tween::Progress(int loop, double t) const {
  // Avoids a division by zero and gives the loop's end, which is 0 for a backward loop.
  if (duration_ <= 0) return Backward(loop) ? 0.0f : 1.0f;
  return Evaluate(ease_, static_cast<float>(ShapeTime(loop, t) / duration_));
}

void Tween::RunCallback(const Callback& fn) {
  if (!fn) return;
  Callback keep = fn;  // the callback may replace or drop its own std::function
  try {
    keep();
  } catch (const std::exception& e) {
    Log().error("tween callback threw: {}", e.what());
  } catch (...) {
    Log().error("tween callback threw");
  }
}

bool Tween::Fire(const Callback& fn) {
  RunCallback(fn);
  return !killed_;
}

void Tween::Locate(double local, int& loop, double& t) const {
  const int n = LoopCount();
  if (duration_ <= 0) {
    loop = n - 1;
    t = 0;
    return;
  }
  const double k = std::floor(local / duration_);
  // The very end belongs to the last loop: with 3 loops of 2 s, time 6 is loop 2 at t = 2, while
  // time 4 is loop 2 at t = 0.
  if (n > 0 && k >= n) {
    loop = n - 1;
    t = duration_;
    return;
  }
  loop = static_cast<int>(std::min(k, static_cast<double>(std::numeric_limits<int>::max() - 1)));
  t = std::clamp(local - k * duration_, 0.0, duration_);
}

void Tween::WalkLoops(int targetLoop, bool callbacks) {
  int walked = 0;
  while (loop_ < targetLoop) {
    // Renders each passed loop at its end, so a long frame skips no end state.
    Render(loop_, duration_, callbacks);
    if (killed_) return;
    ++loop_;
    if (callbacks && !Fire(onStepComplete_)) return;
    if (++walked >= kMaxLoopsPerMove) loop_ = targetLoop;
    if (loopType_ != LoopType::Yoyo) BeginLoop(loop_);
    if (killed_) return;
  }
  if (loop_ > targetLoop) {  // moved back (a sequence rewinding its children)
    loop_ = targetLoop;
    if (loopType_ != LoopType::Yoyo) BeginLoop(loop_);
  }
}

void Tween::StartOnce(bool callbacks) {
  if (started_) return;
  // Set before Startup and onStart_, so a call back into the tween from either cannot start it
  // twice.
  started_ = true;
  Startup();
  if (callbacks) Fire(onStart_);
}

void Tween::Goto(double to, bool callbacks) {
  if (killed_) return;
  const double full = fullDuration();
  position_ = std::clamp(to, 0.0, full);
  // Nothing is read or written during the delay. Once started, moving back into it renders the
  // start of the first loop.
  if (!started_ && position_ < delay_) return;
  StartOnce(callbacks);
  if (killed_) return;
  int loop = 0;
  double t = 0;
  Locate(std::max(0.0, position_ - delay_), loop, t);
  WalkLoops(loop, callbacks);
  if (killed_) return;
  loopTime_ = t;
  Render(loop_, t, callbacks);
  if (killed_) return;
  if (callbacks && !Fire(onUpdate_)) return;
  const bool done = LoopCount() > 0 && position_ >= full;
  if (!done) {
    complete_ = false;
    return;
  }
  // Completion is reported once, until a move back clears the flag. The last loop's step callback
  // fires below because WalkLoops stops before that loop's end.
  if (complete_) return;
  complete_ = true;
  if (callbacks && Fire(onStepComplete_)) Fire(onComplete_);
}

void Tween::Complete() {
  if (killed_ || complete_) return;
  // Jumps to the end with only onComplete_ firing; an endless tween has no end, so it finishes its
  // current loop.
  if (LoopCount() > 0) {
    Goto(fullDuration(), false);
  } else {
    StartOnce(false);
    loopTime_ = duration_;
    if (!killed_) Render(loop_, duration_, false);
  }
  if (killed_) return;
  complete_ = true;
  Fire(onComplete_);
}

}  // namespace engine
