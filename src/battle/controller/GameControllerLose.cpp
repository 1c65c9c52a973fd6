// Losing a song: the pre-game-over replay, the lose sequence, the game-over panel, revives and
// the lost result; slow motion on the engine's time scale.
#include <algorithm>
#include <cmath>
#include <string>

#include "battle/controller/GameController.h"
#include "battle/controller/GameHud.h"
#include "battle/health/HealthBar.h"
#include "battle/health/PlayerHealth2.h"
#include "battle/lose/PreGameOverController.h"
#include "battle/music/MusicController.h"
#include "battle/notes/BoxBase.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "frame/audio/AudioManager2.h"
#include "frame/config/GameConfig.h"
#include "frame/core/DelayedCall.h"
#include "frame/core/SceneSingleton.h"
#include "frame/progress/ProgressPrefs.h"
#include "frame/scenes/SceneNames.h"
#include "frame/settings/HapticFeedback.h"
#include "frame/views/AdsManager.h"
#include "frame/views/AnalyticsTrackers.h"
#include "frame/views/Boosts.h"
#include "frame/views/LevelController.h"
#include "songdata/maps/MapData.h"

namespace game {
namespace {

/// The first song of the story cannot be lost.
bool IsFirstStorySong() {
  // Without a level controller the answer is false, so the song can be lost.
  const LevelController* level = LevelController::ins.get();
  if (!level || level->currentSongId != 0) return false;
  return level->gameMode == GameMode::StoryMode || level->gameMode == GameMode::StoryModeNoteUp;
}

std::string SongIndexKey() {
  const LevelController* level = LevelController::ins.get();
  return "song_index_" + std::to_string(level ? level->currentSongId : 0);
}

}  // namespace

// Health out ------------------------------------------------------------------------------------

void GameController::PreGameOver() {
  // The state is set to GAME_OVER just below, so further calls while the song is being lost do
  // nothing.
  if (gameState == GameState::GAME_OVER || IsFirstStorySong()) return;
  engine::Log().info("Game: health ran out");
  gameState = GameState::GAME_OVER;
  if (MusicController* music = musicController.get()) music->PauseMusic();
  TrackSongFail();
  HapticFeedback::Play(platform::HapticKind::Failure);
  // A step still waiting from before must not fire into this loss.
  StopRoutine(loseStepRoutine);
  if (!PreGameOverController::Instance.get()) {
    ShowLoseAnimations();
    return;
  }
  // One frame later, so the note that cost the last health has finished its own step.
  engine::Handle<GameController> self = this;
  loseStepRoutine = StartRoutine(DelayedCall::Run(engine::GameTime().deltaTime, [self] {
    if (GameController* c = self.get()) c->ShowPreGameOverScreen();
  }));
}

// Passes the reason and the notes involved to the replay screen, and carries on with the lose
// animations when that screen reports back. If the screen went away during the wait, the
// animations start directly.
void GameController::ShowPreGameOverScreen() {
  PreGameOverController* screen = PreGameOverController::Instance.get();
  if (!screen) {
    ShowLoseAnimations();
    return;
  }
  screen->gameOverReason = preGameOverReason;
  screen->wrongTouchedLane = wrongTouchedLane;
  screen->missNoteTarget = missNoteTarget;
  screen->touchNoteTarget = touchNoteTarget;
  engine::Handle<GameController> self = this;
  screen->PreGameOver([self] {
    if (GameController* c = self.get()) c->ShowLoseAnimations();
  });
}

void GameController::SetMissNoteTarget(BoxBase& note) { missNoteTarget = NoteRef::To(&note); }

// Sets the reason together with the note, while SetMissNoteTarget leaves the reason as it is.
void GameController::SetHurtNoteTarget(BoxBase& note) {
  touchNoteTarget = NoteRef::To(&note);
  preGameOverReason = LossCause::HURT_NOTE;
}

void GameController::ResetLoseState() {
  unDyingUntil = 0;
  reviveRewind = 0;
  reviveInLeadIn = false;
  lostResultShown = false;
  missNoteTarget.reset();
  touchNoteTarget.reset();
  preGameOverReason = LossCause::NONE;
  StopRoutine(loseStepRoutine);
}

void GameController::TrackSongFail() { AnalyticsTrackers::Instance().gameplayTracker->Fail(SongIndexKey(), score); }

// Lose sequence and game-over panel ---------------------------------------------------------------

void GameController::ShowLoseAnimations() {
  if (HealthBar* bar = healthBar.get()) bar->UpdateBar();
  boxNumPool.ReleaseAll();
  MapData* map = mapData.get();
  // The tutorial adds its own dialog to the end of the lose animations. The flag is cleared here,
  // and goHomeAfterEnding makes LoseAnimationEnd load the home scene in place of the game-over
  // panel.
  if (ProgressPrefs::isTutorialSong) {
    engine::Templates& templates = engine::Engine::Get().templates();
    if (map && templates.Has(kTutorialLoseDialog)) {
      if (engine::GameObject* dialog = templates.Instantiate(kTutorialLoseDialog, &map->gameObject()))
        map->listLoseAnimation.push_back(dialog);
    } else {
      engine::Log().warn("Game: no '{}' for the tutorial's lose dialog", kTutorialLoseDialog);
    }
    ProgressPrefs::isTutorialSong = false;
    goHomeAfterEnding = true;
  }
  // With nothing to play, no sequence would call the end action, so it is called directly.
  if (!map || map->listLoseAnimation.empty()) {
    LoseAnimationEnd();
    return;
  }
  engine::Handle<GameController> self = this;
  // Set before the sequence starts, so that it is in place when the last animation ends.
  animationEndAction = [self] {
    if (GameController* c = self.get()) c->LoseAnimationEnd();
  };
  StartAnimationSequence(map->listLoseAnimation, PlayLoseAnimationRoutine());
}

void GameController::LoseAnimationEnd() {
  if (auto* audio = SceneSingleton<AudioManager2>::Instance()) audio->StopBGM();
  isAnimationDone = true;
  if (goHomeAfterEnding) {
    LoadScene(std::string(scenes::SCENE_HOME));
    return;
  }
  ShowGameOver();
}

void GameController::ShowGameOver() {
  engine::Log().info("GameOver");
  gameState = GameState::GAME_OVER;
  FocusCharacter(nullptr);
  MapData* map = mapData.get();
  GameHud* hud = Hud();
  // The revive offer is made from here only when no game-over screen could be shown.
  const bool shown = hud && hud->ShowGameOverScreen(map ? map->animCustomGameOver.get() : nullptr);
  AdsManager::showBannerView(false);
  if (!shown) CheckAndShowRevivalPopup();
}

void GameController::CheckAndShowRevivalPopup() {
  const LevelController* level = LevelController::ins.get();
  const int used = level ? level->numRevival : 0;
  // With a limit of 1, the first loss gets the offer and the second goes straight to gameOver. A
  // missing replay screen also ends in gameOver, so the player is not left without a way on.
  if (used < GameConfig::maxRevivals) {
    GameHud* hud = Hud();
    if (hud && hud->ShowReplayScreen()) return;
    engine::Log().info("Game: no revive panel, the song is lost");
  }
  gameOver();
}

// Revive ----------------------------------------------------------------------------------------

void GameController::Revival(bool half) {
  // Refuses a revive outside game over, while a lose or rewind step is still waiting, and after
  // the result has been given. A double tap therefore uses up only one revive.
  if (gameState != GameState::GAME_OVER || loseStepRoutine.running() || lostResultShown) {
    engine::Log().warn("Game: revive ignored (state {}, rewind pending {}, lost {})", static_cast<int>(gameState),
                       loseStepRoutine.running(), lostResultShown);
    return;
  }
  if (LevelController* level = LevelController::ins.get()) ++level->numRevival;
  if (HealthBar* bar = healthBar.get()) bar->SetPlayerHealth(half ? bar->MAX_HEALTH / 2 : bar->MAX_HEALTH);
  if (PlayerHealth2* points = PlayerHealth2::ins.get()) points->RecoverFull();
  ResetTimeScale();
  // Remembered for RewindForRevival, which has no music position to go back to if the music never
  // started.
  reviveInLeadIn = !musicStarted;
  reviveRewind = 0;
  reviveMusicLead = 0;
  if (musicStarted) {
    // Never before the start of the music: a loss in the first seconds rewinds to 0.
    const double now = std::max(0.0, MusicTime());
    // At most a frame's worth (a time jump since the last step is not a lead).
    reviveMusicLead = std::clamp(now - musicTimeAtStep, 0.0, static_cast<double>(engine::GameTime().maximumDeltaTime));
    // Clamping NaN would give NaN again, so a value that is not finite becomes 0 first.
    const double wanted = std::isfinite(GameConfig::reviveRewindTime) ? GameConfig::reviveRewindTime : 0.0;
    // With the music at 12 s and a rewind of 3 s, it goes back to 9 s; at 2 s only 2 s are taken
    // off and it starts from 0.
    reviveRewind = std::clamp(wanted, 0.0, now);
    if (MusicController* music = musicController.get()) music->SetTimePlayMusic(now - reviveRewind);
  }
  engine::Debug().debug("Game: revive (half {}), music back {:.2f} s, in the lead-in {}", half, reviveRewind,
                        reviveInLeadIn);
  engine::Handle<GameController> self = this;
  loseStepRoutine = StartRoutine(DelayedCall::Run(kReviveRewindDelay, [self] {
    if (GameController* c = self.get()) c->RewindForRevival();
  }));
}

// Second half of a revive, run after a short delay. It moves the notes back to match the music
// position that Revival has set, then starts the game again.
void GameController::RewindForRevival() {
  if (reviveInLeadIn) {
    // The music never played: the lead-in starts again from where it began.
    timeBoxMoving -= leadInMoved;
    leadInMoved = 0;
  } else {
    // Back to where it stands for the music's new position: it stood for the position it
    // last moved for, which the music may have passed before it stopped.
    timeBoxMoving -= reviveRewind + timeMoving - reviveMusicLead;
  }
  // Must follow the change of timeBoxMoving, since Update moves notes only while the state is
  // PLAYING.
  MoveBoxes();
  // The lost screen and the revive ad put the banner up; play coming back takes it off again.
  AdsManager::hideBannerView(false);
  // Measured on the music's clock after it was set back: at 9 s with a grace of 3 s, the
  // protection lasts until 12 s.
  unDyingUntil = static_cast<float>(MusicTime() + GameConfig::reviveGraceTime);
  MusicController* music = musicController.get();
  if (music) music->ChangeBPM(music->bpm);
  gameState = GameState::PREPARING;
  startGame(0);
  if (!isGameStarted || !startRoutine_.running())
    engine::Log().warn("Game: the revive could not start the game (sequence done {}, audio ready {})", isAnimationDone,
                       music && music->CanStartGame());
}

// Gives the lost result once. From then on lostResultShown also makes Revival refuse, so a late
// revive can't restart a song whose score was already added.
void GameController::gameOver() {
  if (lostResultShown) return;
  lostResultShown = true;
  engine::Log().info("Game: song lost");
  // Stops a waiting rewind, which would otherwise start the game again behind the result.
  StopRoutine(loseStepRoutine);
  if (LevelController* level = LevelController::ins.get()) level->AddScore(score);
  ActiveBoosts::Reset();
  ResetTimeScale();
  onBattleOver.Invoke();
  GoToResultScreen(GameResultType::LOSE);
}

// Slow motion -----------------------------------------------------------------------------------

void GameController::SetSlowMotionInTime(float seconds) {
  slowMotionTime = seconds;
  StartSlowMotion();
  // Ends the timer of an earlier call, so a second slow motion lasts its full time and isn't cut
  // short by the first.
  engine::tween::Kill(engine::TweenId("slowMotion"));
  engine::Handle<GameController> self = this;
  // A negative time counts as 0.
  engine::tween::DelayedCall(std::max(0.0f, seconds), [self] {
    if (GameController* c = self.get()) c->OnSlowMotionTweenDone();
  }).SetId(engine::TweenId("slowMotion")).SetTarget(*this);
}

void GameController::StartSlowMotion() {
  engine::GameTime().timeScale = kSlowMotionScale;
  SetMusicRate(kSlowMotionScale);
}

void GameController::FinishSlowMotion() { ResetTimeScale(); }

// Returns to the song's own speed, which need not be 1. The timer is ended first, so none is left
// to fire after a revive or a lost result.
void GameController::ResetTimeScale() {
  engine::tween::Kill(engine::TweenId("slowMotion"));
  // Only a finite speed above 0 is accepted: a time scale of 0 would stop the game, so 1 is used
  // instead.
  const float speed = std::isfinite(gameSpeed) && gameSpeed > 0 ? gameSpeed : 1.0f;
  engine::GameTime().timeScale = speed;
  SetMusicRate(speed);
}

// Has to go with each change of the time scale; otherwise music and notes would run at different
// speeds. Without a music player it does nothing.
void GameController::SetMusicRate(float rate) {
  const MusicController* music = musicController.get();
  if (MusicPlayer* player = music ? music->musicPlayer.get() : nullptr) player->ChangePlaybackSpeed(rate);
}

void GameController::OnSlowMotionTweenDone() { ResetTimeScale(); }

}  // namespace game
