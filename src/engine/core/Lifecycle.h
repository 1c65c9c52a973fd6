// Internal: calls a component's lifecycle step, logging (never propagating) an exception.
#pragma once

#include <exception>

#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace engine::detail {

template <typename Fn>
inline void SafeCall(const char* step, Fn&& fn) noexcept {
  try {
    fn();
  } catch (const std::exception& e) {
    Log().error("{} threw: {}", step, e.what());
  } catch (...) {
    Log().error("{} threw an unknown exception", step);
  }
}

}  // namespace engine::detail
