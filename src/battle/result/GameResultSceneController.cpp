/*
 * Runs the result scene from its opening to the scene that follows. Start shows the result and
 * reports the play as cleared or failed; the buttons then lead home, to the next song or to a
 * replay, each passing through AdsManager before the scene changes. A replay starts loading the
 * game scene at once but holds its activation. ReplayRoutine, ReloadLevelRoutine and
 * NextLevelCorFinish pass that load along until AllowActiveScene releases it, perhaps after a
 * boost offer. sceneLoadOperation and holdsReplayLoad_ are the state they share, and
 * DiscardReplayLoad drops a load that was never released.
 */
#include "battle/result/GameResultSceneController.h"

#include <memory>
#include <vector>

#include "battle/lose/GameOverController.h"
#include "battle/result/ResultRules.h"
#include "battle/result/ZorbGameResult.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "frame/audio/AudioManager2.h"
#include "frame/core/DataTransaction.h"
#include "frame/core/SceneSingleton.h"
#include "frame/loading/SceneLoading.h"
#include "frame/progress/ProgressPrefs.h"
#include "frame/views/Activities.h"
#include "frame/views/AdsManager.h"
#include "frame/views/Boosts.h"
#include "frame/views/GameActivityCenter.h"
#include "frame/views/LevelController.h"

namespace game {

void GameResultSceneController::Awake() {
  SceneController::Awake();
  ins = this;
}

void GameResultSceneController::Start() {
  SceneController::Start();
  if (SceneLoading* overlay = SceneLoading::Instance()) overlay->EndLoading();
  ShowResultAndPushActivity();
}

void GameResultSceneController::OnDestroy() {
  DiscardReplayLoad();
  // Another controller may have taken over the static handle by now; only its current owner clears
  // it.
  if (ins.get() == this) ins = nullptr;
  SceneController::OnDestroy();
}

void GameResultSceneController::ShowResultAndPushActivity() {
  // The screen is shown before the checks, so a scene opened without a play still displays its
  // panel.
  ShowResultScreen();
  const DataTransaction* hand = DataTransaction::Instance();
  if (!hand || !hand->matchRecorder) {
    engine::Log().warn("GameResult: opened without a play handed over; nothing to push");
    return;
  }
  GameActivityCenter* bus = GameActivityCenter::Instance();
  if (!bus) return;
  if (hand->IsWin())
    bus->PushActivity(std::make_shared<SongClearedActivity>(hand->matchRecorder));
  else
    bus->PushActivity(std::make_shared<SongFailedActivity>(hand->matchRecorder));
}

// True only while the result panel is active and has not finished showing its text; a hidden or
// missing panel counts as not writing.
bool GameResultSceneController::IsResultBeingWritten() const {
  const engine::GameObject* screen = gGameResult.get();
  if (!screen || !screen->activeInHierarchy()) return false;
  const ZorbGameResult* panel = screen->GetComponentInChildren<ZorbGameResult>();
  return panel && !panel->isResultShown;
}

void GameResultSceneController::ShowResultScreen() {
  if (engine::GameObject* panel = gGameResult.get()) panel->SetActive(true);
}

void GameResultSceneController::ShowWeekClearScreen() {
  if (engine::GameObject* panel = gWeekClear.get()) panel->SetActive(true);
  if (engine::GameObject* panel = gGameResult.get()) panel->SetActive(false);
}

void GameResultSceneController::ShowGameOverScreen(engine::Animator* animator) {
  engine::GameObject* panel = gGameOver.get();
  if (!panel) {
    engine::Log().warn("GameResult: no game-over panel to show");
    return;
  }
  if (animator) {
    // The animator is stored on the game-over controller so that ConfirmGameOverPanel can trigger
    // it later. The search includes inactive objects because the panel is still closed here.
    if (auto* over = panel->GetComponentInChildren<GameOverController>(true)) over->animator = animator;
    animator->gameObject().SetActive(true);
  }
  panel->SetActive(true);
}

void GameResultSceneController::ConfirmGameOverPanel() {
  engine::GameObject* panel = gGameOver.get();
  if (!panel) return;
  const auto* over = panel->GetComponentInChildren<GameOverController>(true);
  engine::Animator* a = over ? over->animator.get() : nullptr;
  // With no animator handed over, the first one found under the panel takes the trigger.
  if (!a) a = panel->GetComponentInChildren<engine::Animator>(true);
  if (a) a->SetTrigger("Confirm");
}

void GameResultSceneController::OnBtnHomeClick() { StartRoutine(HomeCor()); }

void GameResultSceneController::OnBtnNextClick() {
  const LevelController* level = LevelController::ins.get();
  // The week-clear panel comes between only if it exists; its own button then clears the week and
  // calls NextLevel.
  if (level && level->IsClearWeek() && gWeekClear.get()) {
    ShowWeekClearScreen();
    return;
  }
  NextLevel();
}

void GameResultSceneController::OnBtnClearWeekClick() {
  if (LevelController* level = LevelController::ins.get()) level->ClearWeek();
  NextLevel();
}

engine::Routine GameResultSceneController::HomeCor() {
  if (auto* audio = SceneSingleton<AudioManager2>::Instance()) audio->StopBGM();
  PlaySfx("gameOverEnd");
  ConfirmGameOverPanel();
  engine::Seconds wait{1.0};
  co_await wait;
  // The level state is fetched after the wait, so no pointer to it is kept across the suspension.
  LevelController* level = LevelController::ins.get();
  const GameMode mode = level ? level->gameMode : GameMode::FreePlay;
  const result::HomeTarget target = result::HomeTargetFor(mode, level ? level->eventId : std::string{});
  // Cleared only after HomeTargetFor has read it.
  if (level && target.clearEventId) level->eventId.clear();
  homeTarget = target.scene;
  const std::string scene = target.scene;
  // The lambda captures just the scene name, so it does not depend on this controller still
  // existing.
  auto load = [scene] { engine::Engine::Get().scenes().LoadScene(scene); };
  // When an ad is shown the first callback does nothing and the load is left to the second.
  AdsManager::ShowAdsAndLoading(level && level->IsStoryMode(), [load](bool shown) { if (!shown) load(); }, load);
}

void GameResultSceneController::NextLevel() {
  PlaySfx("confirmMenu");
  LevelController* level = LevelController::ins.get();
  SongPtr next;
  const GameMode start = level ? level->gameMode : GameMode::FreePlay;
  if (level && start != GameMode::CharacterTest && start != GameMode::CharacterTestV2) next = level->NextSong();
  // Also the way out when there is no level state or a character test is running, so level is not
  // null below.
  if (!next) {
    StartRoutine(HomeCor());
    return;
  }
  GameMode mode = start;
  // The mode is settled before the unlock is stored. For example, from FreePlayNoteUp to a song
  // whose note-up is locked, the song is unlocked and started under FreePlay.
  if (mode == GameMode::FreePlayNoteUp && !next->IsNoteUpUnlocked()) mode = GameMode::FreePlay;
  if (level->CanUnlockSong()) ProgressPrefs::SetSongUnlocked(mode, next->id, 1);
  StartSong(next, mode);
}

void GameResultSceneController::ReplayLevel() {
  LevelController* level = LevelController::ins.get();
  SongPtr song = level ? level->ReplaySong() : nullptr;
  if (!song) {
    engine::Log().warn("GameResult: the level state cannot replay; going home");
    // The load begun by ReplayRoutine is dropped first, so it is not left held while the player
    // goes home.
    DiscardReplayLoad();
    StartRoutine(HomeCor());
    return;
  }
  StartRoutine(ReloadLevelRoutine());
}

void GameResultSceneController::StartLoadNextLevel() {
  // A replay calls this twice, from ReplayRoutine and from ReloadLevelRoutine. The second call
  // finds the held load unfinished and keeps it instead of starting another.
  if (sceneLoadOperation && !sceneLoadOperation->isDone()) return;
  const LevelController* level = LevelController::ins.get();
  if (!level) {
    engine::Log().error("GameResult: no level state to name the game scene; nothing loads");
    return;
  }
  auto op = engine::Engine::Get().scenes().LoadSceneAsync(level->GetSceneGameName());  // null is logged
  if (!op) return;
  op->allowSceneActivation = false;
  sceneLoadOperation = std::move(op);
  // Marks the load as this scene's own; AllowActiveScene and DiscardReplayLoad act on it only
  // while this is set.
  holdsReplayLoad_ = true;
}

engine::Routine GameResultSceneController::ReloadLevelRoutine() {
  StartLoadNextLevel();
  if (!holdsReplayLoad_ || !sceneLoadOperation) {
    engine::Log().error("GameResult: the game scene could not start loading; the result stays");
    if (SceneLoading* overlay = SceneLoading::Existing()) overlay->EndLoading();
    // Lets the replay button be pressed again after a failed start.
    isReplayPress = false;
    co_return;
  }
  if (SceneLoading* overlay = SceneLoading::Instance()) overlay->StartLoading();
  // Added to the 1.0 s in ReplayRoutine, the ad request comes at least 1.6 s after the press.
  engine::Seconds wait{0.6};
  co_await wait;
  if (auto* audio = SceneSingleton<AudioManager2>::Instance()) audio->StopBGM();
  const LevelController* level = LevelController::ins.get();
  // The ad may answer after this scene is gone, so its callbacks go through a handle.
  engine::Handle<GameResultSceneController> self = this;
  AdsManager::ShowAdsAndLoading(
      level && level->IsStoryMode(),
      [self](bool shown) {
        if (GameResultSceneController* c = self.get(); c && !shown) c->NextLevelCorFinish();
      },
      [self] { if (GameResultSceneController* c = self.get()) c->NextLevelCorFinish(); });
}

void GameResultSceneController::NextLevelCorFinish() {
  const DataTransaction* hand = DataTransaction::Instance();
  const bool lost = hand && hand->matchRecorder && !hand->IsWin();
  // An offer needs both a lost play and a pressed replay. With Health in use and both items
  // available, the list is GhostTap, LuckyStar and the draw is Range(0, 2).
  if (lost && isReplayPress) {
    const LevelController* level = LevelController::ins.get();
    result::BoostOfferInput in;
    in.healthInUse = ActiveBoosts::Health;
    in.ghostTapInUse = ActiveBoosts::GhostTap;
    in.luckyStarInUse = ActiveBoosts::LuckyStar;
    in.hasGhostTapItem = level && level->HasGhostTappingItem();
    in.hasLuckyStarItem = level && level->HasLuckyStarBoostItem();
    const std::vector<BoostType> boosts = result::EligibleBoosts(in);
    if (!boosts.empty()) {
      const BoostType pick = boosts[static_cast<std::size_t>(engine::Rng().Range(0, static_cast<int>(boosts.size())))];
      if (ShowBoostItemAutoUse(pick)) {
        // The overlay started by ReloadLevelRoutine is ended while the offer waits for an answer.
        if (SceneLoading* overlay = SceneLoading::Existing()) overlay->EndLoading();
        return;  // the offer's buttons let the load activate
      }
      engine::Log().warn("GameResult: no offer popup for boost {}; the replay goes on", static_cast<int>(pick));
    }
  }
  AllowActiveScene();
}

bool GameResultSceneController::ShowBoostItemAutoUse(BoostType type) {
  engine::GameObject* popup = nullptr;
  switch (type) {
    case BoostType::LuckyStar: popup = itemLuckyStarBoostUseAutoPopup.get(); break;
    case BoostType::GhostTap: popup = itemGhostTappingBoostUseAutoPopup.get(); break;
    case BoostType::Health: popup = itemBoostUseAutoPopup.get(); break;
    default: return false;
  }
  // False tells the caller to go on without an offer, as otherwise no button would release the
  // load.
  if (!popup) return false;
  popup->SetActive(true);
  offeredBoost = type;
  return true;
}

void GameResultSceneController::AllowActiveScene() {
  if (!holdsReplayLoad_ || !sceneLoadOperation) {
    SceneController::AllowActiveScene();
    return;
  }
  // A repeated call changes nothing once the load is released.
  if (sceneLoadOperation->allowSceneActivation) return;
  engine::Log().info("GameResult: the held '{}' load may activate", sceneLoadOperation->sceneName());
  sceneLoadOperation->allowSceneActivation = true;
}

void GameResultSceneController::DiscardReplayLoad() {
  if (!holdsReplayLoad_) return;
  // A load already released is left to finish: it may be the very one replacing this scene when
  // OnDestroy calls here.
  if (sceneLoadOperation && !sceneLoadOperation->isDone() && !sceneLoadOperation->allowSceneActivation)
    engine::Engine::Get().scenes().DiscardLoad(sceneLoadOperation);
  sceneLoadOperation = nullptr;
  holdsReplayLoad_ = false;
}

void GameResultSceneController::OnBtnReplayClick() {
  if (isReplayPress) return;
  isReplayPress = true;
  StartRoutine(ReplayRoutine());
}

engine::Routine GameResultSceneController::ReplayRoutine() {
  if (auto* audio = SceneSingleton<AudioManager2>::Instance()) audio->StopBGM();
  PlaySfx("gameOverEnd");
  ConfirmGameOverPanel();
  // Loading starts before the waits so that it can progress during them.
  StartLoadNextLevel();
  engine::Seconds wait{1.0};
  co_await wait;
  // The battle's controller is gone in this scene: the replay is this scene's own.
  ReplayLevel();
}

void GameResultSceneController::StartSong(SongPtr song, GameMode mode) {
  const LevelController* level = LevelController::ins.get();
  const DifficultMode difficulty = level ? level->gameDifficultMode : DifficultMode::normal;
  const bool story = level && level->IsStoryMode();
  const bool tryWeek = level && level->isTryWeek;
  engine::Handle<GameResultSceneController> self = this;
  // The song's settings are copied before the ad, while the controller is looked up again
  // afterwards and may be gone.
  auto go = [self, song, mode, difficulty, story, tryWeek] {
    GameResultSceneController* c = self.get();
    if (!c) return;
    if (story)
      c->StartRoutine(c->PrepareSongScene(song, mode, difficulty, tryWeek));
    else
      c->StartRoutine(c->StartSongScene(song, mode, difficulty, false, true));
  };
  AdsManager::ShowAdsAndLoading(story, [go](bool shown) { if (!shown) go(); }, go);
}

}  // namespace game
