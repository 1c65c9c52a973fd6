/*
 * Carries out scene changes for the active screen and remembers each scene's open sub-screen in
 * the preferences. LoadSceneRoutine and SongEntry both fire the triggers, wait, show the overlay
 * and request a load that is held back; SongEntry also readies the level state and fetches missing
 * song data first. AllowActiveScene then releases the held load, asking for an ad first once
 * enough plays are counted. isChangingScene blocks a second change from the moment one begins, and
 * GiveBack clears it when a change fails or is discarded.
 */
#include "frame/scenes/SceneController.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "frame/audio/AudioManager2.h"
#include "frame/config/GameConfig.h"
#include "frame/progress/ProgressPrefs.h"
#include "frame/ui/popups/ToastManager.h"
#include "frame/loading/SceneLoading.h"
#include "frame/views/AdsManager.h"
#include "frame/views/AssetDelivery.h"
#include "frame/views/LevelController.h"
#include "platform/prefs/Prefs.h"

namespace game {
namespace {

engine::SceneManager& Scenes() { return engine::Engine::Get().scenes(); }

/// Waits `seconds`; no wait at all for 0 (the next step happens in the same frame).
engine::Routine Delay(float seconds) {
  if (seconds > 0) co_await engine::Seconds(seconds);
}

void ShowOverlay() {
  if (SceneLoading* overlay = SceneLoading::Instance()) overlay->StartLoading();
}

void HideOverlay() {
  if (SceneLoading* overlay = SceneLoading::Instance()) overlay->EndLoading();
}

}  // namespace

void SceneController::Awake() {
  ins = engine::Handle<SceneController>(this);
  LevelController* level = LevelController::ins.get();
  if (level && level->CanUpdateNeedSongInScene(Scenes().activeSceneName())) {
    level->UpdateListSong();
    level->needUpdateListSong = false;
  }
}

// The empty name restores the sub-screen last stored for this scene.
void SceneController::Start() { OpenSubScreen(""); }

void SceneController::OnDestroy() {
  // Another controller may have taken over ins in its Awake before this one is destroyed; clearing
  // it unconditionally would lose the new one.
  if (ins.get() == this) ins = nullptr;
}

// The key contains the active scene's name, so each scene remembers its own sub-screen.
std::string SceneController::SubScreenKey() { return Scenes().activeSceneName() + kSubSceneSuffix; }

void SceneController::OpenSubScreen(const std::string& subScreen) {
  if (subScreen.empty()) {
    currentSubScreen = platform::Prefs().GetString(SubScreenKey(), "");
  } else {
    platform::Prefs().SetString(SubScreenKey(), subScreen);
    currentSubScreen = subScreen;
  }
}

// Clears just the stored value, so the next restore finds none; currentSubScreen keeps its value.
void SceneController::OnCloseSubScreen() { platform::Prefs().SetString(SubScreenKey(), ""); }

void SceneController::ReloadScene() { Scenes().ReloadScene(); }

void SceneController::LoadScene(const std::string& scene) { StartRoutine(LoadSceneRoutine(scene)); }

void SceneController::EnterGame(SongPtr song, GameMode mod, DifficultMode mode, bool isTryWeek,
                                bool isChangeSceneAfterLoaded, std::function<void()> onLoadedSceneCb) {
  StartRoutine(StartSongScene(std::move(song), mod, mode, isTryWeek, isChangeSceneAfterLoaded, std::move(onLoadedSceneCb)));
}

// Only hands back the routine: the caller must run or await it, as EnterGame does with
// StartRoutine.
engine::Routine SceneController::StartSongScene(SongPtr song, GameMode mod, DifficultMode mode, bool isTryWeek,
                                                bool isChangeSceneAfterLoaded, std::function<void()> onLoadedSceneCb) {
  return SongEntry(std::move(song), mod, mode, isTryWeek, isChangeSceneAfterLoaded, std::move(onLoadedSceneCb), false);
}

// Differs from StartSongScene in the last flag, which makes SongEntry call PrepareStartGame
// instead of StartGame. There is no callback, and activation is always requested.
engine::Routine SceneController::PrepareSongScene(SongPtr song, GameMode mod, DifficultMode mode, bool isTryWeek) {
  return SongEntry(std::move(song), mod, mode, isTryWeek, true, nullptr, true);
}

// The name is taken by value because the routine can outlive the caller's string across its waits.
engine::Routine SceneController::LoadSceneRoutine(std::string scene) {
  if (isChangingScene) co_return;
  isChangingScene = true;
  // The load is requested before the sound, the triggers and the waits. A scene that cannot be
  // loaded is thus given up without any of them, and loading can proceed during the delays.
  if (!LoadSceneHeld(scene)) {
    GiveBack();
    co_return;
  }
  PlaySfx("confirmMenu");
  FireTriggers();
  co_await Delay(delayTimeBeforeLoading);
  ShowOverlay();
  co_await Delay(delayLoadingTime);
  AllowActiveScene();
}

engine::Routine SceneController::SongEntry(SongPtr song, GameMode mod, DifficultMode mode, bool isTryWeek,
                                           bool isChangeSceneAfterLoaded, std::function<void()> onLoadedSceneCb,
                                           bool preparing) {
  if (isChangingScene) co_return;
  isChangingScene = true;
  FireTriggers();
  co_await Delay(delayTimeBeforeLoading);
  ShowOverlay();
  co_await Delay(delayLoadingTime);

  // Looked up after the waits, since the level state could have gone away during them.
  LevelController* level = LevelController::ins.get();
  if (!song || !level) {
    engine::Log().error("song entry: {}", song ? "no level state" : "no song");
    GiveBack();
    co_return;
  }
  level->gameDifficultMode = mode;
  // Songs that ship with the build skip the pack check. For the others, a missing downloader
  // counts as a failed fetch.
  if (!song->isIncludeInBuild) {
    AssetDeliveryDownload* packs = AssetDeliveryDownload::Instance();
    if (packs) co_await packs->CheckAndDownloadMap(song);
    // Also in developer runs: entering a song whose pack is missing cannot work.
    if (!packs || !packs->IsLoaded(*song)) {
      // The reload replaces this screen (and its toast holder) at once: the toast waits for
      // the reloaded screen, so the player sees why the song did not start.
      ShowToastOnNextScreen(kLoadAssetFail);
      GiveBack();
      ReloadScene();
      co_return;
    }
    level = LevelController::ins.get();  // the fetch took frames
    if (!level) {
      GiveBack();
      co_return;
    }
  }
  // The load must be obtained before the game is started, so a failed request leaves no started
  // game behind.
  if (!LoadSceneHeld(level->GetSceneGameName())) {
    GiveBack();
    co_return;
  }
  PlaySfx("confirmMenu");
  if (preparing) {
    level->PrepareStartGame(mod, song->id, isTryWeek);
  } else {
    level->StartGame(mod, song->id, isTryWeek);
    if (onLoadedSceneCb) onLoadedSceneCb();
  }
  // When this is false the load stays held until AllowActiveScene is called or DiscardHeldLoad
  // drops it.
  if (isChangeSceneAfterLoaded) AllowActiveScene();
}

// Activation is switched off right after the request, so a load that finishes early cannot replace
// the screen. Both flags are reset because they describe the previous load.
bool SceneController::LoadSceneHeld(const std::string& scene) {
  auto op = Scenes().LoadSceneAsync(scene);
  if (!op) return false;  // logged by the scene manager
  op->allowSceneActivation = false;
  sceneLoadOperation = std::move(op);
  activationAllowed_ = false;
  askingForAd_ = false;
  return true;
}

void SceneController::AllowActiveScene() {
  if (!sceneLoadOperation || activationAllowed_ || askingForAd_) return;
  // If the limit were 3, counts 0 to 2 would activate at once and a count of 3 would ask for an
  // ad.
  if (ProgressPrefs::GetGamePlayCount() < GameConfig::playsBeforeSceneInterstitial) {
    ActivateLoadedScene();
    return;
  }
  // The ad callbacks can arrive after this controller is destroyed, so they hold a handle and do
  // nothing once it is empty.
  engine::Handle<SceneController> self(this);
  askingForAd_ = true;  // a second call while the ad is up asks for no second ad
  AdsManager::ShowAdsAndLoading(
      false, [self](bool shown) { if (SceneController* c = self.get()) c->OnInterstitialResult(shown); },
      [self] { if (SceneController* c = self.get()) c->ActivateLoadedScene(); });
}

// If no ad was shown the scene is released here; otherwise that is left to the second callback.
void SceneController::OnInterstitialResult(bool shown) {
  if (!shown) ActivateLoadedScene();
}

void SceneController::ActivateLoadedScene() {
  // Makes repeated calls harmless, so it does not matter if both ad callbacks end up here.
  if (!sceneLoadOperation || activationAllowed_) return;
  activationAllowed_ = true;
  sceneLoadOperation->allowSceneActivation = true;
}

// Only an unfinished load is handed back to the scene manager. With the pointer cleared,
// AllowActiveScene and late ad callbacks do nothing until another load is held.
void SceneController::DiscardHeldLoad() {
  if (sceneLoadOperation && !sceneLoadOperation->isDone()) Scenes().DiscardLoad(sceneLoadOperation);
  sceneLoadOperation = nullptr;
  GiveBack();
}

// Needed on every path that abandons a change: without it the overlay would stay up and later
// changes would return at once.
void SceneController::GiveBack() {
  HideOverlay();
  isChangingScene = false;
}

void SceneController::FireTriggers() {
  // Triggers are held by handle, so those already destroyed are skipped.
  for (const auto& trigger : listTrigger)
    if (DoTrigger* t = trigger.get()) t->Trigger();
}

void SceneController::PlaySfx(const std::string& name) {
  if (AudioManager2* audio = AudioManager2::Instance()) audio->PlaySFX(name, "", -1);
}

void SceneController::ShowToast(const std::string& text) {
  if (ToastManager* toasts = ToastManager::Instance()) toasts->showToast(text);
}

void SceneController::EndSceneLoading() {
  if (SceneLoading* overlay = SceneLoading::Existing()) overlay->EndLoading();
}

void SceneController::ShowToastOnNextScreen(const std::string& text) {
  engine::Log().info("toast after the reload: {}", text);
  if (ToastManager* toasts = ToastManager::Instance()) toasts->ShowToastOnNextScreen(text);
}

}  // namespace game
