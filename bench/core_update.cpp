// Update dispatch over 10,000 components, against a plain loop of virtual calls on the same
// objects. Also counts allocations per frame once the scene is running (should be zero).
#include <benchmark/benchmark.h>

#include "support/CountingAllocator.h"

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/core/Engine.h"

namespace {


struct Spinner final : engine::Component {
  float angle = 0;
  void Update() override { angle += 0.5f; }
};

constexpr int kCount = 10000;

engine::EngineConfig HeadlessConfig() {
  engine::EngineConfig cfg;
  cfg.clock = std::make_unique<engine::VirtualClock>(1.0 / 60.0);
  return cfg;
}

void BM_EngineUpdate(benchmark::State& state) {
  engine::Engine eng(HeadlessConfig());
  auto& scene = eng.world().activeScene();
  for (int i = 0; i < kCount; ++i) scene.Create("s").AddComponent<Spinner>();
  eng.Frame();  // Start runs once
  const long before = benchsupport::AllocationCount();
  long frames = 0;
  for (auto _ : state) {
    eng.world().RunUpdate();
    ++frames;
  }
  state.counters["allocs_per_frame"] = static_cast<double>(benchsupport::AllocationCount() - before) / frames;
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

}  // namespace


BENCHMARK_MAIN();
