/*
 * Carries a battle controller through its scene life and clears its counters for a new play. Awake
 * publishes the controller through THIS and the global game state before Start passes the level
 * state's current song to initGame. OnDestroy withdraws what this controller still holds. The
 * music, HUD and level state are looked up through handles at each use, and a null result is
 * skipped or replaced by a default.
 */
#include "battle/controller/GameController.h"

#include "songdata/maps/StageCrop.h"

#include "battle/controller/GameHud.h"
#include "battle/health/HealthBar.h"
#include "battle/music/MusicController.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"
#include "frame/audio/AudioManager2.h"
#include "frame/core/SceneSingleton.h"
#include "frame/progress/ProgressPrefs.h"
#include "frame/state/GameStatic.h"
#include "frame/views/AnalyticsTrackers.h"
#include "frame/views/LevelController.h"

namespace game {

void GameController::Awake() {
  SceneController::Awake();
  THIS = this;
  registeredHealthBattle = this;
  SetUpdateOrder(kUpdateOrder);
  engine::GameTime().targetFrameRate = 60;
  if (GameStatic* state = GameStatic::ins.get()) state->gameController = this;
  ListenForAppPause();
}

void GameController::Start() {
  SceneController::Start();
  LevelController* level = LevelController::ins.get();
  SongPtr song = level ? level->GetCurrentSong() : nullptr;
  if (song) initGame(song, "", false);
  else engine::Log().error("Game: the level state has no current song; the battle cannot start");
  // The steps from here on run even when no song was found and initGame was skipped.
  UpdateScoreInfo();
  if (auto* audio = SceneSingleton<AudioManager2>::Instance()) audio->StopBGM();
  TrackSongStart();
}

void GameController::OnDestroy() {
  engine::tween::Kill(*this);
  if (MusicController* music = musicController.get()) music->Dispose();
  DiscardNextLevelLoad();
  // A newer controller may have put itself in THIS during its own Awake; clearing without this
  // test would drop that one.
  if (THIS.get() == this) THIS = nullptr;
  BattleStageView::Set(std::nullopt);  // maps built from now on are not this battle's
  SceneController::OnDestroy();
}

HealthBar* GameController::GetHealthBar() const { return healthBar.get(); }

double GameController::MusicTime() const {
  const MusicController* music = musicController.get();
  return music ? music->GetCurrentTimePlay() : 0.0;
}

// gameUI is held as a plain Component, so the cast gives null both for an empty handle and for a
// component of another type.
GameHud* GameController::Hud() const { return dynamic_cast<GameHud*>(gameUI.get()); }

void GameController::UpdateScoreInfo() {
  if (GameHud* hud = Hud()) hud->UpdateScoreInfo();
}

void GameController::ResetPlay() {
  resetSpeed();
  ResetGameData(true);
  score = 0;
  numPlayerBoxPassed = 0;
  ProgressPrefs::IncrementSongPlayCount();
  // A new play of the song has all its revives again.
  if (LevelController* level = LevelController::ins.get()) level->numRevival = 0;
  isRevival = false;
  hitCount = 0;
  isFocusLocked = false;
  perfectCount = goodCount = coolCount = badCount = missCount = 0;
  safePositionY = 1000;
  // These three go back together: the music starts once leadInMoved reaches timeMoving. With
  // timeMoving 1, a leftover 0.4 would start it after only 0.6 seconds of movement.
  musicStarted = false;
  pendingMusicStart = 0;
  leadInMoved = 0;
  ResetLoseState();
}

void GameController::TrackSongStart() {
  const LevelController* level = LevelController::ins.get();
  AnalyticsTrackers::Instance().gameplayTracker->Start(
      "song_index_" + std::to_string(level ? level->currentSongId : 0));
}

}  // namespace game
