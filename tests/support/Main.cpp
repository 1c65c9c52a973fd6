// Test entry point: quiet logging (warnings and errors only) and headless SDL drivers.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"

int main(int argc, char** argv) {
  SDL_setenv("SDL_VIDEODRIVER", "offscreen", 0);
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
  engine::SetLogLevel(spdlog::level::warn);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
