// A headless engine whose frames last exactly a quarter second (after a warm-up frame), so
// tween values land on round numbers: a 1 s linear tween from 0 to 10 reads 2.5, 5, 7.5, 10.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"

namespace tweentest {

inline constexpr double kStep = 0.25;

class TweenTest : public ::testing::Test {
 public:
  TweenTest() : engine_(MakeConfig()) { engine_.Frame(); }  // the first frame's delta is nominal

  static engine::EngineConfig MakeConfig(uint64_t seed = 1234) {
    engine::EngineConfig cfg;
    cfg.clock = std::make_unique<engine::VirtualClock>(kStep);
    cfg.seed = seed;
    return cfg;
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine_.Frame();
  }

  /// A linear float tween of `value` to `to` over `seconds`.
  engine::TweenHandle Linear(float& value, float to, float seconds) {
    float* v = &value;
    return engine::tween::To<float>([v] { return *v; }, [v](float x) { *v = x; }, to, seconds)
        .SetEase(engine::Ease::Linear);
  }

  engine::Engine& eng() { return engine_; }
  engine::Scene& scene() { return engine_.world().activeScene(); }

 private:
  engine::Engine engine_;
};

/// Records named events in order.
struct Log {
  std::vector<std::string> events;
  auto Add(std::string name) {
    return [this, name] { events.push_back(name); };
  }
  int Count(const std::string& name) const {
    int n = 0;
    for (auto& e : events) n += e == name ? 1 : 0;
    return n;
  }
};

}  // namespace tweentest
