// The headless game of the battle drawing bench: the services app/main.cpp starts (audio on
// the virtual clock, engine, tweens, a 540x960 window on the offscreen driver with the
// renderer asked for, input, 2D and 3D physics, UI, the level state over the song
// catalogues, the frame, map and character services) and the "Game" scene with autoplay,
// drawn and presented every frame. Like a `--headless` run of the game, the main thread waits for
// its workers' results (decoded music and pictures), so the song starts on the same frame however
// fast the frames go (without it a fast renderer could use up the frame limit before a decode
// ended). Build one per program run (the engine is process-wide)
// after SDL_Init, drop it before SDL_Quit. Main thread only.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>

#include "battle/controller/GameController.h"
#include "battle/controller/GameScene.h"
#include "battle/songlist/CommandLineSong.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/EventPump.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/WorkerResults.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Physics2DWorld.h"
#include "engine/physics/Physics3DWorld.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiSystem.h"
#include "frame/core/FrameServices.h"
#include "frame/scenes/SceneNames.h"
#include "frame/views/LevelController.h"
#include "platform/files/DataFolders.h"
#include "platform/net/Installed.h"
#include "songdata/level/CatalogueLevelController.h"
#include "songdata/loaders/CharacterLoaders.h"
#include "songdata/maps/MapServices.h"

namespace benchsupport {

/// CPU time of the whole process in milliseconds: the renderer's own threads (Mesa's
/// rasteriser runs on several) count as much as the main thread.
inline double ProcessCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

/// The first song of the level state's list after the tutorial (the tutorial when it is the
/// only one); empty without a level state.
inline std::string FirstSong() {
  game::LevelController* level = game::LevelController::ins.get();
  if (!level) return {};
  level->UpdateListSong();
  std::string first;
  for (const game::SongPtr& song : level->listSong) {
    if (!song || song->id.empty()) continue;
    if (song->id != "tutorial") return song->id;
    first = song->id;
  }
  return first;
}

/// Before a rig: quiet logs, the headless drivers, SDL and fonts up. False (the bench
/// skipped with the reason) without the generated content.
inline bool PrepareDrawBench(benchmark::State& state) {
  engine::SetLogLevel(spdlog::level::err);
  if (!std::filesystem::exists(platform::InstalledAssetsFolder() / "Data" / "SongData.json")) {
    state.SkipWithError("no generated content: build the assets target or set TEMPO_CLASH_ASSETS");
    return false;
  }
  if (!SDL_getenv("SDL_VIDEODRIVER")) SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
  if (!SDL_getenv("SDL_AUDIODRIVER")) SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER);
  TTF_Init();
  return true;
}

/// After the rig is gone.
inline void FinishDrawBench() {
  TTF_Quit();
  SDL_Quit();
}

class BattleDrawRig {
 public:
  static constexpr int kFrameLimit = 60 * 40;  // 40 s of virtual time to get into the song

  explicit BattleDrawRig(bool software)
      : folders_(platform::DataFolders::Resolve(ScratchFolder().string())),
        installedFolders_(folders_),
        audio_(AudioConfigFor(folders_)),
        eng_(EngineConfigFor()),
        tweens_(eng_),
        window_({.width = 540, .height = 960, .vsync = false, .software = software, .cpuRasteriser = true}) {
    audioTick_ = eng_.AddHook(engine::Phase::Audio, [this] { audio_.Tick(eng_.clock().Now()); });
    engine::SetWaitForWorkerResults(true);
    if (!window_.ok()) {
      problem_ = "no offscreen window";
      return;
    }
    pump_.emplace(eng_);
    input_.emplace(eng_, &*pump_);
    physics2d_.emplace(eng_, &*input_);
    physics3d_.emplace(eng_);
    renderer_.emplace(window_.device());
    ui_.emplace(eng_, &*input_, &*renderer_, &*pump_);
    render_ = eng_.AddHook(engine::Phase::Render, [this] {
      const double t0 = ProcessCpuMs();
      renderer_->RenderFrame({0, 0, 0, 1});
      // A displayed frame is finished before it is shown: reading a pixel back makes an
      // accelerated renderer (which may queue the work) draw all of it now.
      Uint32 pixel = 0;
      const SDL_Rect one{0, 0, 1, 1};
      SDL_RenderReadPixels(window_.renderer(), &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
      window_.Present();
      drawMs_ += ProcessCpuMs() - t0;
    });
    game::CatalogueLevelController::CreateFromResources();
    game::StartFrameServices(eng_);
    game::StartMapServices(eng_);
    game::InstallCharacterLoaders();
    game::GameSceneOptions battle;
    battle.autoplay = true;
    game::RegisterGameScene(eng_.scenes(), battle);
  }

  ~BattleDrawRig() {
    eng_.Shutdown();
    engine::SetWaitForWorkerResults(false);
    std::error_code ec;
    std::filesystem::remove_all(folders_.persistent, ec);
  }
  BattleDrawRig(const BattleDrawRig&) = delete;
  BattleDrawRig& operator=(const BattleDrawRig&) = delete;

  /// Empty when the battle runs, else why not.
  const std::string& problem() const { return problem_; }
  const std::string& rendererName() const { return window_.rendererName(); }

  /// Enters `songId` and runs frames until the battle has played `musicSeconds` of its song
  /// and scored a hit.
  bool EnterSong(const std::string& songId, double musicSeconds) {
    if (!problem_.empty()) return false;
    const std::string p = game::EnterSongFromCommandLine(songId, game::DifficultMode::normal);
    if (!p.empty()) {
      problem_ = p;
      return false;
    }
    eng_.scenes().LoadScene(std::string(game::scenes::SCENE_GAME));
    int frames = 0;
    auto started = [this] {
      const game::GameController* c = Controller();
      return c && c->isPlaying() && c->isAnimationDone;
    };
    while (!started() && frames++ < kFrameLimit) eng_.Frame();
    for (int i = 0; i < static_cast<int>(musicSeconds * 60) && frames++ < kFrameLimit; ++i) eng_.Frame();
    // On to the first hit (its effects are part of what is drawn).
    while (started() && Controller()->hitCount == 0 && frames++ < kFrameLimit) eng_.Frame();
    const game::GameController* c = Controller();
    if (!started() || !c || c->hitCount == 0) {
      problem_ = "the battle never got to its notes (" + std::to_string(frames) + " frames, scene " +
                 eng_.scenes().activeSceneName() + (c ? ", hits " + std::to_string(c->hitCount) : ", no controller") +
                 ")";
      return false;
    }
    TakeDrawMs();
    return true;
  }

  /// The rig's engine, for benches that open scenes of their own.
  engine::Engine& engine() { return eng_; }

  /// One frame; returns its process CPU milliseconds (drawing included).
  double Frame() {
    const double t0 = ProcessCpuMs();
    eng_.Frame();
    return ProcessCpuMs() - t0;
  }
  /// CPU milliseconds spent drawing (render, finish, present) since the last call.
  double TakeDrawMs() {
    const double ms = drawMs_;
    drawMs_ = 0;
    return ms;
  }
  const engine::DrawList::Stats& stats() const { return renderer_->lastStats(); }
  /// The cameras' layer caches so far (frames looked at, targets built, frames copied).
  engine::LayerCache::Counters layerCache() const { return renderer_->layerCacheCounters(); }
  bool Playing() {
    const game::GameController* c = Controller();
    return c && c->isPlaying();
  }

 private:
  static std::filesystem::path ScratchFolder() {
    return std::filesystem::temp_directory_path() / ("tempo-clash-draw-bench-" + std::to_string(::getpid()));
  }
  static engine::AudioConfig AudioConfigFor(const platform::DataFolders& folders) {
    engine::AudioConfig cfg;
    cfg.output = engine::AudioOutput::Clocked;
    cfg.assets = folders.assets;
    return cfg;
  }
  static engine::EngineConfig EngineConfigFor() {
    engine::EngineConfig cfg;
    cfg.clock = std::make_unique<engine::VirtualClock>(1.0 / 60.0);
    cfg.seed = 1;
    cfg.platform.headless = true;
    return cfg;
  }
  game::GameController* Controller() {
    engine::GameObject* o = eng_.world().activeScene().Find("SceneController");
    return o ? o->GetComponent<game::GameController>() : nullptr;
  }

  platform::DataFolders folders_;
  platform::Installed<const platform::DataFolders>::Guard installedFolders_;
  engine::AudioSystem audio_;  // outlives the scenes' sources
  engine::Engine eng_;
  engine::TweenManager tweens_;
  engine::Window window_;
  std::optional<engine::EventPump> pump_;
  std::optional<engine::InputSystem> input_;
  std::optional<engine::Physics2DWorld> physics2d_;
  std::optional<engine::Physics3DWorld> physics3d_;
  std::optional<engine::RenderSystem> renderer_;
  std::optional<engine::ui::UiSystem> ui_;
  engine::Connection audioTick_, render_;
  double drawMs_ = 0;
  std::string problem_;
};

}  // namespace benchsupport
