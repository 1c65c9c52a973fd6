// Singleton<T>::Instance() once set, against reading a plain pointer (same run).
#include <benchmark/benchmark.h>

#include "frame/core/DataTransaction.h"

namespace {

engine::EngineConfig Headless() {
  engine::EngineConfig cfg;
  cfg.clock = std::make_unique<engine::VirtualClock>();
  return cfg;
}

void BM_SingletonInstance(benchmark::State& state) {
  engine::Engine eng(Headless());
  // This first call stays outside the timed loop, so any work it does to set the instance is not
  // measured.
  game::DataTransaction::Instance();
  for (auto _ : state) benchmark::DoNotOptimize(game::DataTransaction::Instance());
}
BENCHMARK(BM_SingletonInstance);

void BM_PlainPointer(benchmark::State& state) {
  engine::Engine eng(Headless());
  // The pointer itself is volatile, not the object: every iteration has to load it again, where a
  // plain local could stay in a register.
  game::DataTransaction* volatile p = game::DataTransaction::Instance();
  for (auto _ : state) benchmark::DoNotOptimize(p->gameResult);
}
BENCHMARK(BM_PlainPointer);

}  // namespace

BENCHMARK_MAIN();
