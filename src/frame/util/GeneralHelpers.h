// Callback helpers and the quiet debug log.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace game {

struct GeneralHelpers {
  static void SafeInvoke(const std::function<void()>& action) {
    if (action) action();
  }
  /// Waits `seconds` of game time, then calls `action` if set.
  static engine::Routine WaitThenInvoke(std::function<void()> action, float seconds) {
    co_await engine::Seconds(seconds);
    SafeInvoke(action);
  }
  /// Waits one frame, then calls `action` if set.
  static engine::Routine NextFrameInvoke(std::function<void()> action) {
    co_await engine::NextFrame{};
    SafeInvoke(action);
  }
  /// First T in the object or its children, inactive ones included; null when none.
  template <typename T>
  static T* FindComponentInChildren(engine::GameObject* object) {
    return object ? object->GetComponentInChildren<T>(true) : nullptr;
  }
};

/// The shipped build's debug lines: they go to the engine's debug channel, which is silent
/// unless the game runs with --dev.
struct DebugLog {
  template <typename... Args>
  static void Log(fmt::format_string<Args...> f, Args&&... args) { engine::Debug().debug(f, std::forward<Args>(args)...); }
  template <typename... Args>
  static void LogInfo(fmt::format_string<Args...> f, Args&&... args) { engine::Debug().info(f, std::forward<Args>(args)...); }
  template <typename... Args>
  static void LogWarning(fmt::format_string<Args...> f, Args&&... args) { engine::Debug().warn(f, std::forward<Args>(args)...); }
  template <typename... Args>
  static void LogError(fmt::format_string<Args...> f, Args&&... args) { engine::Debug().error(f, std::forward<Args>(args)...); }
};

}  // namespace game
