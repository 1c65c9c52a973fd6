// 2D and 3D physics with many resting colliders: the fixed step (only triggers and bodies
// start pairs, so resting colliders should cost about linearly), the top-most point query a
// touch makes, and the steering ray of the bouncing-ball mode.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics2DWorld.h"
#include "engine/physics/Physics3DWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/Rigidbody3D.h"

namespace {

engine::EngineConfig HeadlessConfig() {
  engine::EngineConfig cfg;
  cfg.clock = std::make_unique<engine::VirtualClock>(1.0 / 60.0);
  return cfg;
}

void Fill2D(engine::Scene& scene, int resting, int moving) {
  for (int i = 0; i < resting; ++i) {
    auto& o = scene.Create("box");
    // Boxes fill rows of 50, one unit apart: i = 123 lands at x = 23, y = 2.
    o.transform().SetPosition({static_cast<float>(i % 50), static_cast<float>(i / 50), 0});
    o.AddComponent<engine::BoxCollider2D>().sortingOrder = i % 7;
  }
  for (int i = 0; i < moving; ++i) {
    auto& o = scene.Create("mover");
    // Movers get no position of their own, so they all start at the same default spot with the
    // same velocity.
    o.AddComponent<engine::BoxCollider2D>();
    o.AddComponent<engine::Rigidbody2D>().velocity = {1, 1};
  }
}

void BM_Physics2DStep(benchmark::State& state) {
  engine::Engine eng(HeadlessConfig());
  engine::Physics2DWorld physics(eng, nullptr);
  Fill2D(eng.world().activeScene(), static_cast<int>(state.range(0)), 8);
  for (auto _ : state) physics.Step(0.02f);
  // N is the resting count alone, so Complexity() fits the growth over 100, 1000 and 5000 boxes
  // while the 8 movers stay constant.
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_Physics2DStep)->Arg(100)->Arg(1000)->Arg(5000)->Complexity();

void BM_Physics2DOverlapPoint(benchmark::State& state) {
  engine::Engine eng(HeadlessConfig());
  engine::Physics2DWorld physics(eng, nullptr);
  Fill2D(eng.world().activeScene(), static_cast<int>(state.range(0)), 0);
  float x = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(physics.OverlapPoint({x, 3.2f}));
    // The point sweeps along y = 3.2 in steps of 0.37 and returns to 0 once past 49, so queries
    // vary in column. With 1000 boxes there is a row at y = 3; with 100 the rows end at y = 1.
    x = x > 49 ? 0 : x + 0.37f;
  }
}
BENCHMARK(BM_Physics2DOverlapPoint)->Arg(100)->Arg(1000);

void BM_Physics3DRayAndStep(benchmark::State& state) {
  engine::Engine eng(HeadlessConfig());
  engine::Physics3DWorld physics(eng);
  auto& scene = eng.world().activeScene();
  for (int i = 0; i < state.range(0); ++i) {
    auto& o = scene.Create("platform");
    // Platforms cycle through x = -2 to 2 and advance 3 in z: i = 2 sits at x = 0, z = 6.
    o.transform().SetPosition({static_cast<float>(i % 5 - 2), 0, static_cast<float>(i) * 3});
    o.layer = 9;
    o.AddComponent<engine::BoxCollider3D>().size = {1, 0.2f, 1};
  }
  auto& ground = scene.Create("ground");
  ground.layer = 8;
  ground.AddComponent<engine::PlaneCollider3D>().size = {0, 0};
  auto& ball = scene.Create("ball");
  ball.AddComponent<engine::SphereCollider3D>();
  ball.AddComponent<engine::Rigidbody3D>().isKinematic = true;
  for (auto _ : state) {
    // The ray drops from y = 10 to y = 0 at z = 0, about 14.1 units along and well inside the
    // limit of 100. The mask admits layer 8 alone, which leaves the platforms out.
    benchmark::DoNotOptimize(physics.Raycast({{0, 10, -10}, {0, -1, 1}}, 100, engine::LayerBit(8)));
    // This probe sits just above platform i = 2, which exists in both the 7 and the 100 case.
    benchmark::DoNotOptimize(physics.CheckSphere({0, 0.3f, 6}, 0.5f, engine::LayerBit(9)));
    physics.Step(0.02f);
  }
}
BENCHMARK(BM_Physics3DRayAndStep)->Arg(7)->Arg(100);

}  // namespace

BENCHMARK_MAIN();
