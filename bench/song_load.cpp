// Song loading with the generated content: from the "Game" scene's load call to the battle
// handed over as ready, against loading an empty registered scene in the same run. Runs
// headless on the virtual clock (60 frames a virtual second, each paced to a 16.7 ms wall
// frame) without waiting for the workers, as a player's frames would, on the accelerated
// renderer where one opens (TEMPO_CLASH_SOFTWARE_RENDER=1: the software one; the label names
// the renderer). The song loads at once (as from the command line) or in the background (as
// from the song list, through the scene's preparation). Reported per load: the frames to
// ready, the CPU milliseconds of both loads and their ratio (song / empty scene); and the
// longest frame of the song's loads (main-thread CPU and wall milliseconds, its frame number,
// and its CPU as a share of the 16.7 ms frame budget: a loading frame should stay under 2),
// the cold first load's apart. Frames are presented as the game's are, and every scene change
// releases the pictures the new scene does not use (as in the game), so each load uploads its
// pictures again; only the first benchmark of a run loads cold (decoded audio, fonts, the
// driver's first shaders): run one at a time (--benchmark_filter) to compare cold loads.
// Without the generated content (`ninja assets`, or $TEMPO_CLASH_ASSETS) the benchmarks
// report an error and return.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <memory>
#include <string>

#include "support/SongLoadBench.h"

namespace {

using benchsupport::LoadMeasure;
using benchsupport::SongLoadRig;

/// Sums of the loads of one benchmark run.
struct Totals {
  long loads = 0;
  double frames = 0, cpu = 0;
  LoadMeasure longest;  // the load with the longest frame
  void Add(const LoadMeasure& m) {
    ++loads;
    frames += m.frames;
    cpu += m.cpuSeconds;
    if (m.longestFrameCpuMs > longest.longestFrameCpuMs) longest = m;
  }
  double FramesPerLoad() const { return loads ? frames / static_cast<double>(loads) : 0; }
  double CpuMsPerLoad() const { return loads ? cpu * 1000.0 / static_cast<double>(loads) : 0; }
};

bool Usable(benchmark::State& state, SongLoadRig* rig) {
  if (!rig) {
    state.SkipWithError("no generated content: build the assets target or set TEMPO_CLASH_ASSETS");
    return false;
  }
  if (!rig->problem().empty()) {
    state.SkipWithError(rig->problem().c_str());
    return false;
  }
  return true;
}

/// Each iteration first goes back to the empty scene (the battle's unloading, not counted),
/// then loads the empty scene again and the song, so both loads start from the same empty
/// scene; the time of all three is the iteration's. The first iteration loads cold (textures,
/// decoded audio), the later ones warm.
void SongLoadAgainstEmptyScene(benchmark::State& state, SongLoadRig* rig, SongLoadRig::Load how) {
  if (!Usable(state, rig)) return;
  Totals empty, song;
  LoadMeasure cold;
  for (auto _ : state) {
    rig->LoadEmptyScene();
    const LoadMeasure e = rig->LoadEmptyScene();
    const LoadMeasure s = rig->LoadSong(how);
    if (!e.ok || !s.ok) {
      state.SkipWithError(!e.ok ? "the empty scene never became active" : "the song never became ready");
      break;
    }
    if (song.loads == 0) cold = s;
    empty.Add(e);
    song.Add(s);
  }
  state.SetLabel(rig->songId() + " " + rig->rendererName());
  state.counters["frames_to_ready"] = song.FramesPerLoad();
  state.counters["empty_frames"] = empty.FramesPerLoad();
  state.counters["song_cpu_ms"] = song.CpuMsPerLoad();
  state.counters["empty_cpu_ms"] = empty.CpuMsPerLoad();
  state.counters["ratio"] = empty.cpu > 0 ? song.cpu / empty.cpu : 0;
  constexpr double kBudgetMs = 1000.0 / 60.0;
  state.counters["longest_frame_cpu_ms"] = song.longest.longestFrameCpuMs;
  state.counters["longest_frame_wall_ms"] = song.longest.longestFrameWallMs;
  state.counters["longest_frame_at"] = song.longest.longestFrame;
  state.counters["longest_frame_budgets"] = song.longest.longestFrameCpuMs / kBudgetMs;
  state.counters["cold_longest_frame_cpu_ms"] = cold.longestFrameCpuMs;
  state.counters["cold_longest_frame_at"] = cold.longestFrame;
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchsupport::UseHeadlessDrivers();
  if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) return 1;
  TTF_Init();
  {
    std::unique_ptr<SongLoadRig> rig;
    std::error_code ec;
    if (std::filesystem::exists(benchsupport::SongCatalogueFile(), ec)) rig = std::make_unique<SongLoadRig>();
    benchmark::RegisterBenchmark("BM_SongLoad", SongLoadAgainstEmptyScene, rig.get(), SongLoadRig::Load::AtOnce)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(4);
    benchmark::RegisterBenchmark("BM_SongLoadInBackground", SongLoadAgainstEmptyScene, rig.get(),
                                 SongLoadRig::Load::InBackground)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(4);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
  }
  TTF_Quit();
  SDL_Quit();
  return 0;
}
