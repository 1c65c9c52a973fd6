// Whether the main thread waits for a worker's result when it polls for it (decoded clips,
// prefetched pictures). Headless runs step a virtual clock as fast as the machine allows:
// without waiting, how far a load had got at a given frame would depend on the machine's
// speed and load, and so would screenshots, summaries and the frame a song starts on. With a
// real clock (players) the main thread never waits: the window keeps drawing while workers
// decode. Set once at start-up; any thread may read it.
#pragma once

#include <atomic>

namespace engine {

namespace detail {
inline std::atomic<bool>& WaitForWorkersFlag() {
  static std::atomic<bool> wait{false};
  return wait;
}
}  // namespace detail

inline void SetWaitForWorkerResults(bool wait) { detail::WaitForWorkersFlag().store(wait); }
inline bool WaitForWorkerResults() { return detail::WaitForWorkersFlag().load(); }

}  // namespace engine
