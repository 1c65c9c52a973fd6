// Rendering cost of a busy stage: 2,000 sprites cut from one sheet, drawn through a camera
// each frame, against the 16.7 ms budget of 60 frames a second.
//   Static       sprites at random angles (one texture: one batch).
//   Upright      the same without rotation (SDL's software renderer copies upright quads
//                as rectangles instead of rasterising triangles).
//   StateChanges every sprite gets a new tint and sorting order each frame (still batched:
//                tints are vertex colours and sorting keeps one texture together).
//   Alternating  two sheets interleaved in sort order: the worst case for batching, for
//                comparison.
// Each runs on the software renderer over a memory surface, and on an accelerated renderer
// of an offscreen window when the machine offers one (skipped with a note otherwise).
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <chrono>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteSheet.h"

namespace {

using namespace engine;

constexpr int kSprites = 2000;
constexpr int kW = 540, kH = 960;
constexpr double kBudgetMs = 1000.0 / 60.0;

enum class Mode { Static, Upright, StateChanges, Alternating };

SpriteSheet MakeSheet(RenderDevice& device, Rgba8 tint) {
  // 4 x 4 frames of 32 x 32 pixels.
  Image img(128, 128);
  std::string xml = "<TextureAtlas>";
  for (int i = 0; i < 16; ++i) {
    const int x = (i % 4) * 32, y = (i / 4) * 32;
    img.FillRect(x + 2, y + 2, 28, 28, tint);
    img.FillRect(x + 8, y + 8 + i, 16, 4, {255, 255, 255, 255});
    xml += "<SubTexture name=\"f" + std::to_string(i) + "\" x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) +
           "\" width=\"32\" height=\"32\"/>";
  }
  xml += "</TextureAtlas>";
  return std::move(*SpriteSheet::FromXml(Texture::FromImage(device, img, "bench"), xml, "bench"));
}

struct Stage {
  explicit Stage(RenderDevice& device, Mode mode) : eng(Config()), rs(device), mode(mode) {
    auto& cam = CreateObject("Camera").AddComponent<Camera>();
    cam.orthographicSize = 4.8f;
    cam.transform().SetLocalPosition({0, 0, -10});
    const SpriteSheet a = MakeSheet(device, {200, 60, 120, 255});
    const SpriteSheet b = MakeSheet(device, {60, 200, 220, 255});
    Random& rng = eng.random();
    for (int i = 0; i < kSprites; ++i) {
      const SpriteSheet& sheet = (mode == Mode::Alternating && i % 2) ? b : a;
      auto& o = CreateObject("s");
      o.transform().SetLocalPosition({rng.Range(-2.6f, 2.6f), rng.Range(-4.7f, 4.7f), 0});
      if (mode != Mode::Upright) o.transform().SetLocalEulerAngles({0, 0, rng.Range(0.0f, 360.0f)});
      auto& r = o.AddComponent<SpriteRenderer>(sheet.sprites()[static_cast<std::size_t>(i % 16)]);
      r.sortingOrder = mode == Mode::Alternating ? i : 0;
      renderers.push_back(&r);
    }
    eng.Frame();
  }
  static EngineConfig Config() {
    EngineConfig c;
    c.clock = std::make_unique<VirtualClock>(1.0 / 60.0);
    c.targetFrameRate = 0;
    return c;
  }
  void Frame() {
    if (mode == Mode::StateChanges) {
      Random& rng = eng.random();
      for (SpriteRenderer* r : renderers) {
        r->color = {rng.Value(), rng.Value(), rng.Value(), 1};
        r->sortingOrder = rng.Range(0, 50);
      }
    }
    rs.RenderFrame();
    SDL_RenderFlush(rs.device().sdl());
  }
  Engine eng;
  RenderSystem rs;
  Mode mode;
  std::vector<SpriteRenderer*> renderers;
};

// Runs the frames and reports the wall time of one as a share of the 16.7 ms budget.
void Measure(benchmark::State& state, Stage& stage) {
  double seconds = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    stage.Frame();
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  }
  const double ms = state.iterations() ? seconds * 1000.0 / static_cast<double>(state.iterations()) : 0;
  state.counters["frame_ms"] = ms;
  state.counters["of_budget"] = ms / kBudgetMs;
  state.counters["batches"] = stage.rs.lastStats().batches;
  state.counters["draw_calls"] = stage.rs.lastStats().drawCalls;
}

void RunSoftware(benchmark::State& state, Mode mode) {
  SurfaceCanvas canvas(kW, kH);
  Stage stage(canvas.device(), mode);
  Measure(state, stage);
}

void RunAccelerated(benchmark::State& state, Mode mode) {
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    state.SkipWithError("no video driver for an accelerated renderer");
    return;
  }
  SDL_Window* window = SDL_CreateWindow("bench", 0, 0, kW, kH, SDL_WINDOW_HIDDEN);
  SDL_Renderer* r = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  SDL_RendererInfo info{};
  if (r) SDL_GetRendererInfo(r, &info);
  if (!r || (info.flags & SDL_RENDERER_SOFTWARE)) {
    if (r) SDL_DestroyRenderer(r);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    state.SkipWithError("no accelerated renderer on this machine (headless)");
    return;
  }
  {
    RenderDevice device(r);
    Stage stage(device, mode);
    Measure(state, stage);
    state.SetLabel(info.name ? info.name : "?");
  }
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void BM_Software_Static(benchmark::State& s) { RunSoftware(s, Mode::Static); }
void BM_Software_Upright(benchmark::State& s) { RunSoftware(s, Mode::Upright); }
void BM_Software_StateChanges(benchmark::State& s) { RunSoftware(s, Mode::StateChanges); }
void BM_Software_Alternating(benchmark::State& s) { RunSoftware(s, Mode::Alternating); }
void BM_Accelerated_Static(benchmark::State& s) { RunAccelerated(s, Mode::Static); }
void BM_Accelerated_Upright(benchmark::State& s) { RunAccelerated(s, Mode::Upright); }
void BM_Accelerated_StateChanges(benchmark::State& s) { RunAccelerated(s, Mode::StateChanges); }
void BM_Accelerated_Alternating(benchmark::State& s) { RunAccelerated(s, Mode::Alternating); }

BENCHMARK(BM_Software_Static)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Software_Upright)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Software_StateChanges)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Software_Alternating)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Accelerated_Static)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Accelerated_Upright)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Accelerated_StateChanges)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Accelerated_Alternating)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
