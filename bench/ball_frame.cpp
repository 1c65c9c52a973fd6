// Bouncing-ball frames with drawing: the developer scene "BallBench" (the ball's world, its
// road over the song's ball chart and a recording host for the mode's controller) on SDL's
// software renderer at 540x960, each frame drawn, finished and presented, after the lane
// battle of the same song in the same run (the first song of the catalogue after the
// tutorial, played by autoplay in the "Game" scene). After warm-up it reports the process CPU
// time of a ball frame (drawing included) as a share of the 16.7 ms budget, its drawing part,
// the battle's frame time and the ratio of the two.
// Needs the generated content (`ninja assets`, or $TEMPO_CLASH_ASSETS).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/SceneManager.h"
#include "modes/action/ball/devtools/BallBench.h"
#include "modes/action/ball/world/Player.h"
#include "support/BattleDrawRig.h"

namespace {

using benchsupport::BattleDrawRig;

constexpr double kBudgetMs = 1000.0 / 60.0;
constexpr double kBattleWarmUpSeconds = 6.0;
constexpr int kBallWarmUpFrames = 120;
constexpr int kMeasuredFrames = 600;

bool BallMoving(engine::Engine& eng) {
  for (game::Player* p : eng.world().FindObjectsOfType<game::Player>())
    if (p->isMoving) return true;
  return false;
}

void BM_BallFrame(benchmark::State& state) {
  if (!benchsupport::PrepareDrawBench(state)) return;
  {
    BattleDrawRig rig(true);
    if (!rig.EnterSong(benchsupport::FirstSong(), kBattleWarmUpSeconds)) {
      state.SkipWithError(rig.problem().c_str());
    } else {
      double battleMs = 0;
      int battleFrames = 0;
      for (; battleFrames < kMeasuredFrames && rig.Playing(); ++battleFrames) battleMs += rig.Frame();
      battleMs /= battleFrames > 0 ? battleFrames : 1;
      rig.TakeDrawMs();
      // The same song (the level state's current one) on the ball's road.
      engine::Engine& eng = rig.engine();
      eng.scenes().Register(std::string(game::kBallBenchScene), game::BuildBallBench);
      eng.scenes().LoadScene(std::string(game::kBallBenchScene));
      for (int i = 0; i < kBallWarmUpFrames; ++i) rig.Frame();
      rig.TakeDrawMs();
      double ballMs = 0;
      long frames = 0;
      for (auto _ : state) {
        if (!BallMoving(eng)) {
          state.SkipWithError("the ball stopped before the measured frames did");
          break;
        }
        ballMs += rig.Frame();
        ++frames;
      }
      const double n = frames ? static_cast<double>(frames) : 1.0;
      state.counters["frame_cpu_ms"] = ballMs / n;
      state.counters["of_budget"] = ballMs / n / kBudgetMs;
      state.counters["draw_cpu_ms"] = rig.TakeDrawMs() / n;
      state.counters["battle_frame_cpu_ms"] = battleMs;
      state.counters["to_battle"] = battleMs > 0 ? ballMs / n / battleMs : 0;
      state.SetLabel(rig.rendererName());
    }
  }
  benchsupport::FinishDrawBench();
}

BENCHMARK(BM_BallFrame)->Unit(benchmark::kMillisecond)->Iterations(kMeasuredFrames);

}  // namespace

BENCHMARK_MAIN();
