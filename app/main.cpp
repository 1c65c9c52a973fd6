// Tempo Clash: command line, data folder, window, engine and the first scene.
#include <csignal>
#include <cstdio>
#include <SDL.h>
#include <SDL_ttf.h>

#include <random>
#include <utility>

#include "BootScene.h"
#include "Options.h"
#include "PlatformServices.h"
#include "TitleCard.h"
#include "demos/RenderDemo.h"
#include "demos/TweenDemo.h"
#include "demos/VideoDemo.h"
#include "demos/WidgetGallery.h"
#include "engine/core/WorkerResults.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/HeapTuning.h"
#include "engine/core/ProcessEnd.h"
#include "engine/core/SdlBigBlocks.h"
#include "frame/core/FrameServices.h"
#include "battle/controller/GameScene.h"
#include "characters/screens/CharacterPanelScreen.h"
#include "characters/stage/RigCharacterArt.h"
#include "battle/result/GameResultScene.h"
#include "battle/songlist/CommandLineSong.h"
#include "battle/skins/NoteSkinPickerScene.h"
#include "frame/scenes/SceneNames.h"
#include "songdata/assets/AssetLoadingScene.h"
#include "songdata/loaders/CharacterLoaders.h"
#include "frame/settings/SettingsPanel.h"
#include "frame/views/Boosts.h"
#include "frame/storage/BinarySaveFile.h"
#include "songdata/level/CatalogueLevelController.h"
#include "songdata/maps/ArtDrawScale.h"
#include "songdata/maps/MapServices.h"
#include "songdata/packs/PackAssetDelivery.h"
#include "songdata/ownaudio/OwnAudioEntry.h"
#include "engine/core/Log.h"
#include "engine/core/EventPump.h"
#include "engine/input/InputScriptText.h"
#include "engine/input/WindowMetrics.h"
#include "engine/physics/Physics2DWorld.h"
#include "engine/physics/Physics3DWorld.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextureCache.h"
#include "engine/render/Window.h"
#include "engine/video/VideoLibraries.h"
#include "engine/resources/SceneChangeUpkeep.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiSystem.h"
#include "platform/files/DataFolders.h"
#include "platform/net/Installed.h"
#include "platform/prefs/Prefs.h"
#include "platform/prefs/PrefsAutoSave.h"
#include "platform/prefs/SqlitePreferences.h"
#include "menus/Install.h"
#include "modes/action/Install.h"
#include "modes/challenge/Install.h"
#include "modes/action/chartest/CharacterTestCommandLine.h"
#include "modes/action/chartest/CharacterTestScene.h"
#include "modes/action/shooting/guns/GunCommandLine.h"
#include "modes/variants/Install.h"
#include "progression/Install.h"
#include "progression/challenge/ChallengeCommandLine.h"
#include "progression/challenge/ChallengeTree.h"
#include "services/OnlineServices.h"

namespace {

void PrepareHeadless() {
  // No display, no sound card: the offscreen video driver and the dummy audio driver.
  if (!SDL_getenv("SDL_VIDEODRIVER")) SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
  if (!SDL_getenv("SDL_AUDIODRIVER")) SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
}

engine::EngineConfig MakeEngineConfig(const app::Options& opt) {
  engine::EngineConfig cfg;
  if (opt.headless) cfg.clock = std::make_unique<engine::VirtualClock>(1.0 / 60.0);
  cfg.seed = opt.seed ? *opt.seed : std::random_device{}();
  cfg.platform.isEditor = opt.dev;
  cfg.platform.headless = opt.headless;
  return cfg;
}

engine::AudioConfig MakeAudioConfig(const app::Options& opt, const platform::DataFolders& folders) {
  engine::AudioConfig cfg;
  // Headless runs mix silently on the virtual clock, so a song plays the same every time.
  cfg.output = opt.headless ? engine::AudioOutput::Clocked : engine::AudioOutput::Device;
  cfg.bufferFrames = opt.audioBuffer;
  cfg.assets = folders.assets;
  return cfg;
}

/// The pictures that decode on workers while the window and the renderer open: the asset
/// loading screen's when the game starts there; with a song from the command line the battle
/// is built before the first frame, so its interface art and the loading picture the frame
/// services cut.
std::vector<std::string> EarlyPicturesFor(const app::Options& opt) {
  if (!opt.song.empty()) {
    std::vector<std::string> pictures = game::GameScenePictures();
    pictures.insert(pictures.begin(), "ui/loading.png");
    return pictures;
  }
  const bool loadingScreenFirst = opt.ownAudio.empty() && opt.scene.empty();
  return loadingScreenFirst ? game::AssetLoadingPictures() : std::vector<std::string>{};
}

/// The game from its first pictures to its quit; the status to end with. Everything the player
/// owns is saved and closed when it returns (the preferences close last, saving what is left).
int RunGame(const app::Options& opt, const platform::DataFolders& folders) {
  // The first screen's pictures decode on workers while the preferences, the window and the
  // renderer open, scaled for the window asked for; the texture cache takes them once it exists.
  engine::EarlyPictures early(EarlyPicturesFor(opt), {}, game::ArtScalesForWindow(opt.windowHeight));
  // Preferences: read into memory now; saved at every scene change, at quit and on the way out.
  auto prefs = platform::SqlitePreferences::Open(folders.persistent / platform::kPrefsFileName);
  platform::PrefsInstallation installedPrefs(*prefs);
  game::BinarySaveFile::Instance().SetFolder(folders.persistent);  // whole-list saves beside the preferences

  if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    engine::Log().critical("SDL init failed: {}", SDL_GetError());
    return 1;
  }
  TTF_Init();
  int status = 0;
  {
    engine::AudioSystem audio(MakeAudioConfig(opt, folders));  // outlives the scenes' sources
    engine::Engine eng(MakeEngineConfig(opt));
    engine::TweenManager tweens(eng);  // runs every tween in the frame's Tweens phase
    platform::PrefsAutoSave prefsAutoSave(*prefs, eng.scenes(), eng.app());
    app::PlatformServices services(eng, folders, *prefs);  // HTTP, analytics, remote config, packs, device, ads
    auto audioTick = eng.AddHook(engine::Phase::Audio, [&] { audio.Tick(eng.clock().Now()); });
    engine::Window window({.width = opt.windowWidth, .height = opt.windowHeight, .vsync = !opt.headless,
                           .software = opt.softwareRender});
    if (!window.ok()) {
      status = 1;
    } else {
      // The home screen's intro video needs the video libraries in its first frame: they open
      // on a worker meanwhile.
      auto videoLibraries = engine::OpenVideoLibrariesAhead();
      engine::EventPump pump(eng);
      auto audioEvents = pump.onEvent.Subscribe([&](const SDL_Event& e) { audio.HandleEvent(e); });  // a removed device
      engine::InputSystem input(eng, &pump);
      input.SetScreenMetricsProvider([&] { return engine::WindowScreenMetrics(window.sdl(), window.renderer()); });
      if (!opt.inputScript.empty()) input.Play(engine::LoadInputScriptFile(opt.inputScript));
      engine::Physics2DWorld physics2d(eng, &input);  // touches on boxes, triggers (main camera rays)
      engine::Physics3DWorld physics3d(eng);
      // Rendering: the world through its cameras, then the overlays in order (UI canvases
      // at RenderSystem::kUiOrder, the boot title card above them), screenshot, present.
      engine::RenderSystem renderer(window.device());
      game::ScaleArtToWindow(renderer.textures(), window.device().height());  // the scales the early decodes meet
      renderer.textures().Take(std::move(early));
      // After every scene change: the textures the old scene alone used go; the longest frame
      // of the change is logged (debug).
      engine::SceneChangeUpkeep sceneUpkeep(eng, &renderer.textures());
      engine::ui::UiSystem ui(eng, &input, &renderer, &pump);  // canvases at kUiOrder; touches over UI kept off the boxes
      auto windowKeys = pump.onEvent.Subscribe([&](const SDL_Event& e) { window.HandleEvent(e); });
      app::TitleCard title(window);
      app::AdsView adsView(services, eng, window, pump, renderer);  // placeholder ads over everything
      auto titleOverlay = renderer.AddOverlay(engine::RenderSystem::kTitleOrder, [&](engine::RenderDevice&) {
        if (eng.scenes().activeSceneName() == app::kBootScene) title.Draw(eng);
      });
      auto render = eng.AddHook(engine::Phase::Render, [&] {
        renderer.RenderFrame({0, 0, 0, 1});
        const bool last = opt.frames > 0 && static_cast<int64_t>(eng.time().frameCount) == opt.frames;
        if (last && !opt.screenshot.empty() && !window.SavePng(opt.screenshot)) status = 1;
        window.Present();
      });
      // Back: from a showcase scene to the title, from the title out of the game; the game's
      // own screens handle it themselves (the home screen asks before quitting).
      auto back = eng.app().backPressed.Subscribe([&] {
        const std::string& active = eng.scenes().activeSceneName();
        if (active == app::kBootScene)
          eng.RequestQuit();
        else if (app::IsShowcaseScene(active))
          eng.scenes().LoadScene(app::kBootScene);
      });
      app::RegisterBootScene(eng.scenes());
      app::RegisterRenderDemo(eng.scenes());
      app::RegisterTweenDemo(eng.scenes());
      app::RegisterVideoDemo(eng.scenes());
      app::RegisterWidgetGallery(eng.scenes());
      game::RegisterSettingsScene(eng.scenes());
      // The level state over the song catalogues (before the frame's services, so the frame's
      // stand-in level state is not made).
      game::CatalogueLevelController::CreateFromResources();
      // Frame services kept for the run: stage-character templates, tuning values, level state,
      // the loading overlays, and a placeholder screen for every scene not built yet.
      game::StartFrameServices(eng);
      // Stage characters drawn as rigs of parts: their templates beside the frame characters';
      // the stage dressing, whose sheets go on to the maps below.
      game::MapSharedReads dressingRead = game::InstallStageCharacters(eng);
      // The characters panel of mode select (heroes, partners, opponents, note skins).
      game::InstallCharacterScreens(eng.scenes(), eng.templates());
      // Song maps: a template "maps/<id>" per map file (fed to the map preload) and the
      // "MapPreview" developer scene.
      game::StartMapServices(eng, std::move(dressingRead));
      // Song packs: a song's map from the resource store or from its week's pack, fetched
      // from the pack store when a pack song is entered.
      game::PackAssetDelivery::Create();
      // Character resources load through their chain: their asset pack first, then the template.
      game::InstallCharacterLoaders();
      // The asset loading screen: the interface-art bundles, then "Home".
      game::RegisterAssetLoadingScene(eng.scenes());
      // The song-selection layer: the home screen's intro video and the free-play list.
      game::InstallMenus(eng);
      // The battle and the note-skin picker; --song goes straight into a battle.
      game::RegisterNoteSkinPicker(eng.scenes());
      game::GameSceneOptions battle;
      battle.autoplay = opt.autoplay;
      if (opt.exitAfterSong)
        battle.onBattleReport = [&](const std::string&, bool ok) {
          if (!ok) status = 1;
          eng.RequestQuit();
        };
      game::RegisterGameScene(eng.scenes(), battle);
      // The lane-battle variants: the two-player battle, its song list and result.
      game::InstallVariantModes(eng.scenes(), battle);
      // Progression: its content (rewards, achievements, challenges, login bonuses, lucky
      // items), read once; the battle options go to the battle scenes it adds.
      game::InstallProgression(eng, battle);
      // After a song: the result screen and its way on (home, replay, next song).
      game::RegisterGameResultScene(eng.scenes());
      // The player's own audio: its screen, files dropped on home or mode select, --own-audio.
      game::InstallOwnAudio(eng);
      // The action modes: the bouncing-ball game and its song list, the character test's game;
      // in developer runs the console's "road <songId>".
      game::InstallActionModes(eng, battle);
      // The challenge goals of the note-up, bouncing-ball and shooting modes: their game scenes.
      game::InstallChallengeModes(eng.scenes(), battle);
      // The web services: the hub of their clients and the stand-ins of services.json.
      game::InstallOnlineServices(eng);
      // --boost: boosts in use for the first song, as if bought before it.
      for (const std::string& boost : opt.boosts) {
        const std::pair<const char*, game::BoostType> names[] = {
            {"health", game::BoostType::Health}, {"speed-down", game::BoostType::SpeedDown},
            {"speed-up", game::BoostType::SpeedUp}, {"ghost-tap", game::BoostType::GhostTap},
            {"lucky-star", game::BoostType::LuckyStar}};
        for (const auto& [name, type] : names)
          if (boost == name) game::ActiveBoosts::Flag(type) = true;
        engine::Log().info("boost {} in use", boost);
      }
      std::string songScene;
      if (!opt.character.empty()) {
        const std::string problem = game::EnterCharacterFromCommandLine(opt.character, game::CharacterConfig::Load());
        if (!problem.empty()) {
          std::fprintf(stderr, "--character: %s\n", problem.c_str());
          status = 2;
        }
      }
      if (!opt.gun.empty()) {
        const std::string problem = game::UseGunFromCommandLine(opt.gun, game::GunsConfig::Load());
        if (!problem.empty()) {
          std::fprintf(stderr, "--gun: %s\n", problem.c_str());
          status = 2;
        }
      }
      if (status == 0 && !opt.song.empty()) {
        const std::string problem =
            game::EnterSongFromCommandLine(opt.song, *game::ParseDifficulty(opt.difficulty), *game::ParseGameMode(opt.mode));
        if (!problem.empty()) {
          std::fprintf(stderr, "--song: %s\n", problem.c_str());
          status = 2;
        } else {
          songScene = game::LevelController::ins->GetSceneGameName();
        }
      }
      if (status == 0 && !opt.challenge.empty()) {
        const game::ChallengeStart start = game::EnterChallengeFromCommandLine(opt.challenge, game::ChallengeTree::Shared());
        if (!start.problem.empty()) {
          std::fprintf(stderr, "--challenge: %s\n", start.problem.c_str());
          status = 2;
        } else {
          songScene = start.scene;
        }
      }
      if (!opt.ownAudio.empty() && songScene.empty()) songScene = game::OpenOwnAudioAtStart(opt.ownAudio);
      // The game starts on the asset loading screen, then "Home"; --scene opens another ("Boot" is
      // the title and showcase).
      const std::string first = !songScene.empty() ? songScene : opt.scene.empty() ? std::string(game::kAssetLoadingScene) : opt.scene;
      if (status == 0 && !eng.scenes().LoadScene(first)) {
        engine::Log().error("unknown scene '{}', starting at '{}'", first, app::kFirstScene);
        eng.scenes().LoadScene(app::kFirstScene);
      }
      if (status == 0) eng.Run(opt.frames);
      eng.Shutdown();
      // The scenes are gone and the preferences saved: what is left of the renderer only holds
      // memory, which the process's end takes back at once.
      if (engine::EndProcessSkipsTeardown()) window.LeaveToProcessEnd();
    }
  }
  if (!engine::EndProcessSkipsTeardown()) {
    TTF_Quit();
    SDL_Quit();
  }
  if (const engine::BigBlockCache* blocks = engine::SdlBigBlocks())
    engine::Debug().debug("SDL big blocks: {} of {} reused", blocks->reused(), blocks->bigRequests());
  else
    engine::Debug().debug("SDL big blocks: SDL's own allocator");
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  // Past a file-size limit (ulimit -f) a write fails with EFBIG and takes the write-failure
  // paths (kept in memory, retried, said once) instead of the signal killing the game.
  std::signal(SIGXFSZ, SIG_IGN);
  engine::KeepBigBuffersApart();  // decoded pictures and songs give their pages back when freed
  engine::ReuseSdlBigBlocks();  // the software renderer's scratch surfaces
  app::Options opt;
  if (auto code = app::ParseOptions(argc, argv, opt)) return *code;
  if (opt.headless) PrepareHeadless();
  // The virtual clock would outrun loads on worker threads: headless frames wait for their
  // results, so a run goes the same way on any machine.
  engine::SetWaitForWorkerResults(opt.headless);

  const auto folders = platform::DataFolders::Resolve(opt.dataDir);
  platform::Installed<const platform::DataFolders>::Guard installedFolders(folders);  // for code far from main
  engine::OpenLogFile(folders.persistent / "logs" / "game.log");
  engine::SetDebugLogging(opt.dev);
  engine::Log().info("data folder {}", folders.persistent.string());
  const int status = RunGame(opt, folders);
  engine::Log().info("bye");
  engine::EndProcess(status);  // ends here but under a leak checker
  return status;
}
