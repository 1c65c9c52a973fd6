// The end of a song and the play record.
#include <chrono>

#include "battle/music/MusicController.h"
#include "battle/controller/GameController.h"
#include "engine/core/Log.h"
#include "platform/text/Uuid.h"
#include "frame/views/LevelController.h"
#include "songdata/maps/MapData.h"

namespace game {

// Ending a song changes the state, pauses the music and hands the score to the level before any
// end animation starts. The play record is handled separately: CreatePlaySession makes a session
// with a new id, and FillPlaySession later copies the controller's counters into playSession_,
// which must already be set by then.
void GameController::EndSong() {
  engine::Log().info("Song end. Start bonus time");
  gameState = GameState::PRE_GAME_OVER;
  if (MusicController* music = musicController.get()) music->PauseMusic();
  if (LevelController* level = LevelController::ins.get()) {
    level->EndSong();
    level->AddScore(score);
  }
  FocusCharacter(nullptr);
  AppendTutorialWinDialog();
  const MapData* map = mapData.get();
  // With no map or no animations there is no routine to wait for, so the closing step is called
  // directly.
  if (!map || map->listEndAnimation.empty()) EndAnimationEnd();
  else StartAnimationSequence(map->listEndAnimation, PlayEndAnimationRoutine());
}

std::shared_ptr<PlaySession> GameController::CreatePlaySession(const std::string& songId, int week,
                                                              const std::string& weekId, DifficultMode difficulty) {
  auto session = std::make_shared<PlaySession>(songId, week, weekId, difficulty);
  session->playId = platform::NewUuid();
  return session;
}

void GameController::FillPlaySession() {
  // Without a level, the mode and week fields keep the values they had.
  if (const LevelController* level = LevelController::ins.get()) {
    playSession_->SetGameMode(level->gameMode);
    playSession_->clearWeek = level->IsClearWeek();
    playSession_->tryWeek = level->isTryWeek;
  }
  playSession_->missCount = missCount;
  playSession_->accuracy = GetAccuracy();
  playSession_->score = score;
  playSession_->coolCount = coolCount;
  playSession_->goodCount = goodCount;
  playSession_->perfectCount = perfectCount;
  playSession_->rating = GetTopPercent();
  // The date is the moment of filling, not the song's start.
  playSession_->date = std::chrono::system_clock::now();
}

}  // namespace game
