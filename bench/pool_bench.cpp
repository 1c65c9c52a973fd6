// Note pools and re-placement. Take + Release of one note with 0 and with 500 notes in use
// (a ratio near 1 shows the cost does not grow with the pool), and SyncBoxesWithMusicTime
// per note in use (items/s), each against an empty loop of the same run.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "battle/controller/GameController.h"
#include "battle/notes/NoteTemplates.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "frame/pool/ObjectPool.h"

namespace {

engine::EngineConfig Headless() {
  engine::EngineConfig cfg;
  cfg.clock = std::make_unique<engine::VirtualClock>();
  return cfg;
}

void BM_EmptyLoop(benchmark::State& state) {
  int n = 0;
  for (auto _ : state) {
    ++n;
    benchmark::DoNotOptimize(n);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_EmptyLoop);

void BM_TakeRelease(benchmark::State& state) {
  engine::Engine eng(Headless());
  game::ObjectPool pool;
  for (int i = 0; i < state.range(0); ++i) pool.AddInUse(eng.world().activeScene().Create("busy"));
  engine::GameObject& spare = eng.world().activeScene().Create("spare");
  pool.AddInUse(spare);
  pool.Release(spare, false);
  for (auto _ : state) {
    engine::GameObject* o = pool.Take();
    pool.Release(*o, false);
    benchmark::DoNotOptimize(o);
  }
}
BENCHMARK(BM_TakeRelease)->Arg(0)->Arg(500);

/// The controller without its scene start and loop.
class BenchController : public game::GameController {
 public:
  void Start() override {}
  void Update() override {}
};

void BM_SyncPerNote(benchmark::State& state) {
  engine::Log().set_level(spdlog::level::err);  // the notes have no sprites here (warned per note)
  engine::Engine eng(Headless());
  game::RegisterNoteTemplates(eng.templates(), "default", "default");
  engine::Scene& scene = eng.world().activeScene();
  auto& gc = scene.Create("GameController").AddComponent<BenchController>();
  gc.boxsContainer = &scene.Create("boxsContainer");
  gc.boxSquarePrefab = "Notes/Short";
  gc.boxSquareLongPrefab = "Notes/Long";
  for (int lane = 0; lane < 4; ++lane) {
    auto& a = scene.Create("lane" + std::to_string(lane));
    a.transform().SetLocalPosition({-1.5f + lane, 10, 0});
    gc.defaulBoxPos.emplace_back(&a);
  }
  auto& line = scene.Create("tTapArea");
  line.transform().SetLocalPosition({0, -2.9f, 0});
  gc.tTapArea = &line;
  eng.Frame();
  gc.ApplySpeedSettings();
  gc.CalculateDistanceMoving();
  gc.ChangeSpeed(6.25f);
  const auto notes = static_cast<int>(state.range(0));
  for (int i = 0; i < notes; ++i) gc.CreateBox(0.1f * i, i % 7 == 0 ? 1.f : 0.f, 1.6f, true, i % 4, 0, true, "", 0);
  for (auto _ : state) {
    gc.timeBoxMoving += 1.0 / 60;
    gc.SyncBoxesWithMusicTime();
  }
  state.SetItemsProcessed(state.iterations() * notes);
}
BENCHMARK(BM_SyncPerNote)->Arg(100)->Arg(500);

}  // namespace

BENCHMARK_MAIN();
