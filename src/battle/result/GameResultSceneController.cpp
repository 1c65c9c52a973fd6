#include "battle/result/GameResultSceneController.h"

#include <memory>

#include "battle/result/ResultRules.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "frame/audio/AudioManager2.h"
#include "frame/core/DataTransaction.h"
#include "frame/core/SceneSingleton.h"
#include "frame/loading/SceneLoading.h"
#include "frame/progress/ProgressPrefs.h"
#include "frame/views/Activities.h"
#include "frame/views/AdsManager.h"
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
  if (ins.get() == this) ins = nullptr;
  SceneController::OnDestroy();
}

void GameResultSceneController::ShowResultAndPushActivity() {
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

void GameResultSceneController::ShowResultScreen() {
  if (engine::GameObject* panel = gGameResult.get()) panel->SetActive(true);
}

void GameResultSceneController::ShowWeekClearScreen() {
  if (engine::GameObject* panel = gWeekClear.get()) panel->SetActive(true);
  if (engine::GameObject* panel = gGameResult.get()) panel->SetActive(false);
}

void GameResultSceneController::OnBtnHomeClick() { StartRoutine(HomeCor()); }

void GameResultSceneController::OnBtnNextClick() {
  const LevelController* level = LevelController::ins.get();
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
  engine::Seconds wait{1.0};
  co_await wait;
  LevelController* level = LevelController::ins.get();
  const GameMode mode = level ? level->gameMode : GameMode::FreePlay;
  const result::HomeTarget target = result::HomeTargetFor(mode, level ? level->eventId : std::string{});
  if (level && target.clearEventId) level->eventId.clear();
  homeTarget = target.scene;
  const std::string scene = target.scene;
  auto load = [scene] { engine::Engine::Get().scenes().LoadScene(scene); };
  AdsManager::ShowAdsAndLoading(level && level->IsStoryMode(), [load](bool shown) { if (!shown) load(); }, load);
}

void GameResultSceneController::NextLevel() {
  PlaySfx("confirmMenu");
  LevelController* level = LevelController::ins.get();
  SongPtr next;
  const GameMode start = level ? level->gameMode : GameMode::FreePlay;
  if (level && start != GameMode::CharacterTest && start != GameMode::CharacterTestV2) next = level->NextSong();
  if (!next) {
    StartRoutine(HomeCor());
    return;
  }
  GameMode mode = start;
  if (mode == GameMode::FreePlayNoteUp && !next->IsNoteUpUnlocked()) mode = GameMode::FreePlay;
  if (level->CanUnlockSong()) ProgressPrefs::SetSongUnlocked(mode, next->id, 1);
  StartSong(next, mode);
}

void GameResultSceneController::ReplayLevel() {
  LevelController* level = LevelController::ins.get();
  SongPtr song = level ? level->ReplaySong() : nullptr;
  if (!song) {
    StartRoutine(HomeCor());
    return;
  }
  if (auto* audio = SceneSingleton<AudioManager2>::Instance()) audio->StopBGM();
  StartSong(song, level->gameMode);
}

void GameResultSceneController::StartSong(SongPtr song, GameMode mode) {
  const LevelController* level = LevelController::ins.get();
  const DifficultMode difficulty = level ? level->gameDifficultMode : DifficultMode::normal;
  const bool story = level && level->IsStoryMode();
  const bool tryWeek = level && level->isTryWeek;
  engine::Handle<GameResultSceneController> self = this;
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
