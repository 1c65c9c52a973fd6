// Frame time as components read it. Filled by the engine at the start of every frame.
#pragma once

#include <cstdint>

namespace engine {

struct Time {
  /// Scaled seconds of the last frame (0 while timeScale is 0), capped at maximumDeltaTime.
  float deltaTime = 0;
  /// Real seconds of the last frame, not affected by timeScale (also capped).
  float unscaledDeltaTime = 0;
  /// 1 is normal speed, 0 pauses game time (real-time waits and tweens still run).
  float timeScale = 1;
  /// Scaled seconds since start-up.
  double time = 0;
  /// Real seconds since start-up (the clock's reading).
  double realtimeSinceStartup = 0;
  double unscaledTime = 0;
  /// Scaled seconds since the active scene was loaded.
  double timeSinceLevelLoad = 0;
  /// Step of FixedUpdate in scaled seconds.
  float fixedDeltaTime = 1.0f / 50.0f;
  /// A long hitch is never fed to the game as one step.
  float maximumDeltaTime = 1.0f / 3.0f;
  /// Frames started since start-up (the first frame is 1).
  uint64_t frameCount = 0;
  /// True while fixed steps run (FixedUpdate reads fixedDeltaTime as its delta).
  bool inFixedStep = false;
  int targetFrameRate = 60;
};

}  // namespace engine
