// Resident memory over many presented frames with the renderer the game would use headless
// (OpenGL over Mesa on the offscreen driver unless SDL_RENDER_DRIVER says otherwise). Each
// frame clears, copies one 256 px texture 200 times and presents, either through engine::Window::Present (which flushes an OpenGL renderer after its
// swap) or with SDL_RenderPresent alone, as the game did before: on the offscreen driver that
// swap runs nothing, and the frames pile up in the driver (an upload into a texture in use
// would run them, so the texture stays as it is). Reports the growth of the resident
// set over the frames (rss_growth_mb) and the wall time a frame took (ms_per_frame).
//
//   build/bench/bench_present_memory
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <vector>

#include "engine/render/Window.h"

namespace {

constexpr int kFrames = 1500;
constexpr int kWarmUpFrames = 120;
constexpr int kCopies = 200;
constexpr int kSide = 256;

double ResidentMb() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * 4096.0 / (1024.0 * 1024.0);
}

void PresentedFrames(benchmark::State& state, bool throughWindow) {
  if (!SDL_getenv("SDL_VIDEODRIVER")) SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
  engine::Window window({.width = 540, .height = 960, .vsync = false, .cpuRasteriser = true});
  if (!window.ok()) {
    state.SkipWithError("no offscreen window");
    return;
  }
  SDL_Renderer* renderer = window.renderer();
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kSide, kSide);
  const std::vector<uint32_t> pixels(kSide * kSide, 0xff40a0e0u);
  SDL_UpdateTexture(texture, nullptr, pixels.data(), kSide * 4);
  state.SetLabel(window.rendererName());
  const auto frame = [&](bool flushed) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    for (int i = 0; i < kCopies; ++i) {
      const SDL_Rect to{i, i * 3, kSide, kSide};
      SDL_RenderCopy(renderer, texture, nullptr, &to);
    }
    if (flushed) window.Present();
    else SDL_RenderPresent(renderer);
  };
  // The first frames set up what the driver keeps (its threads' bins): not counted.
  for (int f = 0; f < kWarmUpFrames; ++f) frame(throughWindow);
  for (auto _ : state) {
    const double before = ResidentMb();
    const auto start = std::chrono::steady_clock::now();
    for (int f = 0; f < kFrames; ++f) frame(throughWindow);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    state.counters["rss_growth_mb"] = ResidentMb() - before;
    state.counters["ms_per_frame"] = ms / kFrames;
  }
  SDL_DestroyTexture(texture);
}

}  // namespace

BENCHMARK_CAPTURE(PresentedFrames, ThroughWindow, true)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PresentedFrames, SwapOnly, false)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
