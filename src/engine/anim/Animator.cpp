/*
 * Plays a controller's states as sprite frames. LateUpdate feeds Tick, which advances the time,
 * fires the events passed, then tries the transitions and shows the frame. Play, SetController and
 * a transition that fires all go through Enter, which sets state and time, shows the frame and
 * tells the listeners. Parameter values sit in an array parallel to the controller's parameters,
 * so both are replaced together. Listeners run in the middle of this work and may change state or
 * controller.
 */
#include "engine/anim/Animator.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

// A target set beforehand is kept. Show is needed here because a controller given to the
// constructor entered its state before there was a renderer to show it on.
void Animator::Awake() {
  if (!target) target = gameObject().GetComponent<SpriteRenderer>();
  Show();
}

void Animator::LateUpdate() {
  const Time& t = GameTime();
  Tick(unscaledTime ? t.unscaledDeltaTime : t.deltaTime);
}

void Animator::SetController(AnimatorControllerPtr controller) {
  controller_ = std::move(controller);
  // The values are rebuilt in parameter order before Enter, since transitions and speeds index
  // them by the controller's numbers. Triggers start unset whatever their default says.
  values_.clear();
  state_ = -1;
  time_ = 0;
  if (!controller_) return;
  for (const AnimatorParameter& p : controller_->parameters)
    values_.push_back({p.defaultFloat, p.defaultInt, p.type != ParameterType::Trigger && p.defaultBool});
  if (!controller_->states.empty()) Enter(controller_->defaultState, 0);
}

// Returns the parameter's index, or -1 after a warning. The warned names outlive a controller
// swap, so a name is logged once per animator; callers then skip the write or return false or 0.
int Animator::Param(std::string_view name, const char* what) const {
  const int i = controller_ ? controller_->FindParameter(name) : -1;
  if (i < 0 && warned_.emplace(name).second)
    Log().warn("animator on '{}' has no parameter '{}' ({})", gameObject().name(), name, what);
  return i;
}

bool Animator::HasParameter(std::string_view name) const {
  return controller_ && controller_->FindParameter(name) >= 0;
}

void Animator::SetTrigger(std::string_view name) {
  if (int i = Param(name, "set trigger"); i >= 0) values_[static_cast<std::size_t>(i)].b = true;
}
void Animator::ResetTrigger(std::string_view name) {
  if (int i = Param(name, "reset trigger"); i >= 0) values_[static_cast<std::size_t>(i)].b = false;
}
void Animator::SetBool(std::string_view name, bool v) {
  if (int i = Param(name, "set bool"); i >= 0) values_[static_cast<std::size_t>(i)].b = v;
}
void Animator::SetInteger(std::string_view name, int v) {
  if (int i = Param(name, "set int"); i >= 0) values_[static_cast<std::size_t>(i)].i = v;
}
void Animator::SetFloat(std::string_view name, float v) {
  if (int i = Param(name, "set float"); i >= 0) values_[static_cast<std::size_t>(i)].f = v;
}
bool Animator::GetBool(std::string_view name) const {
  const int i = Param(name, "get bool");
  return i >= 0 && values_[static_cast<std::size_t>(i)].b;
}
int Animator::GetInteger(std::string_view name) const {
  const int i = Param(name, "get int");
  return i >= 0 ? values_[static_cast<std::size_t>(i)].i : 0;
}
float Animator::GetFloat(std::string_view name) const {
  const int i = Param(name, "get float");
  return i >= 0 ? values_[static_cast<std::size_t>(i)].f : 0;
}

bool Animator::HasState(std::string_view state) const { return controller_ && controller_->FindState(state) >= 0; }

bool Animator::Play(std::string_view state, int /*layer*/, float normalizedTime) {
  const int s = controller_ ? controller_->FindState(state) : -1;
  if (s < 0) {
    Log().warn("animator on '{}': no state '{}' to play", gameObject().name(), state);
    return false;
  }
  // Negative infinity is the mark for "no time given": a state already playing is left untouched,
  // with no restart and no stateChanged. An explicit 0 restarts it.
  if (std::isinf(normalizedTime) && normalizedTime < 0) {
    if (s == state_) return true;
    normalizedTime = 0;
  }
  Enter(s, normalizedTime);
  return true;
}

// The pointer is borrowed from the controller and is good only while that controller keeps the
// clip.
const AnimationClip* Animator::clip() const {
  if (!controller_ || state_ < 0) return nullptr;
  const int c = controller_->states[static_cast<std::size_t>(state_)].clip;
  return c < 0 ? nullptr : controller_->clips[static_cast<std::size_t>(c)].get();
}

int Animator::currentFrame() const {
  const AnimationClip* c = clip();
  return c ? c->FrameIndexAt(time_) : 0;
}

float Animator::StateSpeed() const {
  if (!controller_ || state_ < 0) return 0;
  const AnimatorState& s = controller_->states[static_cast<std::size_t>(state_)];
  // A negative index means the state has no speed parameter and counts as 1. State speed 2,
  // parameter 0.5 and animator speed 1 give 1.
  const float param = s.speedParameter >= 0 ? values_[static_cast<std::size_t>(s.speedParameter)].f : 1.0f;
  return s.speed * param * speed;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int /*layer*/) const {
  AnimatorStateInfo info;
  if (!controller_ || state_ < 0) return info;
  info.name = controller_->states[static_cast<std::size_t>(state_)].name;
  const AnimationClip* c = clip();
  info.length = c ? c->length() : 0;
  info.loop = c && c->loop;
  info.normalizedTime = info.length > 0 ? time_ / info.length : 0;
  info.speed = StateSpeed();
  return info;
}

std::vector<std::shared_ptr<const AnimationClip>> Animator::animationClips() const {
  return controller_ ? controller_->clips : std::vector<std::shared_ptr<const AnimationClip>>{};
}

// `state` must be a valid index of the current controller. A start of 0.5 in a 0.8 s clip sets the
// time to 0.4 s; negative starts become 0. No animation events fire here: those of the starting
// frame wait for the next Tick that moves time forward. The frame is shown before the listeners
// are told, so they find the new state in place.
void Animator::Enter(int state, float normalizedTime) {
  state_ = state;
  const AnimationClip* c = clip();
  time_ = std::max(0.0f, normalizedTime) * (c ? c->length() : 0);
  Show();
  stateChanged.Invoke(controller_->states[static_cast<std::size_t>(state)].name);
}

bool Animator::ConditionHolds(const AnimatorCondition& c) const {
  const Value& v = values_[static_cast<std::size_t>(c.parameter)];
  const ParameterType type = controller_->parameters[static_cast<std::size_t>(c.parameter)].type;
  const float x = type == ParameterType::Int ? static_cast<float>(v.i) : v.f;
  switch (c.mode) {
    case ConditionMode::If: return v.b;
    case ConditionMode::IfNot: return !v.b;
    case ConditionMode::Greater: return x > c.threshold;
    case ConditionMode::Less: return x < c.threshold;
    case ConditionMode::Equals: return x == c.threshold;
    case ConditionMode::NotEqual: return x != c.threshold;
  }
  return false;
}

bool Animator::TryTransitions() {
  const AnimationClip* c = clip();
  const float length = c ? c->length() : 0;
  // Time is not wrapped, so 0.9 s into a looping 0.6 s clip is 1.5 passes, and an exit time of 1.5
  // is met. A state without a clip or frames counts as one finished pass, so it can still leave by
  // exit time.
  const float normalized = length > 0 ? time_ / length : 1.0f;
  auto attempt = [&](const AnimatorTransition& t) {
    // A negative `from` marks an any-state transition. Without this test, one whose conditions
    // stay true would restart its own state on each tick.
    if (t.from < 0 && t.to == state_ && !t.canTransitionToSelf) return false;
    if (t.hasExitTime && normalized < t.exitTime) return false;
    for (const AnimatorCondition& cond : t.conditions)
      if (!ConditionHolds(cond)) return false;
    // Triggers are cleared only once all the conditions hold, so a failed attempt uses none up.
    // Clearing comes before Enter, so a trigger set again by a stateChanged listener survives.
    for (const AnimatorCondition& cond : t.conditions)
      if (controller_->parameters[static_cast<std::size_t>(cond.parameter)].type == ParameterType::Trigger)
        values_[static_cast<std::size_t>(cond.parameter)].b = false;
    Enter(t.to, t.offset);
    return true;
  };
  // The loops return as soon as one transition fires, because Enter may have run listeners that
  // replaced the controller being walked.
  for (const AnimatorTransition& t : controller_->transitions)
    if (t.from < 0 && attempt(t)) return true;
  for (const AnimatorTransition& t : controller_->transitions)
    if (t.from == state_ && attempt(t)) return true;
  return false;
}

// An event fires when its frame starts showing: every frame step k with k / frameRate in
// [from, to). The same rounding is used at both ends, so no step is seen twice or missed.
void Animator::FireEvents(float from, float to) {
  if (!controller_ || state_ < 0) return;
  const int index = controller_->states[static_cast<std::size_t>(state_)].clip;
  if (index < 0) return;
  // Held here: a listener may swap the controller.
  const std::shared_ptr<const AnimationClip> c = controller_->clips[static_cast<std::size_t>(index)];
  if (c->events.empty() || to <= from || c->frameRate <= 0) return;
  // At 12 frames a second, a tick from 0 to 0.1 s covers steps 0 and 1; the next one starts at
  // step 2.
  const long first = static_cast<long>(std::ceil(from * c->frameRate - 1e-4f));
  long last = static_cast<long>(std::ceil(to * c->frameRate - 1e-4f)) - 1;
  // A held clip keeps answering with its last frame, so without this cap that frame's events would
  // fire again on later steps.
  if (!c->loop) last = std::min(last, static_cast<long>(c->frames.size()) - 1);
  for (long k = first; k <= last; ++k) {
    const int frame = c->FrameIndexOfStep(k);
    for (const AnimationEvent& e : c->events) {
      if (e.frame != frame) continue;
      events.Invoke(e);
      if (!e.function.empty()) gameObject().SendMessage(e.function, e);
    }
  }
}

void Animator::Tick(float dt) {
  if (!controller_ || state_ < 0) return;
  const float before = time_;
  // Negative speed runs time back to 0 at most; FireEvents ignores backward or zero movement.
  // Transitions are still tested when `dt` is 0.
  time_ = std::max(0.0f, time_ + dt * StateSpeed());
  const int stateBefore = state_;
  FireEvents(before, time_);
  // This also covers a listener that removed the controller: the state is then -1, and
  // TryTransitions must not run without a controller.
  if (state_ != stateBefore) return;  // a listener moved on already
  // One transition a tick, like the engines we follow; the new state shows at once.
  if (!TryTransitions()) Show();
}

void Animator::Show() {
  SpriteRenderer* r = target.get();
  if (!r) return;
  // Without a clip or a frame the renderer keeps the sprite it had.
  if (const AnimationClip* c = clip())
    if (SpritePtr s = c->FrameAt(time_)) r->sprite = std::move(s);
}

}  // namespace engine
