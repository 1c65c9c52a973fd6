// AsyncLoad<T>: a load that finishes on a later frame, for routines to `co_await`. Everything
// runs on the main thread: the work itself is done when the operation is first polled in a
// frame after the one that asked for it (at once when no engine runs), so a routine that
// awaits it always waits at least one frame, as a real background load would. result() is
// meaningful once isDone() is true.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Routine.h"

namespace engine {

template <typename T>
class AsyncLoad {
 public:
  explicit AsyncLoad(std::function<T()> work)
      : work_(std::move(work)), askedAt_(Engine::Exists() ? RoutineFrame() : 0) {}

  bool isDone() {
    if (!done_ && (!Engine::Exists() || RoutineFrame() > askedAt_)) Finish();
    return done_;
  }
  /// Finishes the load now (a synchronous caller that cannot wait).
  T& Wait() {
    if (!done_) Finish();
    return result_;
  }
  const T& result() const { return result_; }
  T& result() { return result_; }

 private:
  void Finish() {
    done_ = true;
    if (work_) result_ = work_();
    work_ = nullptr;
  }

  std::function<T()> work_;
  uint64_t askedAt_ = 0;
  bool done_ = false;
  T result_{};
};

template <typename T>
using AsyncLoadPtr = std::shared_ptr<AsyncLoad<T>>;

template <typename T>
AsyncLoadPtr<T> StartAsyncLoad(std::function<T()> work) {
  return std::make_shared<AsyncLoad<T>>(std::move(work));
}

}  // namespace engine
