// Internal: calls a component's lifecycle step, logging (never propagating) an exception.
#pragma once

#include <exception>

#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace engine::detail {

/// Returns false when `fn` threw (the exception is logged).
template <typename Fn>
inline bool SafeCall(const char* step, Fn&& fn) noexcept {
  try {
    fn();
    return true;
  } catch (const std::exception& e) {
    Log().error("{} threw: {}", step, e.what());
  } catch (...) {
    Log().error("{} threw an unknown exception", step);
  }
  return false;
}

}  // namespace engine::detail
