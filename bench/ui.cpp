// UI cost against the 16.7 ms budget of 60 frames a second, on the software renderer over a
// 540 x 960 memory surface:
//   ListScroll      the 10,000-row recycling list scrolled one screen every frame (every
//                   visible cell gets a new row, so every label is re-rendered).
//   LabelsChanging  a screen of 200 labels whose texts all change every frame.
//   LabelsStatic    the same 200 labels unchanged: their textures are reused (the
//                   uploads_per_frame counter shows no text is rendered again).
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiSystem.h"

namespace {

using namespace engine;
using namespace engine::ui;

constexpr int kW = 540, kH = 960;
// 1000 / 60 is about 16.67 ms. Measure divides by it, so an of_budget of 0.25 means a frame took
// about 4.2 ms.
constexpr double kBudgetMs = 1000.0 / 60.0;

EngineConfig Config() {
  EngineConfig c;
  // Engine time comes from this virtual clock in steps of 1/60 s, while Measure reads
  // steady_clock, so animation steps do not depend on how fast the machine is.
  c.clock = std::make_unique<VirtualClock>(1.0 / 60.0);
  // eng.Frame() runs inside the timed span, so any wait for a target rate would be counted as UI
  // cost.
  c.targetFrameRate = 0;
  return c;
}

class Row : public CellView {
 public:
  Handle<Text> title, detail;
};

class Rows : public Component, public IListDataSource {
 public:
  int GetNumberOfCells(RecyclingListView&) override { return 10000; }
  float GetCellViewSize(RecyclingListView&, int) override { return 80; }
  CellView& GetCellView(RecyclingListView& list, int index, int) override {
    // The lambda only builds a cell; the texts are set after DequeueCell returns, so a reused cell
    // also gets the texts of its new index. The cast to Row holds because the only builder given
    // for "row" returns a Row.
    auto& row = static_cast<Row&>(list.DequeueCell("row", [](GameObject& content) -> CellView& {
      ui::Image& bg = CreatePanel(content, "Row", theme::kPanelLight, 10);
      auto& r = bg.gameObject().AddComponent<Row>();
      Text& t = CreateText(bg.gameObject(), "Title", "", 28);
      t.rectTransform().Stretch(16);
      r.title = &t;
      Text& d = CreateText(bg.gameObject(), "Detail", "", 22, TextAnchor::MiddleRight, theme::kTextDim);
      d.rectTransform().Stretch(16);
      r.detail = &d;
      return r;
    }));
    row.title->SetText("<b>#" + std::to_string(index + 1) + "</b> Bài hát số " + std::to_string(index + 1));
    // The number runs from 90 to 169 and then repeats: index 79 gives 169, index 80 gives 90
    // again.
    row.detail->SetText(std::to_string(90 + index % 80) + " BPM");
    return row;
  }
};

// Members are built in the order they are declared and destroyed in reverse: rs needs the device
// of canvas, and ui needs eng and rs. Reordering them would pass objects that are not built yet.
struct Screen {
  Screen() : eng(Config()), rs(canvas.device()), ui(eng, nullptr, &rs, nullptr) {
    ui.SetScreenSizeOverride(Vec2{kW, kH});
    root = &CreateCanvas("Canvas").gameObject();
    ui::Image& bg = CreatePanel(*root, "Background", theme::kBackground, 0);
    bg.rectTransform().Stretch();
  }
  void Frame() {
    eng.Frame();
    rs.RenderFrame();
    // SDL queues draw commands; the flush makes the software renderer carry them out now, so that
    // drawing falls inside the time Measure takes.
    SDL_RenderFlush(rs.device().sdl());
  }
  SurfaceCanvas canvas{kW, kH};
  Engine eng;
  RenderSystem rs;
  UiSystem ui;
  GameObject* root = nullptr;
};

template <typename Step>
void Measure(benchmark::State& state, Screen& s, Step&& step) {
  // One untimed frame first, so that the setup work of a new screen, such as the first upload of
  // each label, counts neither in the time nor in the uploads taken from uploads0.
  s.Frame();
  const uint64_t uploads0 = s.ui.stats().textureUploads;
  double seconds = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    step();
    s.Frame();
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  }
  // At least 1, so the divisions below cannot be by zero. With 100 iterations in 0.5 s, frame_ms
  // is 5 and of_budget 0.3.
  const double n = static_cast<double>(std::max<int64_t>(1, state.iterations()));
  const double ms = seconds * 1000.0 / n;
  state.counters["frame_ms"] = ms;
  state.counters["of_budget"] = ms / kBudgetMs;
  state.counters["uploads_per_frame"] = static_cast<double>(s.ui.stats().textureUploads - uploads0) / n;
  // Read once after the loop and not divided by n, unlike the uploads.
  state.counters["draw_calls"] = s.ui.stats().drawCalls;
}

void BM_ListScroll(benchmark::State& state) {
  Screen s;
  ScrollRect& scroll = CreateScrollView(*s.root, "List");
  RectOf(scroll.gameObject()).Stretch(10);
  // Without inertia the position comes from the step below alone, not from leftover motion.
  scroll.inertia = false;
  auto& list = scroll.gameObject().AddComponent<RecyclingListView>();
  list.spacing = 8;
  auto& rows = scroll.gameObject().AddComponent<Rows>();
  list.SetDataSource(&rows);
  list.ReloadData();
  s.Frame();
  float pos = 0;
  Measure(state, s, [&] {
    // The height is read from the viewport on each step, so a jump is one screen whatever the
    // layout gives. Passing the end starts again from the top.
    pos += RectOf(scroll.viewport->gameObject()).size().y;
    if (pos > list.scrollSize()) pos = 0;
    list.SetScrollPosition(pos);
  });
  // Stays far below 10,000 as long as cells are reused.
  state.counters["cells"] = list.createdCellCount();
}

std::vector<Text*> Labels(Screen& s) {
  std::vector<Text*> labels;
  // Label 9 is in column 1, row 1, at x 87, y -55. Label 199 is in column 7, row 24, at x 561, y
  // -1090, so with a size of 76 x 42 it still ends inside the canvas.
  for (int i = 0; i < 200; ++i) {
    Text& t = CreateText(*s.root, "Label", "0", 22, TextAnchor::MiddleCenter);
    // 8 columns x 25 rows over the 640 x 1137 canvas.
    t.rectTransform().Place({0, 1}, {76, 42}, {8 + (i % 8) * 79.0f, -10 - (i / 8) * 45.0f}, {0, 1});
    labels.push_back(&t);
  }
  return labels;
}

void BM_LabelsChanging(benchmark::State& state) {
  Screen s;
  auto labels = Labels(s);
  int frame = 0;
  Measure(state, s, [&] {
    ++frame;
    // Label 0 goes from "Score 7" to "Score 14" on the next frame; within one frame all 200 texts
    // differ.
    for (std::size_t i = 0; i < labels.size(); ++i) labels[i]->SetText("Score " + std::to_string(frame * 7 + static_cast<int>(i)));
  });
}

void BM_LabelsStatic(benchmark::State& state) {
  Screen s;
  auto labels = Labels(s);
  // Set before Measure, so its untimed frame renders these texts and the steps find them already
  // in place.
  for (std::size_t i = 0; i < labels.size(); ++i) labels[i]->SetText("Score " + std::to_string(i));
  int frame = 0;
  Measure(state, s, [&] {
    // The same texts set again, and the colours changed: no text is rendered again.
    ++frame;
    for (std::size_t i = 0; i < labels.size(); ++i) {
      labels[i]->SetText("Score " + std::to_string(i));
      // Green runs through 0 to 0.9 in ten steps, so the colour differs from the frame before on
      // every frame.
      labels[i]->SetColor(Color{1, (frame % 10) / 10.0f, 1, 1});
    }
  });
}

}  // namespace

BENCHMARK(BM_ListScroll)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LabelsChanging)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LabelsStatic)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  // SDL is started before any benchmark runs and closed after the last. No video subsystem is
  // asked for, as drawing goes to a memory surface.
  SDL_Init(SDL_INIT_EVENTS);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  SDL_Quit();
  return 0;
}
