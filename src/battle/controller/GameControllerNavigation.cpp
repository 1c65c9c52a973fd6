// Pause and resume by the tutorial and by the app going to the background, and the way from
// a battle to the next, previous or same song: the held background load of the game scene,
// the reload behind the loading overlay and an interstitial, the developer keys.
//
// A replay or a previous song reuses one held load of the mode's game scene: whoever asks
// first (the pause panel, the game-over panel, the developer keys) starts it, later asks keep
// it, and it activates once, when the interstitial reports "not shown" or closes. Any other
// way out (home, the next song's own entry) drops it, so a forgotten load never lingers.
#include <SDL.h>

#include <string>

#include "battle/controller/GameController.h"
#include "battle/controller/GameHud.h"
#include "battle/music/MusicController.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputSystem.h"
#include "engine/video/VideoPlayerComponent.h"
#include "frame/audio/AudioManager2.h"
#include "frame/core/SceneSingleton.h"
#include "frame/loading/SceneLoading.h"
#include "frame/progress/ProgressPrefs.h"
#include "frame/state/GameStatic.h"
#include "frame/views/AdsManager.h"
#include "frame/views/AnalyticsTrackers.h"
#include "frame/views/LevelController.h"

namespace game {
namespace {

void StopBackgroundMusic() {
  if (auto* audio = SceneSingleton<AudioManager2>::Instance()) audio->StopBGM();
}

bool OnGameScreen() {
  const GameStatic* state = GameStatic::ins.get();
  return state && state->currentScreen == ScreenKind::GAME_SCREEN;
}

constexpr double kReloadDelay = 0.6;

}  // namespace

// ---- Tutorial hold ----------------------------------------------------------------------------

void GameController::PauseTutorial() {
  if (gameState != GameState::PLAYING) return;
  gameState = GameState::PAUSE_TUTORIAL;
  if (MusicController* music = musicController.get()) music->PauseMusic();
}

void GameController::ResumeTutorial() {
  if (gameState != GameState::PAUSE_TUTORIAL) return;
  gameState = GameState::PLAYING;
  // Inside the lead-in the music has not started yet: the per-frame step starts it.
  if (!musicStarted) return;
  if (MusicController* music = musicController.get()) music->PlayMusic();
}

// ---- The app in the background ------------------------------------------------------------------

void GameController::ListenForAppPause() {
  engine::Handle<GameController> self = this;
  appPause_ = engine::Engine::Get().app().applicationPause.Subscribe([self](bool paused) {
    if (GameController* c = self.get()) c->OnApplicationPause(paused);
  });
}

void GameController::OnApplicationPause(bool paused) {
  if (!OnGameScreen()) return;
  if (paused) {
    if (gameState == GameState::PLAYING) {
      engine::Log().info("Game: paused while the app is in the background");
      PauseGame();
    }
    return;
  }
  if (gameState == GameState::PAUSE) {
    // A manual pause left the pause panel open at time scale 0: close it and let game time
    // run, so the one countdown of this resume can finish.
    if (GameHud* hud = Hud()) hud->ClosePauseScreen();
    engine::GameTime().timeScale = 1;
    ResumeGame();
  }
  if (engine::VideoPlayerComponent* video = activeVideoPlayer.get()) video->player.Play();
}

// ---- Next, previous, same song ------------------------------------------------------------------

void GameController::TrackSongComplete() {
  const LevelController* level = LevelController::ins.get();
  AnalyticsTrackers::Instance().gameplayTracker->Complete(
      "song_index_" + std::to_string(level ? level->currentSongId : 0), score);
}

void GameController::NextLevel() {
  gameState = GameState::PRE_GAME_OVER;
  TrackSongComplete();
  LevelController* level = LevelController::ins.get();
  SongPtr next = level ? level->NextSong() : nullptr;
  PlaySfx("confirmMenu");
  // The next song's entry holds its own load.
  DiscardNextLevelLoad();
  if (!next) {
    GoToHome();
    return;
  }
  GameMode mode = level->gameMode;
  if (mode == GameMode::FreePlayNoteUp && !next->IsNoteUpUnlocked()) {
    mode = GameMode::FreePlay;
    level->SetGameMode(mode);
  }
  if (level->CanUnlockSong()) ProgressPrefs::SetSongUnlocked(mode, next->id, 1);
  const DifficultMode difficulty = level->gameDifficultMode;
  if (level->IsStoryMode())
    StartRoutine(PrepareSongScene(next, mode, difficulty, level->isTryWeek));
  else
    StartRoutine(StartSongScene(next, mode, difficulty, false, true));
}

void GameController::PreviousLevel() {
  stateBeforeNavigation_ = gameState;
  StartLoadNextLevel();
  gameState = GameState::PRE_GAME_OVER;
  LevelController* level = LevelController::ins.get();
  if (level) level->AddScore(score);
  if (level && level->PreviousSong()) {
    StartRoutine(ReloadLevelRoutine());
    return;
  }
  DiscardNextLevelLoad();
  GoToHome();
}

void GameController::ReplayLevel() {
  stateBeforeNavigation_ = gameState;
  gameState = GameState::PRE_GAME_OVER;
  LevelController* level = LevelController::ins.get();
  if (level && level->ReplaySong()) {
    StartRoutine(ReloadLevelRoutine());
    return;
  }
  engine::Log().warn("Game: the level state cannot replay this song; going home");
  DiscardNextLevelLoad();
  GoToHome();
}

engine::Routine GameController::ReloadLevelRoutine() {
  StartLoadNextLevel();
  if (!nextLevelLoad) {
    engine::Log().error("Game: the game scene could not start loading; staying on this screen");
    gameState = stateBeforeNavigation_;
    if (SceneLoading* overlay = SceneLoading::Existing()) overlay->EndLoading();
    co_return;
  }
  if (SceneLoading* overlay = SceneLoading::Instance()) overlay->StartLoading();
  engine::Seconds wait{kReloadDelay};
  co_await wait;
  StopBackgroundMusic();
  engine::Handle<GameController> self = this;
  AdsManager::ShowAdsAndLoading(
      true, [self](bool shown) { if (GameController* c = self.get()) c->OnReloadAdResult(shown); },
      [self] { if (GameController* c = self.get()) c->OnReloadAdClosed(); });
}

void GameController::OnReloadAdResult(bool shown) {
  if (!shown) AllowActiveScene();
}

void GameController::OnReloadAdClosed() { AllowActiveScene(); }

// ---- The held load ------------------------------------------------------------------------------

void GameController::StartLoadNextLevel() {
  if (nextLevelLoad) return;
  const LevelController* level = LevelController::ins.get();
  const std::string scene = level ? level->GetSceneGameName() : std::string{};
  if (scene.empty()) {
    engine::Log().error("Game: no level state to name the game scene; nothing loads");
    return;
  }
  nextLevelLoad = engine::Engine::Get().scenes().LoadSceneAsync(scene);  // null is logged there
  if (nextLevelLoad) nextLevelLoad->allowSceneActivation = false;
}

void GameController::AllowActiveScene() {
  // A scene change of the scene controller's own (home, a song entry) started after the held
  // load: the player went elsewhere, so the held load is dropped and that change goes on.
  const bool otherChange = sceneLoadOperation && !sceneLoadOperation->isDone();
  if (!nextLevelLoad || otherChange) {
    DiscardNextLevelLoad();
    SceneController::AllowActiveScene();
    return;
  }
  if (nextLevelLoad->allowSceneActivation) return;
  engine::Log().info("Game: the held '{}' load may activate", nextLevelLoad->sceneName());
  nextLevelLoad->allowSceneActivation = true;
}

void GameController::DiscardNextLevelLoad() {
  if (!nextLevelLoad) return;
  if (!nextLevelLoad->isDone() && !nextLevelLoad->allowSceneActivation)
    engine::Engine::Get().scenes().DiscardLoad(nextLevelLoad);
  nextLevelLoad = nullptr;
}

void GameController::ReloadScene() {
  StopBackgroundMusic();
  const LevelController* level = LevelController::ins.get();
  engine::SceneManager& scenes = engine::Engine::Get().scenes();
  scenes.LoadScene(level ? level->GetSceneGameName() : scenes.activeSceneName());
}

// ---- Buttons --------------------------------------------------------------------------------------

void GameController::OnBtnNextClick() {
  const LevelController* level = LevelController::ins.get();
  GameHud* hud = Hud();
  if (level && level->IsClearWeek() && hud && hud->ShowWeekClearScreen()) return;
  NextLevel();
}

void GameController::OnBtnClearWeekClick() {
  if (LevelController* level = LevelController::ins.get()) level->ClearWeek();
  NextLevel();
}

void GameController::replay() {
  ResetPlay();
  if (MusicController* music = musicController.get()) music->SetCanStartGame(true);
}

// ---- Developer keys -------------------------------------------------------------------------------

void GameController::HandleNavigationDevKeys() {
  if (!engine::Engine::Get().platform().isEditor) return;
  const engine::InputSystem* input = engine::InputSystem::Current();
  if (!input || (!input->GetKey(SDLK_LCTRL) && !input->GetKey(SDLK_RCTRL))) return;
  if (input->GetKeyDown(SDLK_p)) {
    if (gameState == GameState::PLAYING) PauseGame();
    else gameState = GameState::PLAYING;
  } else if (input->GetKeyDown(SDLK_n) || input->GetKeyDown(SDLK_RIGHT)) {
    NextLevel();
  } else if (input->GetKeyDown(SDLK_LEFT)) {
    PreviousLevel();
  } else if (input->GetKeyDown(SDLK_r)) {
    stateBeforeNavigation_ = gameState;
    StartLoadNextLevel();
    StartRoutine(ReloadLevelRoutine());
  } else if (input->GetKeyDown(SDLK_s)) {
    DebugSwapCharacter();
  } else if (input->GetKeyDown(SDLK_e)) {
    EndSong();
  } else if (input->GetKeyDown(SDLK_b)) {
    AdsManager::showBannerView(true);
  }
}

}  // namespace game
