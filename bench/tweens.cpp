// 10,000 running tweens updated per frame, against a plain loop doing the same interpolations
// (same ease, same yoyo loops, same writes). Prints the ratio of the two at the end (the goal
// is within 3x) and counts allocations per frame once the tweens run (should be zero).
#include <benchmark/benchmark.h>

#include "support/CountingAllocator.h"

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <map>
#include <new>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace {


// Shared by all four cases, so both sides of a ratio do the same number of interpolations.
constexpr int kCount = 10000;
constexpr float kDelta = 1.0f / 60.0f;

// The cases call the tween manager's Update themselves and never run an engine frame, so this
// clock is not what advances the tweens; kDelta is.
engine::EngineConfig HeadlessConfig() {
  engine::EngineConfig cfg;
  cfg.clock = std::make_unique<engine::VirtualClock>(1.0 / 60.0);
  return cfg;
}

// Durations spread so the tweens do not all turn round in the same frame.
float DurationOf(int i) { return 0.5f + 0.001f * static_cast<float>(i % 1000); }

void BM_FloatTweens(benchmark::State& state) {
  engine::Engine eng(HeadlessConfig());
  engine::TweenManager manager(eng);
  manager.Reserve(kCount);
  // Sized once and never grown: the tweens' lambdas hold pointers to its elements, which a
  // reallocation would leave dangling.
  std::vector<float> values(kCount, 0.0f);
  for (int i = 0; i < kCount; ++i) {
    float* v = &values[i];
    // No ease is named here, so the comparison holds only while the default ease is the OutQuad
    // that the plain loop uses.
    engine::tween::To<float>([v] { return *v; }, [v](float x) { *v = x; }, 10.0f, DurationOf(i))
        .SetLoops(-1, engine::LoopType::Yoyo);
  }
  manager.Update(kDelta, kDelta);  // every tween starts
  // Read after the first update, so the allocations of creating and starting the tweens stay out
  // of the per-frame figure.
  const long before = benchsupport::AllocationCount();
  long frames = 0;
  for (auto _ : state) {
    manager.Update(kDelta, kDelta);
    // Makes the compiler treat the written values as read, so it cannot drop the writes.
    benchmark::ClobberMemory();
    ++frames;
  }
  state.counters["allocs_per_frame"] = static_cast<double>(benchsupport::AllocationCount() - before) / frames;
  state.counters["running"] = static_cast<double>(manager.count());
}
BENCHMARK(BM_FloatTweens);

void BM_PlainFloatLoop(benchmark::State& state) {
  struct Entry {
    float start, end, duration;
    double elapsed;
  };
  std::vector<Entry> entries;
  std::vector<float> values(kCount, 0.0f);
  for (int i = 0; i < kCount; ++i) entries.push_back({0, 10, DurationOf(i), 0});
  for (auto _ : state) {
    for (int i = 0; i < kCount; ++i) {
      Entry& e = entries[i];
      e.elapsed += kDelta;
      // k counts the finished passes and t is the time into the current one. With duration 0.5 and
      // elapsed 0.7, k is 1 and t is 0.2; the pass is odd, so t turns to 0.3, progress is 0.6,
      // OutQuad gives 0.84 and the value is 8.4.
      const double k = std::floor(e.elapsed / e.duration);
      double t = e.elapsed - k * e.duration;
      if (static_cast<long>(k) % 2 == 1) t = e.duration - t;
      values[i] = engine::Lerp(e.start, e.end, engine::Evaluate(engine::Ease::OutQuad, static_cast<float>(t / e.duration)));
    }
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PlainFloatLoop);

void BM_MoveTweens(benchmark::State& state) {
  engine::Engine eng(HeadlessConfig());
  engine::TweenManager manager(eng);
  manager.Reserve(kCount);
  auto& scene = eng.world().activeScene();
  for (int i = 0; i < kCount; ++i)
    engine::tween::LocalMove(scene.Create("m").transform(), {5, 3, 0}, DurationOf(i)).SetLoops(-1, engine::LoopType::Yoyo);
  manager.Update(kDelta, kDelta);
  const long before = benchsupport::AllocationCount();
  long frames = 0;
  for (auto _ : state) {
    manager.Update(kDelta, kDelta);
    benchmark::ClobberMemory();
    ++frames;
  }
  state.counters["allocs_per_frame"] = static_cast<double>(benchsupport::AllocationCount() - before) / frames;
}
BENCHMARK(BM_MoveTweens);

// The engine is here only to own the transforms; no tween manager exists, so the loop is the sole
// writer.
void BM_PlainMoveLoop(benchmark::State& state) {
  engine::Engine eng(HeadlessConfig());
  auto& scene = eng.world().activeScene();
  struct Entry {
    engine::Transform* t;
    engine::Vec3 start, end;
    float duration;
    double elapsed;
  };
  std::vector<Entry> entries;
  for (int i = 0; i < kCount; ++i) entries.push_back({&scene.Create("m").transform(), {}, {5, 3, 0}, DurationOf(i), 0});
  for (auto _ : state) {
    for (Entry& e : entries) {
      e.elapsed += kDelta;
      const double k = std::floor(e.elapsed / e.duration);
      double t = e.elapsed - k * e.duration;
      if (static_cast<long>(k) % 2 == 1) t = e.duration - t;
      // Written through the transform's setter, not a plain array, so the baseline bears that cost
      // too.
      e.t->SetLocalPosition(
          engine::Lerp(e.start, e.end, engine::Evaluate(engine::Ease::OutQuad, static_cast<float>(t / e.duration))));
    }
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PlainMoveLoop);

// Prints the usual table, then tween time / plain-loop time for each pair.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    // Repetitions share a name, so the last one wins. The time is in the case's own unit: both
    // cases of a pair must keep the same unit or the ratio is off.
    for (const Run& r : runs) times_[r.benchmark_name()] = r.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    // These names must match the registered ones; after a rename the ratio line silently
    // disappears.
    Ratio("BM_FloatTweens", "BM_PlainFloatLoop");
    Ratio("BM_MoveTweens", "BM_PlainMoveLoop");
  }

 private:
  void Ratio(const std::string& tweens, const std::string& plain) {
    // A filter may have left out one of the pair. The count checks come first because operator[]
    // would insert a zero entry for a missing name.
    if (times_.count(tweens) && times_.count(plain) && times_[plain] > 0)
      std::printf("ratio %s / %s = %.2f (goal: within 3x)\n", tweens.c_str(), plain.c_str(),
                  times_[tweens] / times_[plain]);
  }
  std::map<std::string, double> times_;
};

}  // namespace


int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
