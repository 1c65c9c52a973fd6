#include "engine/core/RoutineRunner.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

using Kind = RoutineWait::Kind;
using Phase = RoutineRunner::Phase;

// Routines held per host, by the host's handle slot (slots are engine-wide, like the handle
// table behind them). Deactivation and destruction look here first: notes and effects go
// inactive by the hundred a second, mostly with no routine of their own, and those need no
// walk over every routine. A count is dropped when its routine is freed, so a slot reused
// before the old host's routines were swept costs the new object one walk, never a miss.
std::vector<std::uint32_t>& HeldBySlot() {
  static std::vector<std::uint32_t> held;
  return held;
}

void Hold(HandleId host) {
  std::vector<std::uint32_t>& held = HeldBySlot();
  if (host.index >= held.size()) held.resize(host.index + 1, 0);
  ++held[host.index];
}

void Drop(HandleId host) {
  std::vector<std::uint32_t>& held = HeldBySlot();
  if (host.index < held.size() && held[host.index] > 0) --held[host.index];
}

bool HostsAny(const Object& host) {
  const std::vector<std::uint32_t>& held = HeldBySlot();
  const std::uint32_t index = host.handleId().index;
  return index < held.size() && held[index] > 0;
}

Routine::Handle_t Leaf(Routine::Handle_t h) {
  while (h.promise().child) h = h.promise().child;
  return h;
}

bool Ready(const RoutineWait& w, Phase phase) {
  const bool later = RoutineFrame() > w.mark;
  switch (w.kind) {
    case Kind::None:
    case Kind::Frame: return phase == Phase::Update && later;
    case Kind::EndOfFrame: return phase == Phase::EndOfFrame;
    case Kind::FixedStep: return phase == Phase::Fixed && RoutineFixedStep() > w.mark;
    case Kind::GameSeconds: return phase == Phase::Update && later && RoutineGameTime() >= w.until;
    case Kind::RealSeconds: return phase == Phase::Update && later && RoutineRealTime() >= w.until;
    case Kind::Predicate:
      if (phase != Phase::Update || !later) return false;
      try {
        return !w.predicate || w.predicate();
      } catch (const std::exception& e) {
        Log().error("routine wait condition threw: {}", e.what());
        return true;
      }
    case Kind::Child: return false;
  }
  return false;
}

}  // namespace

void Routine::promise_type::unhandled_exception() noexcept {
  try {
    throw;
  } catch (const std::exception& e) {
    Log().error("routine ended by an exception: {}", e.what());
  } catch (...) {
    Log().error("routine ended by an unknown exception");
  }
}

bool RoutineHandle::running() const { return state_.alive(); }

void RoutineHandle::Stop() {
  if (state_.alive() && Engine::Exists()) Engine::Get().routines().Stop(*this);
  state_.reset();
}

const std::any* RoutineHandle::value() const {
  RoutineState* s = state_.get();
  return s && s->routine.valid() ? &s->routine.handle().promise().value : nullptr;
}

RoutineState::RoutineState(Component& h, Routine r) : routine(std::move(r)), host(&h) {}

RoutineRunner::~RoutineRunner() {
  for (const auto& s : routines_) Drop(s->host.id());
  routines_.clear();
}

RoutineHandle RoutineRunner::Start(Component& host, Routine r) {
  if (!r.valid()) return {};
  auto state = std::make_unique<RoutineState>(host, std::move(r));
  Hold(host.handleId());
  RoutineState& s = *state;
  routines_.push_back(std::move(state));
  // A sweep moves at most every routine out at once: its list grows with this one, here,
  // rather than in a later frame that happens to end more routines than any before.
  if (dead_.capacity() < routines_.capacity()) dead_.reserve(routines_.capacity());
  Resume(s);
  if (s.routine.done() || s.stopped) {
    Sweep();
    return {};
  }
  return RoutineHandle(Handle<RoutineState>(&s));
}

void RoutineRunner::Reserve(std::span<const Room> rooms) {
  std::vector<blockcache::Blocks> blocks;
  blocks.reserve(rooms.size() + 1);
  std::size_t total = 0;
  for (const Room& r : rooms) {
    blocks.push_back({r.frameBytes, r.count});
    total += r.count;
  }
  blocks.push_back({sizeof(RoutineState), total});
  blockcache::Reserve(blocks);
  routines_.reserve(routines_.size() + total);
  dead_.reserve(routines_.capacity());
}

void RoutineRunner::Resume(RoutineState& s) {
  ++stepping_;
  Leaf(s.routine.handle()).resume();
  --stepping_;
}

void RoutineRunner::Stop(const RoutineHandle& h) {
  if (RoutineState* s = h.state().get()) {
    s->stopped = true;
    Sweep();
  }
}

void RoutineRunner::StopAll(const Component& host) {
  if (!HostsAny(host)) return;  // (routines of destroyed hosts are swept by the next step)
  bool any = false;
  for (auto& s : routines_)
    if (s->host.get() == &host || !s->host) s->stopped = any = true;
  if (any) Sweep();
}

void RoutineRunner::StopAllOn(const GameObject& object) {
  // (Routines of destroyed hosts are swept by the next step.)
  if (std::none_of(object.components().begin(), object.components().end(),
                   [](const auto& c) { return HostsAny(*c); }))
    return;
  bool any = false;
  for (auto& s : routines_) {
    Component* c = s->host.get();
    if (!c || &c->gameObject() == &object) s->stopped = any = true;
  }
  if (any) Sweep();
}

void RoutineRunner::Step(Phase phase) {
  const std::size_t n = routines_.size();  // routines started during this step wait for the next
  ++stepping_;
  for (std::size_t i = 0; i < n; ++i) {
    RoutineState& s = *routines_[i];
    if (s.stopped) continue;
    if (!s.host || s.routine.done()) {
      s.stopped = true;
      continue;
    }
    auto leaf = Leaf(s.routine.handle());
    if (Ready(leaf.promise().wait, phase)) {
      leaf.resume();
      if (s.routine.done()) s.stopped = true;
    }
  }
  --stepping_;
  Sweep();
}

void RoutineRunner::Sweep() {
  if (stepping_ > 0) return;  // never destroy a coroutine frame that may be running
  if (sweeping_) {            // a destructor below stopped another routine
    sweepAgain_ = true;
    return;
  }
  sweeping_ = true;
  do {
    sweepAgain_ = false;
    // Move the stopped ones out in place (order kept), then free them: destroying a routine
    // can run destructors that stop or start others.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < routines_.size(); ++i) {
      if (routines_[i]->stopped)
        dead_.push_back(std::move(routines_[i]));
      else if (kept++ != i)
        routines_[kept - 1] = std::move(routines_[i]);
    }
    routines_.resize(kept);
    for (auto& d : dead_) {
      Drop(d->host.id());
      d.reset();
    }
    dead_.clear();
  } while (sweepAgain_);
  sweeping_ = false;
}

std::size_t RoutineRunner::count() const {
  return static_cast<std::size_t>(std::count_if(routines_.begin(), routines_.end(),
                                                [](const auto& s) { return !s->stopped; }));
}

}  // namespace engine
