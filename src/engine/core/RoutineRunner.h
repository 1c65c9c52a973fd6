// Runs the routines of every host component. Owned by the Engine; components reach it
// through Component::StartRoutine. Main thread only.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/core/BlockCache.h"
#include "engine/core/Routine.h"

namespace engine {

class Component;
class GameObject;

class RoutineState final : public Object {
 public:
  RoutineState(Component& host, Routine r);
  static void* operator new(std::size_t size) { return blockcache::Take(size); }
  static void operator delete(void* p, std::size_t size) noexcept { blockcache::Give(p, size); }
  Routine routine;
  Handle<Component> host;
  bool stopped = false;
};

class RoutineRunner {
 public:
  enum class Phase { Update, Fixed, EndOfFrame };

  RoutineRunner() = default;
  ~RoutineRunner();
  RoutineRunner(const RoutineRunner&) = delete;
  RoutineRunner& operator=(const RoutineRunner&) = delete;

  /// Runs `r` at once up to its first wait; returns an empty handle when it ended there.
  RoutineHandle Start(Component& host, Routine r);
  void Stop(const RoutineHandle& h);
  void StopAll(const Component& host);
  /// Stops the routines of every component on `object` (deactivation, destroy).
  void StopAllOn(const GameObject& object);

  /// Resumes every routine whose wait is over in this phase.
  void Step(Phase phase);

  /// `count` routines like one whose frame takes `frameBytes` (Routine::frameBytes()).
  struct Room {
    std::size_t frameBytes = 0;
    std::size_t count = 0;
  };
  /// Makes room for the routines of `rooms` to run at once besides those running now: their
  /// frames and records in the block cache, their places in the lists. Starting them then takes
  /// nothing from the heap (a song reserves what its chart can have running, at load).
  void Reserve(std::span<const Room> rooms);

  std::size_t count() const;

 private:
  void Resume(RoutineState& s);
  void Sweep();

  std::vector<std::unique_ptr<RoutineState>> routines_;
  std::vector<std::unique_ptr<RoutineState>> dead_;  // reused by Sweep
  int stepping_ = 0;
  bool sweeping_ = false;
  bool sweepAgain_ = false;
};

}  // namespace engine
