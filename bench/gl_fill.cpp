// The floor of a frame on the renderer the battle bench measures: what it costs the CPU (the
// whole process, Mesa's rasteriser threads included) to fill a 540x960 frame with N screen-sized
// layers and nothing else. Each frame clears, copies one big picture N times over the whole
// frame (scaled down, as the stage's layers are drawn), reads one pixel back (so the frame is
// really drawn, as the battle bench does) and presents through engine::Window::Present.
//   Blended/N      a half-transparent picture blended N times (a stage layer, a character sheet)
//   Opaque/N       an opaque picture copied without blending N times
//   SameSize/N     a frame-sized picture blended N times without scaling
//   Kept/N         a frame-sized opaque picture copied N times pixel for pixel, unblended and
//                  with nearest sampling: the layer cache's copy of a still stage
//   Tint/N         a half-transparent colour filled over the whole frame N times, untextured:
//                  the lanes' tinted panel as the draw list fills it (against Blended/SameSize,
//                  what sampling a texture of that one colour would cost)
// 0 layers is the bare frame: clear, read-back and present. Reports process CPU per frame
// (frame_cpu_ms) and per layer above the bare frame (layer_cpu_ms).
//
//   SDL_RENDER_DRIVER=opengl build/bench/bench_gl_fill
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdint>
#include <ctime>
#include <vector>

#include "engine/render/Window.h"

namespace {

constexpr int kWidth = 540, kHeight = 960;
constexpr int kWarmUpFrames = 30;

double ProcessCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

enum class Fill { Blended, Opaque, SameSize, Kept, Tint };

// The bare frame's CPU, measured once per program by the 0-layer case of each kind.
double g_bareMs = 0;

void Layers(benchmark::State& state, Fill fill) {
  if (!SDL_getenv("SDL_VIDEODRIVER")) SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
  engine::Window window({.width = kWidth, .height = kHeight, .vsync = false, .cpuRasteriser = true});
  if (!window.ok()) {
    state.SkipWithError("no offscreen window");
    return;
  }
  SDL_Renderer* renderer = window.renderer();
  const bool sameSize = fill == Fill::SameSize || fill == Fill::Kept;
  const bool opaque = fill == Fill::Opaque || fill == Fill::Kept;
  // The stage's layers are 2560x1920 pictures at 0.9, drawn about 1.4x the frame's height.
  const int tw = sameSize ? kWidth : 2304, th = sameSize ? kHeight : 1728;
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, tw, th);
  std::vector<uint32_t> pixels(static_cast<std::size_t>(tw) * th);
  for (int y = 0; y < th; ++y)
    for (int x = 0; x < tw; ++x) {
      const uint32_t alpha = opaque ? 255u : static_cast<uint32_t>((x + y) % 256);
      pixels[static_cast<std::size_t>(y) * tw + x] = (alpha << 24) | static_cast<uint32_t>((x * 7) % 256 << 8) | 0x40u;
    }
  SDL_UpdateTexture(texture, nullptr, pixels.data(), tw * 4);
  SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  if (fill == Fill::Kept) SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
  const int layers = static_cast<int>(state.range(0));
  // The part of the picture a 540x960 view shows of a layer drawn 1.4x the frame's height.
  const SDL_Rect from = sameSize ? SDL_Rect{0, 0, tw, th} : SDL_Rect{600, 200, 864, 1536};
  const auto frame = [&] {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    if (fill == Fill::Tint) {
      SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
      SDL_SetRenderDrawColor(renderer, 29, 22, 52, 148);
      for (int i = 0; i < layers; ++i) SDL_RenderFillRect(renderer, nullptr);
    } else {
      for (int i = 0; i < layers; ++i) SDL_RenderCopy(renderer, texture, &from, nullptr);
    }
    Uint32 pixel = 0;
    const SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
    window.Present();
  };
  for (int f = 0; f < kWarmUpFrames; ++f) frame();
  double cpu = 0;
  long frames = 0;
  for (auto _ : state) {
    const double t0 = ProcessCpuMs();
    frame();
    cpu += ProcessCpuMs() - t0;
    ++frames;
  }
  const double perFrame = cpu / static_cast<double>(frames ? frames : 1);
  if (layers == 0) g_bareMs = perFrame;
  state.counters["frame_cpu_ms"] = perFrame;
  if (layers > 0) state.counters["layer_cpu_ms"] = (perFrame - g_bareMs) / layers;
  state.SetLabel(window.rendererName());
  SDL_DestroyTexture(texture);
}

void BM_Blended(benchmark::State& s) { Layers(s, Fill::Blended); }
void BM_Opaque(benchmark::State& s) { Layers(s, Fill::Opaque); }
void BM_SameSize(benchmark::State& s) { Layers(s, Fill::SameSize); }
void BM_Kept(benchmark::State& s) { Layers(s, Fill::Kept); }
void BM_Tint(benchmark::State& s) { Layers(s, Fill::Tint); }

BENCHMARK(BM_Blended)->Arg(0)->Arg(1)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK(BM_Opaque)->Arg(0)->Arg(1)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK(BM_SameSize)->Arg(0)->Arg(1)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK(BM_Tint)->Arg(0)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK(BM_Kept)->Arg(0)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace

BENCHMARK_MAIN();
