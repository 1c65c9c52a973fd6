// A headless battle for benchmarks: the game controller with its real per-frame loop and start
// sequence, four lanes, the real note templates and pools, a music clock that advances by the
// frame time while playing, and an AutoPlayer pressing the player's notes. The engine runs on a
// virtual clock (1/60 s a frame); nothing is drawn (no window). Main thread only.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle/autoplay/AutoPlayer.h"
#include "battle/controller/GameController.h"
#include "battle/music/MusicController.h"
#include "battle/notes/NoteTemplates.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "frame/config/GameConfig.h"
#include "frame/settings/SettingOptions.h"
#include "platform/prefs/CachedPreferences.h"
#include "platform/prefs/Prefs.h"
#include "songdata/chart/LevelData.h"

namespace benchsupport {

/// A music clock that advances by the frame time while playing.
class FrameClockPlayer : public game::MusicPlayer {
 public:
  double time = 0;
  double length = 60;
  bool playing = false;
  double GetTime() const override { return time; }
  double GetLength() const override { return length; }
  bool IsAudioLoaded() const override { return true; }
  void Play() override { playing = true; }
  void Pause() override { playing = false; }
  void ChangeTime(double seconds) override { time = seconds; }
  void LateUpdate() override {
    if (playing) time = std::min(length, time + engine::GameTime().deltaTime);
  }
};

/// The controller without the scene start (no song loading).
class BenchBattleController : public game::GameController {
 public:
  void Start() override {}
  using GameController::NotePools;
};

class BattleBench {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60.0;

  BattleBench() : eng_(Config()) {
    game::RegisterNoteTemplates(eng_.templates(), "default", "default");
    engine::Scene& scene = eng_.world().activeScene();
    auto& field = scene.Create("Field");
    auto& music = scene.Create("Music");
    player = &music.AddComponent<FrameClockPlayer>();
    mc = &music.AddComponent<game::MusicController>();
    mc->SetUpdateOrder(game::GameController::kMusicOrder);
    chart = &music.AddComponent<game::LevelData>();
    mc->musicPlayer = player;
    mc->levelData = chart;
    gc = &scene.Create("GameController").AddComponent<BenchBattleController>();
    gc->boxsContainer = &scene.Create("boxsContainer", &field);
    gc->boxSquarePrefab = "Notes/Short";
    gc->boxSquareLongPrefab = "Notes/Long";
    for (int lane = 0; lane < 4; ++lane) {
      auto& a = scene.Create("lane" + std::to_string(lane), &field);
      a.transform().SetLocalPosition({-1.5f + static_cast<float>(lane), 10.f, 0.25f});
      gc->defaulBoxPos.emplace_back(&a);
    }
    auto& line = scene.Create("tTapArea", &field);
    line.transform().SetLocalPosition({0, game::GameConfig::bottomLineY, 0});
    gc->tTapArea = &line;
    auto& bottom = scene.Create("bottom1", &field);
    bottom.transform().SetLocalPosition({0, -6, 0});
    gc->bottom1Transform = &bottom;
    auto& top = scene.Create("top", &field);
    top.transform().SetLocalPosition({0, 12, 0});
    gc->topTransform = &top;
    gc->musicController = mc;
    mc->gameController = gc;
    gc->minTimeBetweenTwoNote = -1;

    auto& ap = scene.Create("AutoPlayer").AddComponent<game::AutoPlayer>();
    ap.SetUpdateOrder(game::GameController::kAutoPlayOrder);
    ap.battle = gc;
    engine::Handle<game::GameController> handle = gc;
    ap.musicTime = [handle] { return handle.get() ? handle.get()->MusicTime() : 0.0; };
    ap.lineLatency = [] { return LineLatency(); };
    autoPlayer = &ap;

    eng_.Frame();
    gc->ApplySpeedSettings();
    gc->CalculateDistanceMoving();
    gc->resetSpeed();
    gc->ResetPlay();
    gc->isAnimationDone = true;
    mc->SetCanStartGame(true);
  }

  /// Seconds from a note's chart time to its meeting the perfect line.
  static double LineLatency() {
    return game::GameConfig::musicDelay + game::GameConfig::touchTimingOffset +
           game::SettingOptions::timeNoteDelay() / 1000.0;
  }

  /// Puts the chart in and starts the game (count-in, lead-in, music).
  void Start(std::vector<game::BoxBaseData> notes, double songSeconds) {
    chart->boxes = std::move(notes);
    chart->numNote = static_cast<int>(chart->boxes.size());
    player->length = songSeconds;
    mc->resetData();
    mc->canGenerateNextNote = true;
    gc->startGame(1);
  }

  void Frame() { eng_.Frame(); }
  bool MusicPlaying() const { return player->playing; }
  bool Playing() const { return gc->gameState == game::GameController::GameState::PLAYING; }

  /// Notes taken from the note pools and not yet given back.
  std::size_t NotesInUse() const {
    std::size_t n = 0;
    for (game::ObjectPool* pool : gc->NotePools()) n += pool->inUseCount();
    return n;
  }

  FrameClockPlayer* player = nullptr;
  game::MusicController* mc = nullptr;
  game::LevelData* chart = nullptr;
  BenchBattleController* gc = nullptr;
  game::AutoPlayer* autoPlayer = nullptr;

 private:
  static engine::EngineConfig Config() {
    engine::EngineConfig cfg;
    cfg.clock = std::make_unique<engine::VirtualClock>(kFrameSeconds);
    cfg.seed = 1234;
    return cfg;
  }
  platform::MemoryPreferences prefs_;
  platform::PrefsInstallation install_{prefs_};
  engine::Engine eng_;
};

}  // namespace benchsupport
