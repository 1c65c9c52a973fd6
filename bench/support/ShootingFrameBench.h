// Shooting battle frames: the shooting controller with its gun and the autoplayer's injected
// finger, so that every frame runs the six firing passes over every note pool, over a
// synthetic chart at 50 notes a second, next to the lane battle (BattleBench, Direct) over the
// same notes, in the same run. Reports the mean thread CPU time of a frame after a warm-up
// (no window: everything but drawing) for both, and their ratio.
//
// Include after support/BattleFrameCases.h (its clock and chart) in one bench program and
// call RegisterShootingFrameCases() from a static initialiser.
#pragma once

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/controller/GameScene.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "modes/action/shooting/ShootingAutoPlayer.h"
#include "modes/action/shooting/ShottingGameController.h"
#include "modes/action/shooting/guns/GunController.h"
#include "support/BattleBench.h"
#include "support/BattleFrameCases.h"
#include "support/TwoJamberFrameBench.h"

namespace benchsupport {

class BenchShootingController : public game::ShottingGameController {
 public:
  void Start() override {}
};

/// The shooting battle of the bench: the engine, its input, the gun, the autoplayer's finger.
class ShootingRig {
 public:
  ShootingRig() : eng_(Config()), input_(eng_, nullptr) {
    game::RegisterNoteTemplates(eng_.templates(), "default", "default");
    game::RegisterHitEffectTemplates(eng_.templates(), "default-note");
    engine::Scene& scene = eng_.world().activeScene();
    auto& music = scene.Create("Music");
    std::tie(player, mc, chart) = AddBenchMusic(music);
    auto& cam = scene.Create("Main Camera");
    cam.tag = "MainCamera";
    cam.transform().SetLocalPosition({0, 0, -10});
    auto& camera = cam.AddComponent<engine::Camera>();
    camera.orthographicSize = 5.6875f;
    camera.SetOutputSize(BattleBench::kScreenW, BattleBench::kScreenH);
    gc = &scene.Create("GameController").AddComponent<BenchShootingController>();
    gc->mainCamera = &camera;
    gc->boxSquarePrefab = "Notes/Short";
    gc->boxSquareLongPrefab = "Notes/Long";
    gc->touchEffectPrefab = game::kTouchEffectTemplate;
    gc->minTimeBetweenTwoNote = -1;
    auto at = [&](const std::string& name, engine::Vec3 p) {
      engine::GameObject& o = scene.Create(name);
      o.transform().SetLocalPosition(p);
      return &o;
    };
    gc->ApplySpeedSettings();
    gc->boxsContainer = at("BoxsContainer", {});
    for (int lane = 0; lane < 4; ++lane)
      gc->defaulBoxPos.emplace_back(at("Lane" + std::to_string(lane),
                                       {game::BattleLayout::LaneX(lane), gc->tapAreaPosY + game::BattleLayout::kTravel, 0}));
    gc->tTapArea = at("tTapArea", {0, gc->tapAreaPosY, 0});
    gc->bottom1Transform = at("Bottom1", {0, game::BattleLayout::kBottomLineY, 0});
    gc->topTransform = at("Top", {0, game::BattleLayout::kTopLineY, 0});
    gc->gunContainerTrans = at("GunContainer", {});
    gc->musicController = mc;
    mc->gameController = gc;
    game::GunTemplate gun;
    gun.gunID = "gun-bench";
    gc->gunsConfig.listGuns = {gun};
    gc->gunsConfigLoaded = true;
    gc->PlaceGun(gun.gunID);
    auto& ap = scene.Create("ShootingAutoPlayer").AddComponent<game::ShootingAutoPlayer>();
    ap.SetUpdateOrder(game::GameController::kAutoPlayOrder);
    ap.battle = gc;
    eng_.Frame();
    ReadyToPlay(*gc, *mc);
  }

  void Start(std::vector<game::BoxBaseData> notes, double songSeconds) {
    LoadBenchSong(*chart, *player, *mc, std::move(notes), songSeconds);
    gc->startGame(1);
  }
  void Frame() { eng_.Frame(); }
  bool MusicPlaying() const { return player->playing; }

  FrameClockPlayer* player = nullptr;
  game::MusicController* mc = nullptr;
  game::LevelData* chart = nullptr;
  BenchShootingController* gc = nullptr;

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
  engine::InputSystem input_;
};

inline void RunShootingFrameCase(benchmark::State& state, int notesPerSecond) {
  for (auto _ : state) {
    ShootingRig shooting;
    shooting.Start(SyntheticChart(notesPerSecond, 0), kSongSeconds);
    const double shootingMs = MeanFrameMs(shooting);
    BattleBench lanes(BattleBench::Player::Direct);
    lanes.Start(SyntheticChart(notesPerSecond, 0), kSongSeconds);
    const double lanesMs = MeanFrameMs(lanes);
    state.counters["shooting_ms"] = shootingMs;
    state.counters["lane_battle_ms"] = lanesMs;
    state.counters["ratio"] = lanesMs > 0 ? shootingMs / lanesMs : 0;
    state.counters["shots"] = shooting.gc->shotsFired;
    state.counters["misses"] = shooting.gc->missCount;
  }
}

inline void RegisterShootingFrameCases() {
  benchmark::RegisterBenchmark("BM_ShootingFrame/50_per_s", [](benchmark::State& s) { RunShootingFrameCase(s, 50); })
      ->Iterations(1)
      ->Unit(benchmark::kMillisecond);
}

}  // namespace benchsupport
