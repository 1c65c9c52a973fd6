// The headless game of the song loading bench: the services app/main.cpp starts (audio on the
// virtual clock, engine, tweens, window and renderer on the offscreen driver, input, physics,
// UI, the level state over the song catalogues, the frame, map and character services, the
// scene-change upkeep) and the "Game" scene, plus an empty registered scene to compare with.
// Every frame is drawn and presented as the game's are (the present is where an OpenGL
// renderer runs the frame's queued drawing and uploads). Build one per program (the
// engine is process-wide) after SDL_Init, drop it before SDL_Quit. Main thread only.
#pragma once

#include <SDL.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <unistd.h>

#include "battle/controller/GameController.h"
#include "battle/controller/GameScene.h"
#include "battle/songlist/CommandLineSong.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/EventPump.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Physics2DWorld.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"
#include "engine/resources/SceneChangeUpkeep.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiSystem.h"
#include "frame/scenes/SceneNames.h"
#include "frame/views/LevelController.h"
#include "frame/core/FrameServices.h"
#include "platform/files/DataFolders.h"
#include "platform/net/Installed.h"
#include "songdata/level/CatalogueLevelController.h"
#include "songdata/loaders/CharacterLoaders.h"
#include "songdata/maps/MapServices.h"

namespace benchsupport {

/// Process CPU time in seconds (all threads: the audio mixing counts too).
inline double CpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

/// CPU time of the calling thread in seconds (the main thread's own frame work).
inline double ThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

/// One scene load: frames run from the load call to the moment looked for (the first frame
/// included), the CPU time it took and the wall time; `ok` false when the moment never came
/// within the frame limit. The longest frame of the load: its main-thread CPU time (what a
/// player's frame costs whatever else the machine runs), its wall time and its number.
struct LoadMeasure {
  bool ok = false;
  int frames = 0;
  double cpuSeconds = 0;
  double wallSeconds = 0;
  double longestFrameCpuMs = 0;
  double longestFrameWallMs = 0;
  int longestFrame = 0;
};

/// Sets the headless drivers unless the environment chose others (call before SDL_Init).
inline void UseHeadlessDrivers() {
  if (!SDL_getenv("SDL_VIDEODRIVER")) SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
  if (!SDL_getenv("SDL_AUDIODRIVER")) SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
}

/// The generated catalogue the level state reads; its absence means no generated content.
inline std::filesystem::path SongCatalogueFile() { return platform::InstalledAssetsFolder() / "Data" / "SongData.json"; }

class SongLoadRig {
 public:
  static constexpr const char* kEmptyScene = "BenchEmpty";
  static constexpr int kFrameLimit = 1200;  // 20 s of virtual time
  static constexpr std::chrono::microseconds kFramePeriod{16667};  // the virtual clock's step in wall time

  SongLoadRig()
      : folders_(platform::DataFolders::Resolve(ScratchFolder().string())),
        installedFolders_(folders_),
        audio_(AudioConfigFor(folders_)),
        eng_(EngineConfigFor()),
        tweens_(eng_),
        window_({.width = 540, .height = 960, .vsync = false, .cpuRasteriser = true}) {
    audioTick_ = eng_.AddHook(engine::Phase::Audio, [this] { audio_.Tick(eng_.clock().Now()); });
    if (!window_.ok()) {
      problem_ = "no offscreen window";
      return;
    }
    pump_.emplace(eng_);
    input_.emplace(eng_, &*pump_);
    physics2d_.emplace(eng_, &*input_);
    renderer_.emplace(window_.device());
    ui_.emplace(eng_, &*input_, &*renderer_, &*pump_);
    render_ = eng_.AddHook(engine::Phase::Render, [this] {
      renderer_->RenderFrame({0, 0, 0, 1});
      window_.Present();
    });
    upkeep_.emplace(eng_, &renderer_->textures());  // releases what a scene left behind, as in the game
    game::CatalogueLevelController::CreateFromResources();
    game::StartFrameServices(eng_);
    game::StartMapServices(eng_);
    game::InstallCharacterLoaders();
    game::RegisterGameScene(eng_.scenes());
    eng_.scenes().Register(kEmptyScene, [](engine::Scene&) {});
    problem_ = ChooseSong();
  }

  ~SongLoadRig() {
    eng_.Shutdown();
    std::error_code ec;
    std::filesystem::remove_all(folders_.persistent, ec);
  }
  SongLoadRig(const SongLoadRig&) = delete;
  SongLoadRig& operator=(const SongLoadRig&) = delete;

  /// Empty when the rig can load the song, else why not.
  const std::string& problem() const { return problem_; }
  const std::string& songId() const { return songId_; }
  /// The renderer drawing the frames (the accelerated one where it opens, as in the game;
  /// TEMPO_CLASH_SOFTWARE_RENDER=1 forces SDL's software renderer).
  const std::string& rendererName() const { return window_.rendererName(); }

  /// Loads the empty scene and steps frames until it is the active one (one frame).
  LoadMeasure LoadEmptyScene() {
    return Measure(kEmptyScene, false, [this] { return eng_.scenes().activeSceneName() == kEmptyScene; });
  }

  /// Enters the song and loads "Game", stepping frames until the song loading has handed the
  /// battle over as ready (the intro is done: the last step before the ready call, in the
  /// same frame). At once (the command line's way: built before the first frame) or in the
  /// background (the song list's way: the scene's preparation runs in frames first).
  enum class Load { AtOnce, InBackground };
  LoadMeasure LoadSong(Load how = Load::AtOnce) {
    game::EnterSongFromCommandLine(songId_, game::DifficultMode::normal);
    const std::string name(game::scenes::SCENE_GAME);
    return Measure(name, how == Load::InBackground, [this, name] {
      if (eng_.scenes().activeSceneName() != name) return false;
      const game::GameController* c = Controller();
      return c && c->isAnimationDone;
    });
  }

 private:
  static std::filesystem::path ScratchFolder() {
    return std::filesystem::temp_directory_path() / ("tempo-clash-bench-" + std::to_string(::getpid()));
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

  std::string ChooseSong() {
    game::LevelController* level = game::LevelController::ins.get();
    if (!level) return "no level state";
    level->UpdateListSong();
    for (const game::SongPtr& song : level->listSong)
      if (song && !song->id.empty()) {
        songId_ = song->id;
        return {};
      }
    return "no song in the free-play list";
  }

  game::GameController* Controller() {
    engine::GameObject* o = eng_.world().activeScene().Find("SceneController");
    return o ? o->GetComponent<game::GameController>() : nullptr;
  }

  template <typename Ready>
  LoadMeasure Measure(const std::string& scene, bool background, Ready ready) {
    LoadMeasure m;
    const double cpu0 = CpuSeconds();
    const auto wall0 = std::chrono::steady_clock::now();
    // At least one frame: a scene has started once its objects ran their first frame.
    if (background ? eng_.scenes().LoadSceneAsync(scene) != nullptr : eng_.scenes().LoadScene(scene)) {
      do {
        const double frameCpu0 = ThreadCpuSeconds();
        const auto frameWall0 = std::chrono::steady_clock::now();
        eng_.Frame();
        ++m.frames;
        const double frameCpuMs = (ThreadCpuSeconds() - frameCpu0) * 1000.0;
        if (frameCpuMs > m.longestFrameCpuMs) {
          m.longestFrameCpuMs = frameCpuMs;
          m.longestFrameWallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - frameWall0).count();
          m.longestFrame = m.frames;
        }
        m.ok = ready();
        // Paced like a player's display: the workers get the wall time of a frame each frame
        // (unpaced, the frame limit ran out long before a song's audio had decoded).
        std::this_thread::sleep_until(frameWall0 + kFramePeriod);
      } while (!m.ok && m.frames < kFrameLimit);
    }
    m.cpuSeconds = CpuSeconds() - cpu0;
    m.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
    return m;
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
  std::optional<engine::RenderSystem> renderer_;
  std::optional<engine::ui::UiSystem> ui_;
  std::optional<engine::SceneChangeUpkeep> upkeep_;
  engine::Connection audioTick_, render_;
  std::string songId_;
  std::string problem_;
};

}  // namespace benchsupport
