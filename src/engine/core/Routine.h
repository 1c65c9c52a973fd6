// Routines: cooperative tasks written as C++20 coroutines and resumed by the engine once a
// frame (see the frame order in Engine.h). A routine is started on a host component, which
// owns it: when the host is destroyed or its object deactivated the routine is destroyed
// where it waits and never resumes, so nothing it captured is touched afterwards.
//
//   Routine Blink(SpriteRenderer* s) {
//     for (;;) { s->SetAlpha(0); co_await Seconds(0.5); s->SetAlpha(1); co_await Seconds(0.5); }
//   }
//   handle = host.StartRoutine(Blink(sprite));
//
// Waits:   co_await NextFrame{};    co_await EndOfFrame{};      co_await FixedStep{};
//          co_await Seconds(s);     (game time: never ends while the time scale is 0)
//          co_await RealSeconds(s); (real time)
//          co_await Until(pred);    co_await While(pred);
//          co_await OtherRoutine(); (runs it at once; resumes when it ends)
//          co_await op;             any pointer-like `op` whose op->isDone() turns true
//                                   (scene loads, asset loads, web requests)
// Values:  co_yield v;  publishes v as the routine's step value and waits one frame. A nested
//          routine's values reach every routine awaiting it and the root's handle.
//
// Compiler note: g++ 12 destroys a temporary with a destructor twice when it is the operand of
// a co_yield (or co_await) written directly in an if/else branch; yield a named value there
// (`const Outcome out{...}; co_yield out;`).
#pragma once

#include <any>
#include <coroutine>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/BlockCache.h"
#include "engine/core/Handle.h"

namespace engine {

// Clock readings for the waits; defined by the engine.
double RoutineGameTime();
double RoutineRealTime();
uint64_t RoutineFrame();
uint64_t RoutineFixedStep();

struct RoutineWait {
  enum class Kind { None, Frame, EndOfFrame, FixedStep, GameSeconds, RealSeconds, Predicate, Child };
  Kind kind = Kind::None;
  double until = 0;
  uint64_t mark = 0;  // frame or fixed-step count when the wait began
  std::function<bool()> predicate;
};

struct NextFrame {};
struct EndOfFrame {};
struct FixedStep {};
struct Seconds { double seconds; explicit Seconds(double s) : seconds(s) {} };
struct RealSeconds { double seconds; explicit RealSeconds(double s) : seconds(s) {} };
struct Until { std::function<bool()> predicate; explicit Until(std::function<bool()> p) : predicate(std::move(p)) {} };
inline Until While(std::function<bool()> p) { return Until([p = std::move(p)] { return !p(); }); }

template <typename T>
concept DoneReporting = requires(T op) {
  { op->isDone() } -> std::convertible_to<bool>;
};

class Routine {
 public:
  struct promise_type;
  using Handle_t = std::coroutine_handle<promise_type>;

  struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Handle_t h) noexcept { h.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
  };

  struct ChildAwaiter;

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle_t h) noexcept {
      h.promise().finished = true;
      if (auto parent = h.promise().parent) return parent;  // continue the caller at once
      return std::noop_coroutine();
    }
    void await_resume() const noexcept {}
  };

  struct promise_type {
    RoutineWait wait;
    Handle_t parent{};
    Handle_t child{};
    std::any value;
    bool finished = false;
    // The promise is made right after its frame, on the same thread.
    std::size_t frameBytes = LastFrameBytes();

    // Frames come from the block cache: starting a routine each note or hit costs no heap call.
    static void* operator new(std::size_t size) {
      void* frame = blockcache::Take(size);
      LastFrameBytes() = size;
      return frame;
    }
    static void operator delete(void* frame, std::size_t size) noexcept { blockcache::Give(frame, size); }

    Routine get_return_object() { return Routine(Handle_t::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept;

    template <typename V>
    WaitAwaiter yield_value(V&& v) {
      for (promise_type* p = this; p; p = p->parent ? &p->parent.promise() : nullptr) p->value = v;
      return FrameWait();
    }

    WaitAwaiter await_transform(NextFrame) { return FrameWait(); }
    WaitAwaiter await_transform(EndOfFrame) {
      return {{RoutineWait::Kind::EndOfFrame, 0, RoutineFrame(), {}}};
    }
    WaitAwaiter await_transform(FixedStep) {
      return {{RoutineWait::Kind::FixedStep, 0, RoutineFixedStep(), {}}};
    }
    WaitAwaiter await_transform(Seconds s) {
      return {{RoutineWait::Kind::GameSeconds, RoutineGameTime() + s.seconds, RoutineFrame(), {}}};
    }
    WaitAwaiter await_transform(RealSeconds s) {
      return {{RoutineWait::Kind::RealSeconds, RoutineRealTime() + s.seconds, RoutineFrame(), {}}};
    }
    WaitAwaiter await_transform(Until u) {
      return {{RoutineWait::Kind::Predicate, 0, RoutineFrame(), std::move(u.predicate)}};
    }
    template <DoneReporting Op>
    WaitAwaiter await_transform(Op op) {
      return await_transform(Until([op] { return static_cast<bool>(op->isDone()); }));
    }
    ChildAwaiter await_transform(Routine&& child);

   private:
    static std::size_t& LastFrameBytes() noexcept {
      thread_local std::size_t bytes = 0;
      return bytes;
    }
    static WaitAwaiter FrameWait() { return {{RoutineWait::Kind::Frame, 0, RoutineFrame(), {}}}; }
  };

  Routine() = default;
  explicit Routine(Handle_t h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool valid() const { return static_cast<bool>(handle_); }
  bool done() const { return !handle_ || handle_.promise().finished; }
  Handle_t handle() const { return handle_; }
  /// Bytes of the routine's frame: what starting another like it takes from the block cache
  /// (see RoutineRunner::Reserve). 0 when empty.
  std::size_t frameBytes() const { return handle_ ? handle_.promise().frameBytes : 0; }

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle_t handle_{};
};

struct Routine::ChildAwaiter {
  Routine child;
  bool await_ready() const noexcept { return !child.handle_ || child.handle_.done(); }
  std::coroutine_handle<> await_suspend(Handle_t parent) noexcept {
    parent.promise().wait = {RoutineWait::Kind::Child, 0, 0, {}};
    parent.promise().child = child.handle_;
    child.handle_.promise().parent = parent;
    return child.handle_;  // run the child now, up to its first wait
  }
  void await_resume() noexcept {
    if (child.handle_ && child.handle_.promise().parent)
      child.handle_.promise().parent.promise().child = {};
  }
};


inline Routine::ChildAwaiter Routine::promise_type::await_transform(Routine&& child) {
  return ChildAwaiter{std::move(child)};
}

class RoutineState;

/// Refers to a running routine; empty once it has ended or was stopped.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(Handle<RoutineState> h) : state_(h) {}
  bool running() const;
  /// The latest value yielded by the routine or any routine it awaits.
  const std::any* value() const;
  void Stop();
  Handle<RoutineState> state() const { return state_; }

 private:
  Handle<RoutineState> state_;
};

}  // namespace engine
