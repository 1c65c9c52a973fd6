// Update dispatch over 10,000 components, against a plain loop of virtual calls on the same
// objects. Also counts allocations per frame once the scene is running (should be zero). The
// mixed scene is closer to a game's: the same 10,000 components that update among 30,000 with
// no per-frame step of their own (as sprites, texts and colliders are), on the same objects.
// After the run: the engine's Update step against the plain loop, alone and in the mixed scene,
// and the whole frame against the plain loop, from CPU time (goal: 1.5x at most).
#include <benchmark/benchmark.h>

#include "support/CountingAllocator.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <new>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"

namespace {


struct Spinner final : engine::Component {
  float angle = 0;
  void Update() override { angle += 0.5f; }
};

// A component with no per-frame step (its type overrides none).
struct Still final : engine::Component {
  float value = 0;
};

constexpr int kCount = 10000;
constexpr int kStillPerObject = 3;

engine::EngineConfig HeadlessConfig() {
  engine::EngineConfig cfg;
  cfg.clock = std::make_unique<engine::VirtualClock>(1.0 / 60.0);
  return cfg;
}

// The Update step alone each iteration, once every component has started, with the
// allocations per frame.
void TimeUpdateStep(benchmark::State& state, engine::Engine& eng) {
  eng.Frame();  // Start runs once
  const long before = benchsupport::AllocationCount();
  long frames = 0;
  for (auto _ : state) {
    eng.world().RunUpdate();
    ++frames;
  }
  state.counters["allocs_per_frame"] = static_cast<double>(benchsupport::AllocationCount() - before) / frames;
}

void BM_EngineUpdate(benchmark::State& state) {
  engine::Engine eng(HeadlessConfig());
  auto& scene = eng.world().activeScene();
  for (int i = 0; i < kCount; ++i) scene.Create("s").AddComponent<Spinner>();
  TimeUpdateStep(state, eng);
}
BENCHMARK(BM_EngineUpdate);

void BM_WholeFrame(benchmark::State& state) {
  engine::Engine eng(HeadlessConfig());
  auto& scene = eng.world().activeScene();
  for (int i = 0; i < kCount; ++i) scene.Create("s").AddComponent<Spinner>();
  eng.Frame();
  eng.Frame();
  const long before = benchsupport::AllocationCount();
  long frames = 0;
  for (auto _ : state) {
    eng.Frame();
    ++frames;
  }
  state.counters["allocs_per_frame"] = static_cast<double>(benchsupport::AllocationCount() - before) / frames;
}
BENCHMARK(BM_WholeFrame);

void BM_EngineUpdateMixed(benchmark::State& state) {
  engine::Engine eng(HeadlessConfig());
  auto& scene = eng.world().activeScene();
  for (int i = 0; i < kCount; ++i) {
    engine::GameObject& o = scene.Create("s");
    for (int k = 0; k < kStillPerObject; ++k) o.AddComponent<Still>();
    o.AddComponent<Spinner>();
  }
  TimeUpdateStep(state, eng);
}
BENCHMARK(BM_EngineUpdateMixed);

void BM_PlainVirtualLoop(benchmark::State& state) {
  engine::Engine eng(HeadlessConfig());
  auto& scene = eng.world().activeScene();
  std::vector<engine::Component*> list;
  for (int i = 0; i < kCount; ++i) list.push_back(&scene.Create("s").AddComponent<Spinner>());
  for (auto _ : state) {
    for (engine::Component* c : list) c->Update();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PlainVirtualLoop);

// Keeps the CPU time of each row (the median when repeated) for the ratio at the end.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
      if (run.run_type != Run::RT_Aggregate && run.repetitions > 1) continue;
      cpu[run.run_name.function_name] = run.GetAdjustedCPUTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> cpu;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const auto plain = reporter.cpu.find("BM_PlainVirtualLoop");
  if (plain != reporter.cpu.end() && plain->second > 0) {
    std::printf("\n");
    for (const auto& [name, what] : {std::pair{"BM_EngineUpdate", "Update step"},
                                     std::pair{"BM_EngineUpdateMixed", "Update step, mixed scene"},
                                     std::pair{"BM_WholeFrame", "whole frame"}})
      if (const auto it = reporter.cpu.find(name); it != reporter.cpu.end())
        std::printf("%s against the plain virtual loop: %.2fx\n", what, it->second / plain->second);
  }
  benchmark::Shutdown();
  return 0;
}
