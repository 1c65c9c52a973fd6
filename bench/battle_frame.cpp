// Battle frames: whole songs with autoplay (support/BattleFrameCases.h), the two-player battle
// against the one-player one (support/TwoJamberFrameBench.h), the shooting battle against the
// lane battle (support/ShootingFrameBench.h), time jumps
// (support/SkipTimeBench.h), the stage's per-frame event step (support/TriggerEventBench.h), and hit feedback after warm-up: each hit flashes its lane, splashes and shows
// a rating text, and a frame runs. Reports the allocations per hit and the game objects made
// per hit once the pools are warm (goal: no new objects and no allocations).
#include <benchmark/benchmark.h>

#include <memory>

#include "battle/controller/GameController.h"
#include "battle/effects/HitEffectTemplates.h"
#include "battle/notes/BoxBase.h"
#include "battle/notes/NoteTemplates.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "frame/settings/SettingOptions.h"
#include "support/CountingAllocator.h"
#include "support/BattleFrameCases.h"
#include "support/ShootingFrameBench.h"
#include "support/SkipTimeBench.h"
#include "support/TriggerEventBench.h"
#include "support/TwoJamberFrameBench.h"

namespace {

class BenchController : public game::GameController {
 public:
  void Start() override {}
  void Update() override {}
};

engine::EngineConfig Headless() {
  engine::EngineConfig cfg;
  cfg.clock = std::make_unique<engine::VirtualClock>(1.0 / 60.0);
  return cfg;
}

void BM_HitFeedback(benchmark::State& state) {
  engine::Engine eng(Headless());
  game::SettingOptions::setIsShowNoteSplash(true);
  game::RegisterHitEffectTemplates(eng.templates(), "default-note");
  engine::Scene& scene = eng.world().activeScene();
  auto& gc = scene.Create("GameController").AddComponent<BenchController>();
  gc.touchEffectPrefab = game::kTouchEffectTemplate;
  game::NoteSkinSprites skin;
  for (int lane = 0; lane < 4; ++lane) skin.heads.push_back(engine::Sprite::Create(nullptr, {0, 0, 50, 50}));
  skin.bodies = skin.ends = skin.heads;
  game::BoxBase& note = game::BuildShortNote(scene.Create("note"), skin, skin);
  int hit = 0;
  auto Hit = [&] {
    const int lane = hit++ % 4;
    gc.PlayTouchAnim(lane, false);
    gc.addTouchEffect(note, {0, -4, 0}, lane, "");
    gc.ShowRatingText(game::BonusState::PERFECT, "12.34ms");
    eng.Frame();
    eng.Frame();
  };
  for (int i = 0; i < 240; ++i) Hit();  // warm-up: two minutes' worth of pool growth at 8 hits a second
  const std::size_t objectsBefore = gc.textTouchEffPool.freeCount() + gc.textTouchEffPool.inUseCount();
  const long before = benchsupport::AllocationCount();
  long hits = 0;
  for (auto _ : state) {
    Hit();
    ++hits;
  }
  const std::size_t objectsAfter = gc.textTouchEffPool.freeCount() + gc.textTouchEffPool.inUseCount();
  state.counters["allocs_per_hit"] = static_cast<double>(benchsupport::AllocationCount() - before) / static_cast<double>(hits);
  state.counters["new_texts"] = static_cast<double>(objectsAfter - objectsBefore);
}
BENCHMARK(BM_HitFeedback);
// Whole-song frames with autoplay over synthetic charts.
const bool songFramesRegistered = (benchsupport::RegisterBattleFrameCases(), true);
// Time jumps over 2,000 chart events and 300 time triggers.
const bool skipTimeRegistered = (benchsupport::RegisterSkipTimeCases(), true);
// The stage's per-frame event step against a plain scan of every entry.
const bool triggerEventRegistered = (benchsupport::RegisterTriggerEventCases(), true);
// The two-player battle's frames against the one-player battle's, at 20 and 50 notes a second.
const bool twoJamberRegistered = (benchsupport::RegisterTwoJamberFrameCases(), true);
// The shooting battle's frames (six firing passes a frame) against the lane battle's, at 50 notes a second.
const bool shootingRegistered = (benchsupport::RegisterShootingFrameCases(), true);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchsupport::PrintFrameCostSummary();
  benchmark::Shutdown();
  return 0;
}
