// The battle's touch step alone: BattleTouch on a game controller whose own loop is left out,
// over 48 notes in the controller's pools (every sixth one long) moving down through the
// perfect line. Each frame the controller's touch step runs (fingers through the real input
// system and camera), then an AutoTouch presses the notes that reached the line through
// injected touches, holds the long ones and lifts after. With 10 fingers, nine more go down and
// up on alternate frames in the upper half of the screen beside the lanes: each runs the full
// search and changes nothing.
//
// Reports the mean and p99 thread CPU time of the touch step (both calls) as a share of the
// 16.7 ms budget, and checks the result: every note reaching the line pressed, each rated
// perfect, no wrong press, and the same score and counters with 1 and with 10 fingers.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "battle/controller/GameController.h"
#include "battle/input/AutoTouch.h"
#include "battle/input/BattleTouch.h"
#include "battle/notes/BoxBase.h"
#include "battle/notes/NoteTemplates.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "platform/prefs/CachedPreferences.h"
#include "platform/prefs/Prefs.h"

namespace {

constexpr int kNotes = 48;
constexpr float kLine = -4.0f;
constexpr float kSpacing = 0.75f;
constexpr float kSpeed = 6.25f / 60.0f;  // units per frame at 60 fps
constexpr int kFrames = 12000;
constexpr double kBudgetMs = 1000.0 / 60.0;

double ThreadCpuMs() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) * 1000.0 + static_cast<double>(ts.tv_nsec) / 1e6;
}

class TouchBenchController : public game::GameController {
 public:
  void Start() override {}
  void Update() override {}
  void MissPressButton(int, bool) override { ++wrong; }
  int wrong = 0;
};

engine::EngineConfig Headless() {
  engine::EngineConfig cfg;
  cfg.clock = std::make_unique<engine::VirtualClock>(1.0 / 60.0);
  cfg.seed = 1234;
  return cfg;
}

struct Field {
  platform::MemoryPreferences prefs;
  platform::PrefsInstallation install{prefs};
  engine::Engine eng{Headless()};
  engine::InputSystem input{eng, nullptr};
  engine::Camera* camera = nullptr;
  TouchBenchController* gc = nullptr;
  engine::GameObject* container = nullptr;
  game::AutoTouch* autoTouch = nullptr;
  std::vector<game::BoxBase*> notes;
  game::NoteSkinSprites skin;
  int extraFingers = 0;
  long frame = 0;
  int reached = 0;     // notes whose head reached the line
  int notPerfect = 0;  // pressed notes rated otherwise

  explicit Field(int extra) : extraFingers(extra) {
    engine::Scene& scene = eng.world().activeScene();
    auto& cam = scene.Create("Main Camera");
    cam.tag = "MainCamera";
    cam.transform().SetLocalPosition({0, 0, -10});
    camera = &cam.AddComponent<engine::Camera>();
    camera->orthographicSize = 6.4f;
    camera->SetOutputSize(540, 960);
    gc = &scene.Create("GameController").AddComponent<TouchBenchController>();
    container = &scene.Create("boxsContainer");
    gc->boxsContainer = container;
    gc->mainCamera = camera;
    gc->boxSpeed = gc->baseBoxSpeed = 6.25f;
    for (int lane = 0; lane < 4; ++lane) {
      auto& a = scene.Create("lane" + std::to_string(lane));
      a.transform().SetPosition({-1.5f + static_cast<float>(lane), 6, 0});
      gc->defaulBoxPos.emplace_back(&a);
    }
    auto& line = scene.Create("tTapArea");
    line.transform().SetPosition({0, kLine, 0});
    gc->tTapArea = &line;
    gc->gameState = game::GameController::GameState::PLAYING;
    for (int lane = 0; lane < 4; ++lane) {
      skin.heads.push_back(engine::Sprite::Create(nullptr, {0, 0, 50, 50}));
      skin.bodies.push_back(skin.heads.back());
      skin.ends.push_back(skin.heads.back());
    }
    for (int i = 0; i < kNotes; ++i) {
      engine::GameObject& o = scene.Create("note", container);
      const bool isLong = IsLong(i);
      game::BoxBase& n = isLong ? game::BuildLongNote(o, skin, skin) : game::BuildShortNote(o, skin, skin);
      game::ObjectPool& pool = isLong ? gc->boxSquareLongPool : gc->boxSquarePool;
      n.setInfo(gc, &pool);
      pool.AddInUse(o);
      notes.push_back(&n);
    }
    auto& at = scene.Create("AutoTouch").AddComponent<game::AutoTouch>();
    at.battle = gc;
    at.SetEnabled(false);  // run by hand, after the controller's step, and timed with it
    autoTouch = &at;
    eng.Frame();
    Place();
    eng.Frame();
  }

  static bool IsLong(int i) { return i % 6 == 5; }

  // Every note back above the line, a long note's tail at least a note's gap before the next
  // note of its lane.
  void Place() {
    container->transform().SetPosition({0, 0, 0});
    for (int i = 0; i < kNotes; ++i) {
      const int lane = i % 4;
      notes[i]->initBox(i, 0, {-1.5f + static_cast<float>(lane), kLine + 2.0f + kSpacing * static_cast<float>(i), 0},
                        lane, lane, false, true, "", 0, lane, 0);
      notes[i]->setScaleBox(IsLong(i) ? 2.2f : 0.5f);
    }
  }

  void Frame(std::vector<double>& ms) {
    if (container->transform().position().y < -(2.0f + kSpacing * kNotes + 4)) {
      Tally();
      Place();
      eng.Frame();  // the notes' touch reset after the physics step
    }
    const float fieldY = container->transform().position().y;
    container->transform().SetPosition({0, fieldY - kSpeed, 0});
    for (int f = 0; f < extraFingers; ++f) {
      const float x = f % 2 == 0 ? 8.0f + 6.0f * static_cast<float>(f / 2) : 532.0f - 6.0f * static_cast<float>(f / 2);
      const float y = 150.0f + 20.0f * static_cast<float>(f);
      input.Inject(frame % 2 == 0 ? engine::InputAction::TouchDown(100 + f, {x, y})
                                  : engine::InputAction::TouchUp(100 + f));
    }
    eng.Frame();
    const double t0 = ThreadCpuMs();
    gc->HandleTouch();
    autoTouch->Update();
    ms.push_back(ThreadCpuMs() - t0);
    ++frame;
  }

  // Counts, before the notes are placed again, those that reached the line and their ratings.
  void Tally() {
    for (game::BoxBase* n : notes) {
      ++reached;
      if (!n->isTouched || n->GetBoxState() != game::BonusState::PERFECT) ++notPerfect;
    }
  }
};

struct Summary {
  long long score = 0;
  int perfect = 0, pressed = 0, wrong = 0;
  bool operator==(const Summary&) const = default;
};
Summary g_oneFinger{};
bool g_haveOneFinger = false;

void BM_BattleTouchStep(benchmark::State& state) {
  engine::SetLogLevel(spdlog::level::err);
  const int fingers = static_cast<int>(state.range(0));
  for (auto _ : state) {
    Field field(fingers - 1);
    std::vector<double> ms;
    ms.reserve(kFrames);
    for (int i = 0; i < kFrames; ++i) field.Frame(ms);
    std::vector<double> sorted = ms;
    std::sort(sorted.begin(), sorted.end());
    double sum = 0;
    for (double v : ms) sum += v;
    const double mean = sum / static_cast<double>(ms.size());
    const double p99 = sorted[static_cast<std::size_t>(0.99 * static_cast<double>(sorted.size()))];
    const Summary s{field.gc->score, field.gc->perfectCount, field.autoTouch->pressed(), field.gc->wrong};
    state.counters["mean_us"] = mean * 1000.0;
    state.counters["p99_us"] = p99 * 1000.0;
    state.counters["mean_budget_pct"] = 100.0 * mean / kBudgetMs;
    state.counters["p99_budget_pct"] = 100.0 * p99 / kBudgetMs;
    state.counters["pressed"] = s.pressed;
    state.counters["perfect"] = s.perfect;
    state.counters["wrong"] = s.wrong;
    state.counters["reached"] = field.reached;
    state.SetLabel("score " + std::to_string(s.score));
    if (field.reached == 0 || field.notPerfect > 0 || s.wrong > 0) {
      state.SkipWithError(("of " + std::to_string(field.reached) + " notes at the line " +
                           std::to_string(field.notPerfect) + " were not pressed perfect; wrong presses " +
                           std::to_string(s.wrong))
                              .c_str());
      return;
    }
    if (fingers == 1) {
      g_oneFinger = s;
      g_haveOneFinger = true;
    } else if (g_haveOneFinger && !(s == g_oneFinger)) {
      state.SkipWithError("the result differs from the one-finger run");
      return;
    }
  }
}
BENCHMARK(BM_BattleTouchStep)->Arg(1)->Arg(10)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
