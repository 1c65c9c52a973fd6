// A headless engine on a virtual clock (1/60 s a frame) for tests that step frames.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"

namespace testsupport {

class EngineTest : public ::testing::Test {
 public:
  EngineTest() : engine_(MakeConfig()) {}

  static engine::EngineConfig MakeConfig() {
    engine::EngineConfig cfg;
    cfg.clock = std::make_unique<engine::VirtualClock>(1.0 / 60.0);
    cfg.seed = 1234;
    return cfg;
  }

  /// Runs `frames` whole frames.
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine_.Frame();
  }

  engine::Engine& eng() { return engine_; }
  engine::World& world() { return engine_.world(); }
  engine::Scene& scene() { return engine_.world().activeScene(); }

 private:
  engine::Engine engine_;
};

}  // namespace testsupport
