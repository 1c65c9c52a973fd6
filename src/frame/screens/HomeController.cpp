/*
 * Runs the home screen as one routine started in Start: choose the next scene, prepare the intro,
 * load the scene with activation held, wait for the app-open ad, then open the screen to the
 * player. The ad callbacks talk to the routine only through waitDone, and isPreloadDone is what
 * lets EnterGame act. The held load sits in the base class's sceneLoadOperation, where
 * AllowActiveScene finds it.
 */
#include "frame/screens/HomeController.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputSystem.h"
#include "frame/config/GameConfig.h"
#include "frame/loading/SceneLoading.h"
#include "frame/progress/ProgressPrefs.h"
#include "frame/scenes/SceneNames.h"
#include "frame/screens/GameIntroView.h"
#include "frame/settings/SettingOptions.h"
#include "frame/views/AppOpenAdsManager.h"
#include "frame/views/AnalyticsTrackers.h"
#include "frame/views/LevelController.h"

namespace game {

void HomeController::Start() {
  SceneController::Start();
  SettingOptions::ApplySetting();
  StartRoutine(PreloadAll());
}

void HomeController::Update() {
  if (!engine::HasInput()) return;
  const auto& input = engine::Input();
  if (!input.GetKeyDown(SDLK_RETURN) && !input.GetKeyDown(SDLK_KP_ENTER)) return;
  // Over the intro, Enter does what the intro's Skip does, as a tap reaches only the intro.
  GameIntroView* intro = GameIntroView::ins.get();
  if (intro && intro->IsShowing()) intro->Skip();
  else EnterGame();
}

void HomeController::FirstVisitOfLaunch() {
  ProgressPrefs::IncrementGamePlayCount();
  // The count was raised just above, so 1 means the very first play.
  if (ProgressPrefs::GetGamePlayCount() == 1 && GameConfig::tutorialOnFirstPlay == 1) {
    LevelController* level = LevelController::ins.get();
    if (!level) {
      engine::Log().warn("home: no level state; the first launch opens mode select");
    } else {
      const std::string& tutorial = GameConfig::tutorialSongId;
      // An empty id would match every song: no tutorial then.
      if (!tutorial.empty() && level->GetCurrentSongIndex(tutorial) >= 0) {
        level->SetGameMode(GameMode::FreePlay);  // may rebuild the list: look the song up after
        const int index = level->GetCurrentSongIndex(tutorial);
        if (index >= 0) {
          level->currentSongId = index;
          ProgressPrefs::isTutorialSong = true;
        }
      }
      // Applies even when the tutorial song was not found; the level state then keeps its mode and
      // song.
      nextScene_ = level->GetSceneGameName();
    }
  }
  ProgressPrefs::isFirstHomeVisit = false;
  // The ad may answer after this controller is gone, so the callbacks hold a handle and do nothing
  // once it is dead.
  engine::Handle<HomeController> self(this);
  if (AppOpenAdsManager* ads = AppOpenAdsManager::Instance())
    ads->AppOpen_LoadAds(
        [self] {
          if (HomeController* home = self.get()) home->OnAppOpenAdLoaded();
        },
        [self] {
          if (HomeController* home = self.get()) home->OnAppOpenAdFailed();
        });
}

engine::Routine HomeController::PreloadAll() {
  if (SceneLoading* overlay = SceneLoading::Instance()) overlay->StartLoading();
  // The default must be set before FirstVisitOfLaunch, which may replace it.
  nextScene_ = std::string(scenes::SCENE_MODE_SELECT);
  if (ProgressPrefs::isFirstHomeVisit) {
    FirstVisitOfLaunch();
    if (GameIntroView* intro = GameIntroView::ins.get()) {
      intro->PreloadGameIntro();
      engine::Until introReady([] {
        GameIntroView* i = GameIntroView::ins.get();
        // An intro that is destroyed meanwhile also ends the wait, so the routine cannot hang on
        // it.
        return !i || i->IsPreloaded();
      });
      co_await introReady;
    }
  } else {
    // Later visits request no ad here, so the waiting loop below is skipped.
    waitDone = true;
  }

  auto op = engine::Engine::Get().scenes().LoadSceneAsync(nextScene_);
  if (op) {
    op->allowSceneActivation = false;
    sceneLoadOperation = op;
    // Activation is held back, so 0.9 counts as loaded without waiting for isDone.
    engine::Until loaded([op] { return op->progress() >= 0.9f || op->isDone(); });
    co_await loaded;
  } else {
    engine::Log().error("home: the next scene '{}' cannot be loaded", nextScene_);
  }

  // Each step ends early once the ad has loaded or failed to, so the wait ends on that frame.
  while (!waitDone && waitedSteps_ < GameConfig::appOpenWaitTime) {
    // Counted when a step begins: with a limit of 3, an ad that fails 1.4 seconds in ends the loop
    // during the second step, with waitedSteps_ at 2.
    ++waitedSteps_;
    const double stepEnd = engine::Engine::Get().time().time + 1.0;
    engine::Until step([this, stepEnd] { return waitDone || engine::Engine::Get().time().time >= stepEnd; });
    co_await step;
  }

  // From here taps and Enter are accepted, and an ad that loads later is no longer shown.
  isPreloadDone = true;
  if (SceneLoading* overlay = SceneLoading::Existing()) overlay->EndLoading();
  if (GameIntroView* intro = GameIntroView::ins.get())
    if (intro->HasIntro()) intro->PlayGameIntro();
  if (!ProgressPrefs::IsAppVersionLogged()) SendDesignEvent("Application:Version:" + GameConfig::gameVersion);
}

void HomeController::EnterGame() {
  if (!isPreloadDone || entered_) return;
  entered_ = true;
  // A held load goes through the interstitial gate. With no load, or one already done, there is
  // nothing to let in and a normal scene change starts instead.
  if (sceneLoadOperation && !sceneLoadOperation->isDone()) {
    AllowActiveScene();
    PlaySfx("clickText");
    return;
  }
  LoadScene(std::string(scenes::SCENE_MODE_SELECT));
}

void HomeController::OnAppOpenAdFailed() { waitDone = true; }

void HomeController::OnAppOpenAdLoaded() {
  // The routine sees this only when it next resumes, so isPreloadDone is still false below and the
  // ad that ends the wait can be shown.
  waitDone = true;
  if (engine::Engine::Get().scenes().activeSceneName() == scenes::SCENE_HOME && !isPreloadDone)
    if (AppOpenAdsManager* ads = AppOpenAdsManager::Instance()) ads->AppOpen_ShowAdIfAvailable(false);
}

}  // namespace game
