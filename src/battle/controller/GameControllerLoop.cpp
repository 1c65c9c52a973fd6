// The per-frame step of the battle.
#include "battle/controller/GameController.h"
#include "battle/music/MusicController.h"
#include "engine/core/Engine.h"

namespace game {

// Reads input and moves the battle on by one frame. StepPlaying advances the clocks, starts the
// music after the lead-in, and then feeds and moves the notes. The state is tested again after it
// because the step can end the song. Touches also work while the tutorial is paused.
void GameController::Update() {
  // Developer keys come with the pause and navigation flow (only with --dev and Ctrl held).
  HandleEffectDevKeys();
  HandleNavigationDevKeys();
  const float dt = engine::GameTime().deltaTime;
  if (gameState == GameState::PLAYING) StepPlaying(dt);
  if (gameState == GameState::PLAYING || gameState == GameState::PAUSE_TUTORIAL) {
    if (canTouchedNote) HandleTouch();
    CheckAndUpdateTapAreaButtonGroup();
    UpdateFollowObject(dt);
  }
}

void GameController::StepPlaying(float dt) {
  currentTimeMusic += dt;
  focusTimer += dt;
  if (currentTimeMusic <= timeWaitBeforStart) return;
  if (resumeMusicOnStep) {
    resumeMusicOnStep = false;
    if (MusicController* music = musicController.get()) music->PlayMusic();
  }
  timeBoxMoving += dt;
  if (!musicStarted) {
    leadInMoved += dt;
    timeGenerateNote = pendingMusicStart + leadInMoved;
    // The overshoot is passed on: 2.1 s moved with a timeMoving of 2 s hands over 0.1 s.
    if (leadInMoved >= timeMoving) StartMusicAfterLeadIn(leadInMoved - timeMoving);
  } else {
    musicTimeAtStep = MusicTime();
    // Notes are fed timeMoving seconds ahead of the music, the same lead that the lead-in gives
    // the first ones.
    timeGenerateNote = musicTimeAtStep + timeMoving;
  }
  GenerateNote();
  MoveBoxes();
  MusicController* music = musicController.get();
  if (musicStarted && music && music->CheckEndSong()) EndSong();
  UpdateFocusSwitch();
}

}  // namespace game
