// Battle frames with drawing: the first song of the catalogue after the tutorial, played by
// autoplay in the real "Game" scene at 540x960 (stage, characters, notes, HUD, hit effects),
// each frame drawn, finished and presented. After warm-up (the song's intro and
// its first seconds) it reports the process CPU time of a frame (every thread: Mesa's
// rasteriser threads count) as a share of the 16.7 ms budget, and the drawing's part of it;
// on the accelerated renderer also how many measured frames built the still stage's layer
// cache (cache_builds) and how many copied it (cache_copies); of the last frame, how many items
// were left out under opaque items drawn after them (hidden_items), drawn in pieces
// (cut_items), how many rectangles the camera's clear filled (clear_pieces) and how many items
// were filled with the one half-transparent colour their texture shows there (flat_items).
//   Accelerated   the renderer the game picks (OpenGL or OpenGL ES 2; Mesa's on the CPU when
//                 headless); skipped with a note where none opens.
//   Software      SDL's software renderer, as the game draws when forced or without one.
//   OldSoftware   the software renderer with the draw savings off (every quad whole and
//                 blended): how the game drew before, the baseline.
//   OldAccelerated the accelerated renderer with the savings off.
// Needs the generated content (`ninja assets`, or $TEMPO_CLASH_ASSETS).
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "support/BattleDrawRig.h"

namespace {

using benchsupport::BattleDrawRig;

constexpr double kBudgetMs = 1000.0 / 60.0;
constexpr double kWarmUpSeconds = 6.0;

void Run(benchmark::State& state, bool software, bool savings) {
  if (!benchsupport::PrepareDrawBench(state)) return;
  engine::DrawList::SetSavings(savings);
  {
    BattleDrawRig rig(software);
    const bool accelerated = rig.problem().empty() && rig.rendererName() != "software";
    if (!software && !accelerated) {
      state.SkipWithError("no accelerated renderer opens here");
    } else if (!rig.EnterSong(benchsupport::FirstSong(), kWarmUpSeconds)) {
      state.SkipWithError(rig.problem().c_str());
    } else {
      double frameMs = 0;
      long frames = 0;
      const engine::LayerCache::Counters before = rig.layerCache();
      for (auto _ : state) {
        if (!rig.Playing()) {
          state.SkipWithError("the song ended before the measured frames did");
          break;
        }
        frameMs += rig.Frame();
        ++frames;
      }
      const double drawMs = rig.TakeDrawMs();
      const double n = frames ? static_cast<double>(frames) : 1.0;
      state.counters["frame_cpu_ms"] = frameMs / n;
      state.counters["of_budget"] = frameMs / n / kBudgetMs;
      state.counters["draw_cpu_ms"] = drawMs / n;
      state.counters["draw_calls"] = rig.stats().drawCalls;
      // What the last frame left out under opaque items and drew in pieces.
      state.counters["hidden_items"] = rig.stats().hiddenItems;
      state.counters["cut_items"] = rig.stats().cutItems;
      state.counters["clear_pieces"] = rig.stats().clearPieces;
      // ... and how many items it filled with their texture's one colour.
      state.counters["flat_items"] = rig.stats().flatItems;
      const engine::LayerCache::Counters after = rig.layerCache();
      state.counters["cache_builds"] = static_cast<double>(after.builds - before.builds);
      state.counters["cache_copies"] = static_cast<double>(after.copies - before.copies);
      state.SetLabel(rig.rendererName());
    }
  }
  engine::DrawList::SetSavings(true);
  benchsupport::FinishDrawBench();
}

void BM_Accelerated(benchmark::State& s) { Run(s, false, true); }
void BM_Software(benchmark::State& s) { Run(s, true, true); }
void BM_OldAccelerated(benchmark::State& s) { Run(s, false, false); }
void BM_OldSoftware(benchmark::State& s) { Run(s, true, false); }

// A fixed number of frames: the same stretch of the song for every case (10 s of it).
BENCHMARK(BM_Accelerated)->Unit(benchmark::kMillisecond)->Iterations(600);
BENCHMARK(BM_Software)->Unit(benchmark::kMillisecond)->Iterations(600);
BENCHMARK(BM_OldAccelerated)->Unit(benchmark::kMillisecond)->Iterations(600);
BENCHMARK(BM_OldSoftware)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace

BENCHMARK_MAIN();
