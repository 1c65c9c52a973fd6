// A headless battle for benchmarks: the game controller with its real per-frame loop and start
// sequence, four lanes, the real note templates and pools, a music clock that advances by the
// frame time while playing, and a player. The engine runs on a virtual clock (1/60 s a frame);
// nothing is drawn (no window). Main thread only.
//
// Players: Player::Direct, an AutoPlayer pressing the notes itself; Player::Touch, the real
// input system and camera with an AutoTouch pressing through injected touches (the touch
// search, press, hold and release of a player's fingers), plus `extraFingers` fingers that
// go down and up on alternate frames through the input system, in the upper half of the
// screen beside the lanes, so each runs the full search and changes nothing.
//
// The controller is BenchBattleController; a rig of another mode's lane battle names its own
// (BasicBattleBench<Controller>: a subclass without the scene start, NotePools public).
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "battle/autoplay/AutoPlayer.h"
#include "battle/input/AutoTouch.h"
#include "battle/controller/GameController.h"
#include "battle/effects/HitEffectTemplates.h"
#include "battle/music/MusicController.h"
#include "battle/notes/NoteTemplates.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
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

/// The song's clock, music controller and chart on `music`, wired as the battle wires them.
inline std::tuple<FrameClockPlayer*, game::MusicController*, game::LevelData*> AddBenchMusic(engine::GameObject& music) {
  auto* player = &music.AddComponent<FrameClockPlayer>();
  auto* mc = &music.AddComponent<game::MusicController>();
  mc->SetUpdateOrder(game::GameController::kMusicOrder);
  auto* chart = &music.AddComponent<game::LevelData>();
  mc->musicPlayer = player;
  mc->levelData = chart;
  return {player, mc, chart};
}

/// The last steps of a rig's set-up: distances, speed, a fresh play, no start animation.
inline void ReadyToPlay(game::GameController& gc, game::MusicController& mc) {
  gc.CalculateDistanceMoving();
  gc.resetSpeed();
  gc.ResetPlay();
  gc.isAnimationDone = true;
  mc.SetCanStartGame(true);
}

/// Puts a song's notes into the chart and the clock, ready for the controller's start.
inline void LoadBenchSong(game::LevelData& chart, FrameClockPlayer& player, game::MusicController& mc,
                          std::vector<game::BoxBaseData> notes, double songSeconds) {
  chart.boxes = std::move(notes);
  chart.numNote = static_cast<int>(chart.boxes.size());
  player.length = songSeconds;
  mc.resetData();
  mc.canGenerateNextNote = true;
}

/// The controller without the scene start (no song loading).
class BenchBattleController : public game::GameController {
 public:
  void Start() override {}
  using GameController::NotePools;
};

template <typename Controller = BenchBattleController>
class BasicBattleBench {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60.0;
  enum class Player { Direct, Touch };
  static constexpr int kScreenW = 540, kScreenH = 960;

  explicit BasicBattleBench(Player who = Player::Direct, int extraFingers = 0)
      : eng_(Config()), extraFingers_(who == Player::Touch ? extraFingers : 0) {
    game::RegisterNoteTemplates(eng_.templates(), "default", "default");
    game::RegisterHitEffectTemplates(eng_.templates(), "default-note");  // rating texts, splashes
    engine::Scene& scene = eng_.world().activeScene();
    auto& field = scene.Create("Field");
    auto& music = scene.Create("Music");
    std::tie(player, mc, chart) = AddBenchMusic(music);
    gc = &scene.Create("GameController").AddComponent<Controller>();
    gc->boxsContainer = &scene.Create("boxsContainer", &field);
    gc->boxSquarePrefab = "Notes/Short";
    gc->boxSquareLongPrefab = "Notes/Long";
    gc->touchEffectPrefab = game::kTouchEffectTemplate;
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

    if (who == Player::Direct) {
      auto& ap = scene.Create("AutoPlayer").AddComponent<game::AutoPlayer>();
      ap.SetUpdateOrder(game::GameController::kAutoPlayOrder);
      ap.battle = gc;
      engine::Handle<game::GameController> handle = gc;
      ap.musicTime = [handle] { return handle.get() ? handle.get()->MusicTime() : 0.0; };
      ap.lineLatency = [] { return LineLatency(); };
      autoPlayer = &ap;
    } else {
      auto& cam = scene.Create("Main Camera");
      cam.tag = "MainCamera";
      cam.transform().SetLocalPosition({0, 0, -10});
      camera = &cam.AddComponent<engine::Camera>();
      camera->orthographicSize = 6.4f;
      camera->SetOutputSize(kScreenW, kScreenH);
      gc->mainCamera = camera;
      input_ = std::make_unique<engine::InputSystem>(eng_, nullptr);
      auto& at = scene.Create("AutoTouch").AddComponent<game::AutoTouch>();
      at.battle = gc;
      autoTouch = &at;
    }

    eng_.Frame();
    gc->ApplySpeedSettings();
    ReadyToPlay(*gc, *mc);
  }

  /// Seconds from a note's chart time to its meeting the perfect line.
  static double LineLatency() {
    return game::GameConfig::musicDelay + game::GameConfig::touchTimingOffset +
           game::SettingOptions::timeNoteDelay() / 1000.0;
  }

  /// Puts the chart in and starts the game (count-in, lead-in, music).
  void Start(std::vector<game::BoxBaseData> notes, double songSeconds) {
    LoadBenchSong(*chart, *player, *mc, std::move(notes), songSeconds);
    gc->startGame(1);
  }

  /// One frame; the extra fingers go down on even frames and up on odd ones.
  void Frame() {
    if (input_ && extraFingers_ > 0) {
      const bool down = frame_ % 2 == 0;
      for (int f = 0; f < extraFingers_; ++f) {
        const float x = f % 2 == 0 ? 8.0f + 6.0f * static_cast<float>(f / 2) : kScreenW - 8.0f - 6.0f * static_cast<float>(f / 2);
        const float y = 150.0f + 20.0f * static_cast<float>(f);
        input_->Inject(down ? engine::InputAction::TouchDown(100 + f, {x, y}) : engine::InputAction::TouchUp(100 + f));
      }
    }
    ++frame_;
    eng_.Frame();
  }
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
  Controller* gc = nullptr;
  game::AutoPlayer* autoPlayer = nullptr;
  game::AutoTouch* autoTouch = nullptr;
  engine::Camera* camera = nullptr;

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
  std::unique_ptr<engine::InputSystem> input_;
  int extraFingers_ = 0;
  long frame_ = 0;
};

using BattleBench = BasicBattleBench<>;

}  // namespace benchsupport
