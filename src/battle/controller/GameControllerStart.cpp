// Start sequence: startGame, the count-in, the lead-in start of the music, pause and resume.
#include <cmath>

#include "battle/controller/GameController.h"
#include "battle/controller/GameHud.h"
#include "battle/music/MusicController.h"
#include "engine/core/Log.h"
#include "frame/audio/AudioManager2.h"
#include "frame/core/SceneSingleton.h"
#include "frame/views/AdsManager.h"

namespace game {

void GameController::startGame(int mode) {
  MusicController* music = musicController.get();
  const bool audioReady = music && music->CanStartGame();
  engine::Debug().debug("Game: start {} asked (sequence done {}, audio ready {})", mode, isAnimationDone, audioReady);
  if (!isAnimationDone) return;
  if (mode != 2 && !audioReady) return;
  isGameStarted = true;
  bool isResume = false;
  if (mode == 1 || mode == 2) {
    if (music) music->SetCanGenerateNextNote(true);
    PresizePools();
  } else {
    isResume = isRevival;
  }
  StopRoutine(startRoutine_);
  startRoutine_ = StartRoutine(StartGameRoutine(isResume));
}

float GameController::CountdownSeconds(bool isResume) const {
  return isResume ? 3.0f : std::fabs(3.0f - timeMoving);
}

engine::Routine GameController::StartGameRoutine(bool isResume) {
  co_await engine::EndOfFrame{};
  StopRoutine(countdown_);
  const float seconds = CountdownSeconds(isResume);
  countdown_ = StartRoutine(CountdownRoutine(seconds, isResume));
  if (auto* hud = Hud()) hud->StartGameCount();
  if (!isStartZoomDone) StartRoutine(StartZoomRoutine());
}

engine::Routine GameController::CountdownRoutine(float seconds, bool isResume) {
  engine::Seconds wait{seconds};
  co_await wait;
  if (gameState == GameState::PAUSE) co_return;
  if (auto* hud = Hud()) hud->EndAnimation();
  gameState = GameState::PLAYING;
  engine::Debug().debug("Game: playing after a {:.2f} s count-in (resume {})", seconds, isResume);
  if (isResume && musicStarted) {
    // Played from the next step on (this frame's step has run already without moving).
    resumeMusicOnStep = true;
    GenerateLuckyStarItem();
    co_return;
  }
  resumeMusicOnStep = false;
  if (!isResume || timeBoxMoving <= 0) {
    // A fresh start: the container moves from the next frame on, the music starts where it
    // stands now (the song's start time after a jump) once the lead-in is over.
    currentTimeMusic = timeWaitBeforStart;
    musicStarted = false;
    pendingMusicStart = MusicTime();
    leadInMoved = 0;
  }
  // A resume inside the lead-in simply lets the per-frame step finish it.
}

void GameController::StartMusicAfterLeadIn(double overshoot) {
  musicStarted = true;
  MusicController* music = musicController.get();
  if (!music) return;
  // Starting on a frame boundary, the music is set where it would be had it started at the
  // exact end of the lead-in, so notes and music stay together.
  if (overshoot > 0) music->SetTimePlayMusic(pendingMusicStart + overshoot);
  music->PlayMusic();
  GenerateLuckyStarItem();
}

void GameController::OnIntroFinished() {
  if (auto* audio = SceneSingleton<AudioManager2>::Instance()) audio->StopBGM();
  isAnimationDone = true;
  if (!isGameStarted) startGame(1);
}

bool GameController::CanPause() const {
  return gameState == GameState::PLAYING || gameState == GameState::PAUSE_TUTORIAL;
}

void GameController::PauseGame() {
  if (gameState != GameState::PAUSE_TUTORIAL) gameState = GameState::PAUSE;
  if (MusicController* music = musicController.get()) music->PauseMusic();
}

void GameController::ResumeGame() {
  if (gameState == GameState::PAUSE_TUTORIAL) return;
  // A second resume while one count-in runs (the app came back, then the pause panel's Play)
  // would start a second count-in and the music twice: the running one is kept.
  if (gameState == GameState::PREPARING && (startRoutine_.running() || countdown_.running())) return;
  gameState = GameState::PREPARING;
  if (isGameStarted) {
    StopRoutine(startRoutine_);
    startRoutine_ = StartRoutine(StartGameRoutine(timeBoxMoving > 0));
  } else {
    startGame(1);
  }
  AdsManager::hideBannerView();
}

}  // namespace game
