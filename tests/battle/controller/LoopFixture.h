// A battle with the controller's real per-frame loop and start sequence, on the virtual clock
// (1/60 s a frame), with a music clock that runs while playing (ClockPlayer) and an empty
// chart unless a test sets one. No scene start: tests call startGame themselves.
#pragma once

#include <optional>

#include "battle/controller/GameController.h"
#include "battle/music/MusicController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "frame/config/GameConfig.h"
#include "platform/prefs/CachedPreferences.h"
#include "platform/prefs/Prefs.h"
#include "songdata/chart/LevelData.h"
#include "support/EngineFixture.h"

namespace looptest {

/// A music clock that advances by the frame time while playing; plays and seeks are counted,
/// the playback rate kept.
class ClockPlayer : public game::MusicPlayer {
 public:
  double time = 0;
  double length = 120;
  bool playing = false;
  int plays = 0;
  float rate = 1;
  void ChangePlaybackSpeed(float speed) override { rate = speed; }
  double GetTime() const override { return time; }
  double GetLength() const override { return length; }
  bool IsAudioLoaded() const override { return true; }
  void Play() override {
    if (!playing) ++plays;
    playing = true;
  }
  void Pause() override { playing = false; }
  void ChangeTime(double seconds) override { time = seconds; }
  void LateUpdate() override {
    if (playing) time = std::min(length, time + engine::GameTime().deltaTime);
  }
};

/// The controller without the scene start (no song loading).
class LoopController : public game::GameController {
 public:
  void Start() override {}
};

class LoopTest : public testsupport::EngineTest {
 protected:
  LoopTest() {
    auto& music = scene().Create("Music");
    player = &music.AddComponent<ClockPlayer>();
    mc = &music.AddComponent<game::MusicController>();
    chart = &music.AddComponent<game::LevelData>();
    mc->musicPlayer = player;
    mc->levelData = chart;
    gc = &scene().Create("GameController").AddComponent<LoopController>();
    container = &scene().Create("boxsContainer");
    gc->boxsContainer = container;
    auto& anchor = scene().Create("lane0");
    anchor.transform().SetLocalPosition({0, game::GameConfig::bottomLineY + 6.25f, 0});
    gc->defaulBoxPos.emplace_back(&anchor);
    auto& line = scene().Create("tTapArea");
    line.transform().SetLocalPosition({0, game::GameConfig::bottomLineY, 0});
    gc->tTapArea = &line;
    gc->musicController = mc;
    mc->gameController = gc;
    Step();
    gc->ApplySpeedSettings();
    gc->CalculateDistanceMoving();
    gc->resetSpeed();
    gc->ResetPlay();
    gc->isAnimationDone = true;
    mc->SetCanStartGame(true);
  }

  /// Frames until `done` holds (at most `max`); the frame count when it did, else -1.
  template <typename Pred>
  int FramesUntil(Pred done, int max = 2000) {
    for (int i = 0; i < max; ++i) {
      if (done()) return i;
      Step();
    }
    return done() ? max : -1;
  }
  bool Playing() const { return gc->gameState == game::GameController::GameState::PLAYING; }

  platform::MemoryPreferences prefs;
  platform::PrefsInstallation install{prefs};
  ClockPlayer* player;
  game::MusicController* mc;
  game::LevelData* chart;
  LoopController* gc;
  engine::GameObject* container;
};

}  // namespace looptest
