// Calls a game callback from the physics step or a query; an exception is logged, never
// propagated, so one faulty listener cannot stop the others.
#pragma once

#include <exception>

#include "engine/core/Log.h"

namespace engine::physics_detail {

template <typename Fn>
void SafeInvoke(const char* what, Fn&& fn) noexcept {
  try {
    fn();
  } catch (const std::exception& e) {
    Log().error("{} threw: {}", what, e.what());
  } catch (...) {
    Log().error("{} threw an unknown exception", what);
  }
}

}  // namespace engine::physics_detail
