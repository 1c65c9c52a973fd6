// Invoking a callback list as a chart event item fires it: written calls with every kind of
// argument (a text longer than a short string holds, an asset, an object, a number) to
// objects under a stage, and code callbacks with captures too large for a function's own
// storage, each iteration firing from a copy of the item's list (as the event handler does).
// Reports the time of one fire and the allocations per fire (0 expected: copies share their
// entries and an invoke reads them in place).
#include <benchmark/benchmark.h>

#include <any>
#include <array>
#include <memory>
#include <string>

#include "engine/core/CallbackList.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "support/CountingAllocator.h"

namespace {

struct Sink final : engine::Component {
  bool OnMessage(std::string_view, const std::any& arg) override {
    received += arg.has_value() ? 1 : 0;
    return true;
  }
  long received = 0;
};

void BM_FireWrittenAndCodeCallbacks(benchmark::State& state) {
  engine::EngineConfig cfg;
  cfg.clock = std::make_unique<engine::VirtualClock>(1.0 / 60.0);
  engine::Engine eng(std::move(cfg));
  engine::Scene& scene = eng.world().activeScene();
  engine::GameObject& stage = scene.Create("Stage");
  stage.AddComponent<Sink>();
  engine::GameObject& crowd = scene.Create("crowd", &stage);
  crowd.AddComponent<Sink>();
  scene.Create("fan", &crowd).AddComponent<Sink>();
  eng.Frame();

  engine::CallbackList item;
  item.root = &stage;
  item.Add(engine::PersistentCall{"crowd", "Say", std::string("a line longer than a short string holds")});
  item.Add(engine::PersistentCall{"crowd/fan", "Play", engine::AssetName{"Sounds/a-rather-long-asset-name"}});
  item.Add(engine::PersistentCall{"", "Look", engine::ObjectPath{"crowd/fan"}});
  item.Add(engine::PersistentCall{"crowd", "Jump", 3});
  std::array<double, 8> weights{};
  long code = 0;
  item.push_back([weights, &code] { code += static_cast<long>(weights[0]) + 1; });
  item.push_back([weights, &code] { code += static_cast<long>(weights[1]) + 1; });

  engine::CallbackList firing;
  firing = item;
  firing.Invoke();  // warm-up
  const long before = benchsupport::AllocationCount();
  long fires = 0;
  for (auto _ : state) {
    firing = item;
    firing.Invoke();
    ++fires;
  }
  state.counters["allocs_per_fire"] = static_cast<double>(benchsupport::AllocationCount() - before) / fires;
  benchmark::DoNotOptimize(code);
}
BENCHMARK(BM_FireWrittenAndCodeCallbacks);

}  // namespace

BENCHMARK_MAIN();
