// The free-play list over 2,000 synthetic songs, each case against its plain alternative in
// the same run (the counters give both and their ratio):
//   SearchTyping   a five-letter query typed letter by letter: the list's search, which
//                  narrows the last result while the query grows, against searching the whole
//                  list at every keystroke.
//   ScrollScreen   one screen scrolled every frame (every visible cell gets a new song): the
//                  recycling list with its song cells, against a plain scroll view holding one
//                  song cell object per song. Rendered on the software renderer, 540 x 960.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiSystem.h"
#include "frame/screens/ScreenArt.h"
#include "frame/views/LevelController.h"
#include "menus/freeplay/ListSongController.h"
#include "menus/freeplay/SongCells.h"
#include "menus/freeplay/SongUI.h"

namespace {

using namespace engine;
using game::freeplay::ListSongController;
using game::freeplay::SongUI;

constexpr int kW = 540, kH = 960;
constexpr int kSongs = 2000;
constexpr int kFrames = 120;
// The random syllables can spell "velo" or "veli", so the first three letters also occur in
// ordinary names. "velv" needs "Velvet" or "Velvia", and the full query leaves only the "Velvet"
// names, 125 of the 2,000.
const std::string kQuery = "velve";

EngineConfig Config() {
  EngineConfig c;
  c.clock = std::make_unique<VirtualClock>(1.0 / 60.0);
  c.targetFrameRate = 0;
  return c;
}

/// Names of a few syllables; one song in 16 has "Velvet" in its name, one in 24 a singer
/// "Velvia", so the query's prefixes match many songs and the whole query a few.
game::SongData SyntheticCatalogue() {
  static const char* const syllables[] = {"ka", "ve", "lo", "mi", "ra", "tu", "sen", "dor", "li", "ne", "vo", "ba"};
  game::SongData data;
  unsigned seed = 12345;
  // Linear congruential generator with a fixed seed, so every Screen gets the same songs. Unsigned
  // wrap-around is intended, and the result is 15 of the upper bits. The first call gives 21468,
  // and 21468 % 12 = 0 picks "ka".
  auto next = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 16) & 0x7fff; };
  for (int i = 0; i < kSongs; ++i) {
    std::string name;
    for (int w = 0; w < 3; ++w) {
      if (w) name += ' ';
      for (int s = 0; s < 2; ++s) name += syllables[next() % 12];
    }
    // The prefix goes on after the syllables are drawn, so it does not shift the random sequence
    // of later songs. Song 0 and every 48th after it get both this prefix and the singer "Velvia".
    if (i % 16 == 0) name = "Velvet " + name;
    auto song = std::make_shared<game::Song>("song-" + std::to_string(i), "", name,
                                             i % 24 == 0 ? "Velvia" : "Singer " + std::to_string(i % 40), false,
                                             false, true, true);
    // A hundred songs to a week: songs 0 to 99 are week 1, song 1999 is week 20.
    song->week = 1 + i / 100;
    data.listSong.push_back(std::move(song));
  }
  return data;
}

// Member order matters: the render system takes the canvas's device, and the UI system takes the
// engine and the render system, so each is declared after what it uses and destroyed before it.
// The constructor also sets the global LevelController::ins, so two Screens must not overlap: the
// end of one would clear the other's handle.
struct Screen {
  Screen() : eng(Config()), rs(canvas.device()), ui(eng, nullptr, &rs, nullptr) {
    ui.SetScreenSizeOverride(Vec2{kW, kH});
    auto& levelObject = eng.world().persistentScene().Create("Level");
    level = &levelObject.AddComponent<game::InTreeLevelController>();
    game::LevelController::ins = Handle<game::LevelController>(level);
    level->SetCatalogue(SyntheticCatalogue());
    level->gameMode = game::GameMode::FreePlay;
    root = &ui::CreateCanvas("Canvas").gameObject();
    ui::CreatePanel(*root, "Background", ui::theme::kBackground, 0).rectTransform().Stretch();
  }
  // Runs before the members are destroyed, so the global handle is dropped while the engine and
  // its level object still exist.
  ~Screen() { game::LevelController::ins = nullptr; }
  void Frame() {
    eng.Frame();
    rs.RenderFrame();
    // SDL may queue draw commands; flushing makes their cost fall inside the timed frame.
    SDL_RenderFlush(rs.device().sdl());
  }
  ui::ScrollRect& Scroll() {
    ui::ScrollRect& scroll = ui::CreateScrollView(*root, "Songs");
    ui::RectOf(scroll.gameObject()).Stretch(16);
    scroll.inertia = false;
    return scroll;
  }
  SurfaceCanvas canvas{kW, kH};
  Engine eng;
  RenderSystem rs;
  ui::UiSystem ui;
  game::InTreeLevelController* level = nullptr;
  GameObject* root = nullptr;
};

// Wall time of one call, from a clock that never steps back.
template <typename Fn>
double Seconds(Fn&& fn) {
  const auto t0 = std::chrono::steady_clock::now();
  fn();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

void BM_SearchTyping(benchmark::State& state) {
  Screen s;
  auto& list = s.root->AddComponent<ListSongController>();
  list.Begin();
  double cached = 0, whole = 0;
  std::size_t found = 0;
  int words = 0;
  for (auto _ : state) {
    // The previous iteration ended on the full query; without this the first letter would not
    // start from a fresh search.
    list.lastSearchText.clear();
    cached += Seconds([&] {
      for (std::size_t n = 1; n <= kQuery.size(); ++n) found = list.SearchSongs(kQuery.substr(0, n)).size();
    });
    whole += Seconds([&] {
      for (std::size_t n = 1; n <= kQuery.size(); ++n) {
        list.lastSearchText.clear();  // every keystroke searches all songs
        benchmark::DoNotOptimize(list.SearchSongs(kQuery.substr(0, n)).size());
      }
    });
    ++words;
  }
  // The divisor counts whole queries, so the figure covers all five keystrokes. The row's own time
  // is the sum of both ways of searching; only the counters separate them.
  state.counters["cached_us_per_query"] = cached * 1e6 / words;
  state.counters["whole_us_per_query"] = whole * 1e6 / words;
  state.counters["whole_over_cached"] = whole / cached;
  state.counters["found"] = static_cast<double>(found);
}

/// Scrolls the view down one screen per frame for kFrames frames; the mean frame time (ms).
double ScrollFrames(Screen& s, ui::ScrollRect& scroll, const std::function<void(float)>& scrollTo,
                    const std::function<float()>& length) {
  // An untimed first frame, so that the viewport has its laid-out size before it is read and
  // first-time work stays out of the mean.
  s.Frame();
  const float screen = ui::RectOf(scroll.viewport->gameObject()).size().y;
  float pos = 0;
  double seconds = 0;
  for (int i = 0; i < kFrames; ++i) {
    pos += screen;
    // Back to the top once past the end. The length comes from a callback because each view
    // measures its content differently.
    if (pos > length()) pos = 0;
    seconds += Seconds([&] {
      scrollTo(pos);
      s.Frame();
    });
  }
  return seconds * 1000 / kFrames;
}

void BM_ScrollScreen(benchmark::State& state) {
  double recycling = 0, plain = 0;
  int cells = 0;
  for (auto _ : state) {
    {
      // Each view has its own block, so this Screen is gone before the next one sets the global
      // level handle.
      Screen s;
      const game::screens::ScreenArt art = game::screens::ScreenArt::Load();
      ui::ScrollRect& scroll = s.Scroll();
      auto& view = scroll.gameObject().AddComponent<ui::RecyclingListView>();
      auto& list = scroll.gameObject().AddComponent<ListSongController>();
      list.scroller = &view;
      // The lambda holds the art by reference, so the art must live as long as cells can be made.
      list.songPrefab = [&art](GameObject& content) -> ui::CellView& { return game::freeplay::MakeSongCell(content, art); };
      list.textNoticeSongPrefab = [&art](GameObject& content) -> ui::CellView& {
        return game::freeplay::MakeNoticeCell(content, art);
      };
      list.Begin();
      list.loadListSong(ListSongController::ALL_SONGS, false);
      recycling += ScrollFrames(s, scroll, [&](float p) { view.SetScrollPosition(p); }, [&] { return view.scrollSize(); });
      // Read here because the view dies with the Screen at the end of the block.
      cells = view.createdCellCount();
    }
    {
      Screen s;
      const game::screens::ScreenArt art = game::screens::ScreenArt::Load();
      ui::ScrollRect& scroll = s.Scroll();
      GameObject& content = scroll.content->gameObject();
      auto& layout = content.AddComponent<ui::VerticalLayoutGroup>();
      // The layout sets each row's height from its LayoutElement, without stretching rows to fill
      // spare room, and the fitter below sizes the content to their sum.
      layout.childControlWidth = layout.childControlHeight = true;
      layout.childForceExpandHeight = false;
      content.AddComponent<ui::ContentSizeFitter>().verticalFit = ui::FitMode::PreferredSize;
      const auto& songs = s.level->listSong;
      for (std::size_t i = 0; i < songs.size(); ++i) {
        SongUI& cell = game::freeplay::MakeSongCell(content, art);
        cell.gameObject().AddComponent<ui::LayoutElement>().preferredHeight = game::freeplay::kSongCellHeight;
        cell.SetInfo(std::to_string(i + 1), songs[i], 0, 0, false, true, 0);
      }
      const float rowsLength = static_cast<float>(songs.size()) * game::freeplay::kSongCellHeight;
      plain += ScrollFrames(
          s, scroll,
          [&](float p) { scroll.SetVerticalNormalizedPosition(1 - p / rowsLength); },
          [&] { return rowsLength; });
    }
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["recycling_frame_ms"] = recycling / n;
  state.counters["plain_frame_ms"] = plain / n;
  // Both totals cover the same number of iterations, so the ratio needs no division by it.
  state.counters["plain_over_recycling"] = plain / recycling;
  state.counters["recycling_cells"] = cells;
}

}  // namespace

BENCHMARK(BM_SearchTyping)->Unit(benchmark::kMicrosecond);
// One iteration is enough, as it already averages 120 frames per view, and another would build all
// 2,000 plain cells again.
BENCHMARK(BM_ScrollScreen)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
  SDL_Init(SDL_INIT_EVENTS);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // Every Screen is local to a benchmark function, so its SDL objects are released before this.
  SDL_Quit();
  return 0;
}
