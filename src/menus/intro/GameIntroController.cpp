/*
 * Preloads the first unseen intro video, plays it over the home screen and then puts that screen
 * back. stage_ runs from Idle through Loading and Ready to Playing, and Close ends it in Done or
 * Failed. PreloadGameIntro has to come first, since PlayGameIntro does nothing while Idle. Loading
 * becomes Ready either in WatchPreload or in PlayGameIntro, whichever sees the video ready first.
 */
#include "menus/intro/GameIntroController.h"

#include <limits>

#include "battle/music/video/YoutubePlayer.h"
#include "engine/core/Log.h"
#include "engine/video/VideoPlayerComponent.h"
#include "frame/audio/AudioManager2.h"
#include "frame/storage/StorageHub.h"

namespace game {

namespace {

double Now() { return engine::RoutineRealTime(); }

engine::VideoPlayer* EngineVideo(YoutubeVideoPlayer* player) {
  engine::VideoPlayerComponent* c = player ? player->videoPlayer.get() : nullptr;
  return c ? &c->player : nullptr;
}

}  // namespace

// `ins` holds the base view, so this is null when no view is registered or when it is of another
// type.
GameIntroController* GameIntroController::Instance() { return dynamic_cast<GameIntroController*>(ins.get()); }

void GameIntroController::Awake() { ins = engine::Handle<GameIntroView>(this); }

// A screen torn down in the middle of an intro must not leave the menu music paused.
void GameIntroController::OnDestroy() { ResumeMenuMusic(); }

// Takes the first intro in config order whose address is not marked as shown. The pointer leads
// into the loaded config, so the caller copies the entry.
const GameIntroData* GameIntroController::GetGameIntroDataAvaiable() {
  if (!gameIntroDataConfig) gameIntroDataConfig = GameIntroDataConfig::Load(configPath);
  IGameIntroStorage& seen = StorageHub::Instance().GetGameIntroStorage();
  for (const GameIntroData& intro : gameIntroDataConfig->listGameIntroData)
    if (!seen.WasShown(intro.url)) return &intro;
  return nullptr;
}

// Loading ---------------------------------------------------------------------------------

void GameIntroController::PreloadGameIntro() {
  // Nothing below returns to Idle, so later calls do nothing once an intro has been chosen.
  if (stage_ != Stage::Idle) return;
  const GameIntroData* intro = GetGameIntroDataAvaiable();
  if (!intro) return;
  // Set before the checks below because Fail names the chosen video in its log line.
  chosen_ = *intro;
  stage_ = Stage::Loading;
  // Set before the preload starts, so the preload's own time counts towards the limit.
  deadline_ = Now() + kPreloadTimeoutSeconds;
  if (engine::GameObject* container = gameIntroContainer.get()) container->SetActive(true);
  HideObjects();
  YoutubeVideoPlayer* player = youtubeVideoPlayer.get();
  if (!player) return Fail("there is no video player");
  YoutubePlayer* package = player->youtubePlayer.get();
  if (!package) package = player->gameObject().GetComponent<YoutubePlayer>();
  if (!package) return Fail("the video player has no video package");
  package->youtubeUrl = chosen_->url;
  player->startTime = chosen_->startTime;
  player->endTime = chosen_->endTime;
  player->Preload();
  // The preload may have failed at once (a refused address): then there is nothing to watch.
  if (LoadState() == Load::Failed) return Fail(LoadFailure());
  watch_ = StartRoutine(WatchPreload());
}

bool GameIntroController::Broken() const {
  const YoutubeVideoPlayer* player = youtubeVideoPlayer.get();
  return !player || player->isYoutubeLoadError;
}

// The deadline is looked at last: a video that became ready late still counts as Ready. Broken
// comes first and also covers the missing player, which the next lines dereference.
GameIntroController::Load GameIntroController::LoadState() const {
  if (Broken()) return Load::Failed;
  const YoutubeVideoPlayer* player = youtubeVideoPlayer.get();
  if (player->isYoutubeReadyToStart && player->isVideoPlayerSeekComplete) return Load::Ready;
  return Now() >= deadline_ ? Load::Failed : Load::Pending;
}

std::string GameIntroController::LoadFailure() const {
  const YoutubeVideoPlayer* player = youtubeVideoPlayer.get();
  if (!player) return "the video player is gone";
  if (player->isYoutubeLoadError) return "the video cannot be loaded";
  return "the video was not ready after " + std::to_string(static_cast<int>(kPreloadTimeoutSeconds)) + " s";
}

engine::Routine GameIntroController::WatchPreload() {
  // The wait also ends when the stage leaves Loading, through a skip or through PlayGameIntro
  // taking over; the watch then has nothing left to do.
  co_await engine::Until([this] { return stage_ != Stage::Loading || LoadState() != Load::Pending; });
  if (stage_ != Stage::Loading) co_return;
  watch_ = {};  // what follows may close the intro, which stops the watch: not this one
  if (LoadState() == Load::Failed) {
    Fail(LoadFailure());
    co_return;
  }
  stage_ = Stage::Ready;
  if (playWhenReady_) StartPlaying();
}

// True means there is nothing more to wait for, which includes no intro at all and a failed one.
// HasIntro tells whether one can be played.
bool GameIntroController::IsPreloaded() const {
  return stage_ != Stage::Loading || LoadState() != Load::Pending;
}

bool GameIntroController::HasIntro() const {
  if (stage_ == Stage::Loading) return LoadState() == Load::Ready;
  return stage_ == Stage::Ready && !Broken();
}

// Playing ---------------------------------------------------------------------------------

void GameIntroController::PlayGameIntro() {
  switch (stage_) {
    case Stage::Loading:
      if (LoadState() == Load::Pending) {
        playWhenReady_ = true;  // plays as soon as the watch sees it ready
        return;
      }
      if (LoadState() == Load::Failed) return Fail(LoadFailure());
      // The request came before the watch noticed that the video was ready, so the stage moves on
      // here and the watch ends by itself.
      stage_ = Stage::Ready;
      return StartPlaying();
    case Stage::Ready:
      if (Broken()) return Fail(LoadFailure());
      return StartPlaying();
    default: return;
  }
}

void GameIntroController::StartPlaying() {
  YoutubeVideoPlayer* player = youtubeVideoPlayer.get();
  if (!player) return Fail("the video player is gone");
  stage_ = Stage::Playing;
  isPlaying = true;
  engine::Log().info("game intro: playing {}", Loggable());
  PauseMenuMusic();
  player->Play();
  // The intro's sound is music: it plays at the player's music level, like the menu music.
  if (engine::VideoPlayer* video = EngineVideo(player)) video->SetVolume(SoundLevel());
  // Marked at the start of play, so an intro skipped or broken from here on is not offered again,
  // while one that failed earlier stays unmarked.
  StorageHub::Instance().GetGameIntroStorage().SetShown(chosen_->url);
  finish_ = StartRoutine(FinishAfterLength());
}

engine::Routine GameIntroController::FinishAfterLength() {
  YoutubeVideoPlayer* player = youtubeVideoPlayer.get();
  double wait = player ? player->GetLength() : 0;
  bool ended = false;
  engine::Connection endReached;
  if (wait <= 0) {
    // No length: until the player's end, at most the part the config names.
    const int start = chosen_->startTime, end = chosen_->endTime;
    // A start of 10 and an end of 40 wait 30 seconds. Without a usable end the wait is infinite,
    // and only the end event, a broken player or a skip finishes the intro.
    wait = end > start ? end - start : std::numeric_limits<double>::infinity();
    if (engine::VideoPlayer* video = EngineVideo(player))
      endReached = video->onEndReached().Subscribe([&ended] { ended = true; });
  }
  const double until = Now() + wait;
  bool broke = false;
  co_await engine::Until([&] {
    broke = Broken();
    PauseMenuMusic();  // music that started meanwhile waits as well
    return broke || ended || Now() >= until;
  });
  if (broke) engine::Log().warn("game intro: {} stopped playing; the home screen goes on", Loggable());
  // Cleared first because Close stops finish_, which would be this very routine.
  finish_ = {};
  Close(Stage::Done);
}

float GameIntroController::SoundLevel() {
  const AudioManager2* audio = AudioManager2::Instance();
  return audio && audio->IsMute() ? 0.0f : AudioManager2::musicVolume();
}

bool GameIntroController::IsShowing() const {
  return stage_ == Stage::Loading || stage_ == Stage::Ready || stage_ == Stage::Playing;
}

// Also works before playback: a skip while loading drops the video without marking it as shown.
void GameIntroController::SkipGameIntro() {
  if (stage_ != Stage::Loading && stage_ != Stage::Ready && stage_ != Stage::Playing) return;
  Close(Stage::Done);
}

// Ending ----------------------------------------------------------------------------------

void GameIntroController::Fail(const std::string& why) {
  engine::Log().warn("game intro: {}: {}; not played, offered again next start", Loggable(), why);
  Close(Stage::Failed);
}

// The one way out for finished, skipped and failed intros. It can run at any point after the
// preload began, so each step copes with a missing player, an unset routine or an empty hidden
// list.
void GameIntroController::Close(Stage stage) {
  stage_ = stage;
  isPlaying = false;
  playWhenReady_ = false;
  StopRoutine(finish_);
  StopRoutine(watch_);
  if (YoutubeVideoPlayer* player = youtubeVideoPlayer.get()) player->Pause();
  if (engine::GameObject* container = gameIntroContainer.get()) container->SetActive(false);
  ShowObjects();
  ResumeMenuMusic();
}

void GameIntroController::HideObjects() {
  for (const auto& handle : objectsDisableWhenPlay) {
    engine::GameObject* object = handle.get();
    // Objects that are already off are not recorded, so ShowObjects does not switch on something
    // that was hidden for another reason.
    if (!object || !object->activeSelf()) continue;
    object->SetActive(false);
    hidden_.push_back(handle);
  }
}

void GameIntroController::ShowObjects() {
  for (const auto& handle : hidden_)
    if (engine::GameObject* object = handle.get()) object->SetActive(true);
  hidden_.clear();
}

void GameIntroController::PauseMenuMusic() {
  AudioManager2* audio = AudioManager2::Instance();
  // Called on every check while the intro plays; it records the audio manager only when it really
  // pauses music.
  if (!audio || !audio->music().isPlaying()) return;
  audio->PauseBGM();
  pausedMusic_ = audio;
}

void GameIntroController::ResumeMenuMusic() {
  AudioManager2* audio = pausedMusic_.get();
  // Cleared before use, so a second call, such as OnDestroy after Close, does nothing. Music that
  // is no longer paused by then is left alone.
  pausedMusic_ = nullptr;
  if (audio && audio->music().isPaused()) audio->music().UnPause();
}

std::string GameIntroController::Loggable() const {
  return "\"" + YoutubePlayer::Loggable(chosen_ ? chosen_->url : std::string()) + "\"";
}

}  // namespace game
