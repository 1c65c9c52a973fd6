// 500 take-and-release cycles through ObjectPool, against instantiating and destroying the
// same template (same run).
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "frame/pool/ObjectPool.h"

namespace {

struct Payload final : engine::Component {
  float t = 0;
  void Update() override { t += 1; }
};

engine::EngineConfig Headless() {
  engine::EngineConfig cfg;
  cfg.clock = std::make_unique<engine::VirtualClock>();
  return cfg;
}

// Each "Note" is two objects, a root and its "Sprite" child, each carrying one Payload, so
// instantiating or destroying one covers a small hierarchy.
void RegisterNote(engine::Engine& eng) {
  eng.templates().Register("Note", [](engine::GameObject& go) {
    go.AddComponent<Payload>();
    go.scene().Create("Sprite", &go).AddComponent<Payload>();
  });
}

void BM_PoolTakeRelease(benchmark::State& state) {
  engine::Engine eng(Headless());
  RegisterNote(eng);
  game::ObjectPool pool;
  // The pool is given one object before timing starts: AddInUse hands it over and Release makes it
  // available to Take. Each cycle releases before the next Take, so this one object serves all
  // 500.
  engine::GameObject* first = eng.templates().Instantiate("Note");
  pool.AddInUse(*first);
  pool.Release(*first, false);
  for (auto _ : state) {
    for (int i = 0; i < 500; ++i) {
      engine::GameObject* o = pool.Take();
      pool.Release(*o, false);
    }
  }
}
BENCHMARK(BM_PoolTakeRelease);

void BM_InstantiateDestroy(benchmark::State& state) {
  engine::Engine eng(Headless());
  RegisterNote(eng);
  for (auto _ : state) {
    for (int i = 0; i < 500; ++i) {
      engine::GameObject* o = eng.templates().Instantiate("Note");
      eng.world().Destroy(o);
      // Flushing after every Destroy charges each cycle with its own teardown instead of letting
      // 500 pending destroys build up.
      eng.world().FlushDestroys();
    }
  }
}
BENCHMARK(BM_InstantiateDestroy);

}  // namespace

BENCHMARK_MAIN();
