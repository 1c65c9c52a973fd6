// Two-player battle frames: the two-player controller with both halves (their containers,
// lanes, lines and the split mask), autoplayed on both parts (the autoplayer's lines from
// NoteHost::AutoPlayLines), over synthetic charts at 20 and 50 notes a second with the notes
// alternating between the two parts, next to the one-player battle (BattleBench, Direct) over
// the same notes all in the player's part, in the same run. Reports the mean thread CPU time of
// a frame (no window: everything but drawing) after a warm-up, for both, and their ratio.
//
// Include after support/BattleFrameCases.h (it uses its clock and chart) in one bench program
// and call RegisterTwoJamberFrameCases() from a static initialiser.
#pragma once

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/autoplay/AutoPlayer.h"
#include "battle/controller/GameScene.h"
#include "engine/render/SpriteMask.h"
#include "modes/variants/twoplayer/TwoJamberGameController.h"
#include "modes/variants/twoplayer/TwoJamberHealthBar.h"
#include "modes/variants/twoplayer/scoring/PlayerScoreCounter.h"
#include "support/BattleBench.h"
#include "support/BattleFrameCases.h"

namespace benchsupport {

class BenchTwoJamberController : public game::TwoJamberGameController {
 public:
  void Start() override {}
};

/// The two-player battle of the bench: the engine, both halves, an autoplayer.
class TwoJamberRig {
 public:
  TwoJamberRig() : eng_(Config()) {
    game::RegisterNoteTemplates(eng_.templates(), "default", "default");
    game::RegisterHitEffectTemplates(eng_.templates(), "default-note");
    engine::Scene& scene = eng_.world().activeScene();
    auto& music = scene.Create("Music");
    std::tie(player, mc, chart) = AddBenchMusic(music);
    gc = &scene.Create("GameController").AddComponent<BenchTwoJamberController>();
    gc->isTwoJamberMode_ = true;
    gc->boxSquarePrefab = "Notes/Short";
    gc->boxSquareLongPrefab = "Notes/Long";
    gc->touchEffectPrefab = game::kTouchEffectTemplate;
    gc->minTimeBetweenTwoNote = -1;
    const float line = game::GameConfig::twoPlayerLineY;
    auto at = [&](const std::string& name, engine::Vec3 p) {
      engine::GameObject& o = scene.Create(name);
      o.transform().SetLocalPosition(p);
      return &o;
    };
    gc->boxsContainer = at("BoxsContainer", {});
    gc->boxsContainer2 = at("BoxsContainer2", {});
    for (int lane = 0; lane < 4; ++lane) {
      const float x = game::BattleLayout::LaneX(lane);
      gc->defaulBoxPos.emplace_back(at("Lane" + std::to_string(lane), {x, -line + game::BattleLayout::kTravel, 0}));
      gc->defaulBoxPos2.emplace_back(at("Lane2_" + std::to_string(lane), {-x, line - game::BattleLayout::kTravel, 0}));
    }
    gc->tTapArea = at("tTapArea", {0, -line, 0});
    gc->tTapArea2 = at("tTapArea2", {0, line, 0});
    gc->bottom1Transform = at("Bottom1", {0, game::BattleLayout::kBottomLineY, 0});
    gc->bottom2Transform = at("Bottom2", {0, -game::BattleLayout::kBottomLineY, 0});
    engine::GameObject* mask = at("SplitMask", {0, 50, 0});
    mask->AddComponent<engine::SpriteMask>().size = {100, 100};
    gc->spriteMask = mask;
    gc->healthBar = &scene.Create("HealthBar").AddComponent<game::TwoJamberHealthBar>();
    gc->musicController = mc;
    mc->gameController = gc;
    auto& ap = scene.Create("AutoPlayer").AddComponent<game::AutoPlayer>();
    ap.SetUpdateOrder(game::GameController::kAutoPlayOrder);
    ap.battle = gc;
    engine::Handle<game::GameController> handle = gc;
    ap.musicTime = [handle] { return handle.get() ? handle.get()->MusicTime() : 0.0; };
    ap.lineLatency = [] { return BattleBench::LineLatency(); };
    autoPlayer = &ap;
    eng_.Frame();
    gc->ApplySpeedSettings();
    ReadyToPlay(*gc, *mc);
  }

  void Start(std::vector<game::BoxBaseData> notes, double songSeconds) {
    LoadBenchSong(*chart, *player, *mc, std::move(notes), songSeconds);
    auto counter = [](const char* name) {
      return std::make_unique<game::PlayerScoreCounter>(name, "P", 1, 1, nullptr, 1.0f);
    };
    gc->match = std::make_shared<game::TwoPlayerMatch>(counter("Player 1"), counter("Player 2"));
    gc->startGame(1);
  }
  void Frame() { eng_.Frame(); }
  bool MusicPlaying() const { return player->playing; }

  FrameClockPlayer* player = nullptr;
  game::MusicController* mc = nullptr;
  game::LevelData* chart = nullptr;
  BenchTwoJamberController* gc = nullptr;
  game::AutoPlayer* autoPlayer = nullptr;

 private:
  static engine::EngineConfig Config() {
    engine::EngineConfig cfg;
    cfg.clock = std::make_unique<engine::VirtualClock>(BattleBench::kFrameSeconds);
    cfg.seed = 1234;
    return cfg;
  }
  platform::MemoryPreferences prefs_;
  platform::PrefsInstallation install_{prefs_};
  engine::Engine eng_;
};

/// Mean thread CPU ms of the frames of `rig` from the warm-up's end to the music's end.
template <typename Rig>
double MeanFrameMs(Rig& rig) {
  for (int i = 0; i < 20000 && !rig.MusicPlaying(); ++i) rig.Frame();
  double total = 0;
  long frames = 0;
  for (int i = 0; i < 20000 && rig.MusicPlaying(); ++i) {
    const bool steady = rig.player->time > kWarmUpMusicSeconds;
    const double t0 = ThreadCpuMs();
    rig.Frame();
    if (steady) {
      total += ThreadCpuMs() - t0;
      ++frames;
    }
  }
  return frames > 0 ? total / static_cast<double>(frames) : 0.0;
}

inline void RunTwoJamberFrameCase(benchmark::State& state, int notesPerSecond) {
  std::vector<game::BoxBaseData> two = SyntheticChart(notesPerSecond, 0);
  for (std::size_t i = 0; i < two.size(); ++i) two[i].mustHitSection = i % 2 == 0;  // both parts
  for (auto _ : state) {
    TwoJamberRig duo;
    duo.Start(two, kSongSeconds);
    const double duoMs = MeanFrameMs(duo);
    const double pressed = duo.autoPlayer->pressed();
    BattleBench one(BattleBench::Player::Direct);
    one.Start(SyntheticChart(notesPerSecond, 0), kSongSeconds);
    const double oneMs = MeanFrameMs(one);
    state.counters["two_player_ms"] = duoMs;
    state.counters["one_player_ms"] = oneMs;
    state.counters["ratio"] = oneMs > 0 ? duoMs / oneMs : 0;
    state.counters["pressed"] = pressed;
    state.counters["misses"] = duo.gc->match->First().Miss() + duo.gc->match->Second().Miss();
  }
}

inline void RegisterTwoJamberFrameCases() {
  for (const int rate : {20, 50})
    benchmark::RegisterBenchmark(("BM_TwoJamberFrame/" + std::to_string(rate) + "_per_s").c_str(),
                                 [rate](benchmark::State& s) { RunTwoJamberFrameCase(s, rate); })
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
}

}  // namespace benchsupport
