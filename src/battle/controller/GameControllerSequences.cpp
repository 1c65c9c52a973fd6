// The map's sequences around a song (intro, ending, lose), one object at a time, the skip
// button's walk, and time jumps.
//
// A time jump replays the time triggers and chart events from 0 to the target in fixed steps
// of kSkipReplayStep music seconds. The step does not follow the frame time: at time scale 0
// the frame time is 0 and a replay stepped by it would never end. Triggers are walked in the
// order of their times behind a cursor, so a jump costs its steps plus one pass over the
// triggers, not steps × triggers.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "battle/controller/GameController.h"
#include "battle/controller/GameHud.h"
#include "battle/music/MusicController.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "battle/music/video/YoutubeVideoPlayer.h"
#include "engine/video/VideoPlayerComponent.h"
#include "frame/audio/AudioManager2.h"
#include "frame/core/SceneSingleton.h"
#include "frame/views/AdsManager.h"
#include "frame/views/Story.h"
#include "frame/views/characters/ChartEvents.h"
#include "frame/views/DialoguePictures.h"
#include "frame/views/characters/HiddenArt.h"
#include "frame/views/characters/StageTools.h"
#include "frame/views/characters/Triggers.h"
#include "songdata/maps/MapData.h"

namespace game {
namespace {

constexpr const char* kDefaultMapCharacter = "default-map";

InGameAnimationControl& ControlOf(engine::GameObject& object) {
  if (auto* control = object.GetComponent<InGameAnimationControl>()) return *control;
  // One made here was not in the template: the player may not skip it.
  auto& control = object.AddComponent<InGameAnimationControl>();
  control.canIgnore = false;
  return control;
}

void PlayLoopingMusic(const std::string& clip) {
  auto* audio = SceneSingleton<AudioManager2>::Instance();
  if (!audio || clip.empty()) return;
  audio->PlayBGMusic(clip);
  audio->SetBGMLoop(true);
}

/// Seconds an animator object shows: its first clip's length over its state's speed.
float AnimatorSeconds(const engine::Animator& animator) {
  const auto clips = animator.animationClips();
  const float length = clips.empty() || !clips.front() ? 0.f : clips.front()->length();
  const float speed = animator.GetCurrentAnimatorStateInfo().speed;
  if (!(speed > 0) || !std::isfinite(speed)) return length;  // a frozen state still ends
  return length / speed;
}

}  // namespace

std::string GameController::SequenceDialogue() const {
  const MapData* map = mapData.get();
  const bool chosenStage = !inUseMapCharacter.empty() && inUseMapCharacter != kDefaultMapCharacter && map &&
                           map->isAllowChangeCharacter;
  return "maps/" + (chosenStage ? inUseMapCharacter : songID) + "Dialogue";
}

void GameController::PutAway(engine::GameObject& object) const {
  object.SetActive(false);
  std::vector<const engine::GameObject*> ahead;
  std::vector<std::string> pictures;
  for (const auto& handle : animationsAhead)
    if (const engine::GameObject* next = handle.get()) {
      ahead.push_back(next);
      if (next->GetComponent<DialogView>())
        for (std::string& picture : DialoguePictures(SequenceDialogue())) pictures.push_back(std::move(picture));
    }
  LetHiddenArtGo(object, ahead, pictures);
}

// Starting a sequence --------------------------------------------------------------------------

void GameController::StartAnimationSequence(const std::vector<engine::Handle<engine::GameObject>>& list,
                                            engine::Routine routine) {
  isAnimationDone = false;
  currentAnimations = list;
  StopRoutine(animationRoutine);
  animationRoutine = StartRoutine(std::move(routine));
}

engine::Routine GameController::PlayStartAnimationRoutine() {
  if (auto* hud = Hud()) hud->StartAnimation();
  animationEndAction = [this] { OnIntroFinished(); };
  if (const MapData* map = mapData.get()) PlayLoopingMusic(map->backgroundMusicStart);
  engine::Routine walk = RunAnimations();
  co_await std::move(walk);
  OnIntroFinished();
}

engine::Routine GameController::PlayEndAnimationRoutine() {
  AdsManager::showBannerView(false);
  if (auto* hud = Hud()) hud->StartAnimation();
  animationEndAction = [this] { EndAnimationEnd(); };
  FocusCharacter(nullptr);
  if (const MapData* map = mapData.get()) PlayLoopingMusic(map->backgroundMusicEnd);
  co_await engine::Seconds(1);
  engine::Routine walk = RunAnimations();
  co_await std::move(walk);
  EndAnimationEnd();
}

engine::Routine GameController::PlayLoseAnimationRoutine() {
  AdsManager::showBannerView(false);
  if (auto* hud = Hud()) hud->StartAnimation();
  if (!animationEndAction) animationEndAction = [this] { isAnimationDone = true; };
  FocusCharacter(nullptr);
  if (const MapData* map = mapData.get()) PlayLoopingMusic(map->backgroundMusicEnd);
  co_await engine::Seconds(1);
  engine::Routine walk = RunAnimations();
  co_await std::move(walk);
  // A copy: the end step may start another sequence and replace the action.
  const auto end = animationEndAction;
  if (end) end();
}

// One object -------------------------------------------------------------------------------------

engine::Routine GameController::RunAnimations() {
  // A copy: an object's run may start another sequence and replace the list.
  const auto list = currentAnimations;
  for (std::size_t i = 0; i < list.size(); ++i) {
    animationsAhead.assign(list.begin() + static_cast<std::ptrdiff_t>(i) + 1, list.end());
    engine::Routine run = RunAnimation(list[i]);
    co_await std::move(run);
  }
  animationsAhead.clear();
}

engine::Routine GameController::RunAnimation(engine::Handle<engine::GameObject> handle) {
  engine::GameObject* object = handle.get();
  if (!object) {
    engine::Log().error("Co animation null hoac khong hop le");
    co_return;
  }
  InGameAnimationControl& control = ControlOf(*object);
  if (control.isPlayed) co_return;
  control.isPlayed = true;

  if (auto* animator = object->GetComponent<engine::Animator>()) {
    object->SetActive(true);
    co_await engine::Seconds(AnimatorSeconds(*animator));
    if (engine::GameObject* o = handle.get()) PutAway(*o);
    co_return;
  }
  if (auto* dialog = object->GetComponent<DialogView>()) {
    dialog->Load(SequenceDialogue(), {});
    co_await engine::Until([handle] {
      const engine::GameObject* o = handle.get();
      return !o || !o->activeSelf();
    });
    if (engine::GameObject* o = handle.get()) PutAway(*o);
    co_return;
  }
  if (auto* stream = object->GetComponent<YoutubeVideoPlayer>()) {
    engine::Handle<YoutubeVideoPlayer> video = stream;
    object->SetActive(true);
    stream->Preload();
    activeVideoPlayer = stream->videoPlayer;
    co_await engine::Until([video] {
      const YoutubeVideoPlayer* v = video.get();
      return !v || (v->isYoutubeReadyToStart && v->isVideoPlayerSeekComplete);
    });
    YoutubeVideoPlayer* v = video.get();
    if (v && !v->isYoutubeLoadError) {
      v->Play();
      co_await engine::Seconds(v->GetLength());
      v = video.get();
    } else if (v) {
      engine::Log().warn("Sequence: the video of {} cannot be played; passed over", v->gameObject().name());
    }
    if (v) {
      v->Pause();
      v->gameObject().SetActive(false);
    }
    activeVideoPlayer = {};
    co_return;
  }
  if (auto* local = object->GetComponent<engine::VideoPlayerComponent>()) {
    engine::Handle<engine::VideoPlayerComponent> video = local;
    object->SetActive(true);
    local->SetRenderMode(engine::VideoRenderMode::CameraOverlay);
    local->player.Play();
    // The clip's length is known once it is open; a clip that cannot be opened ends here.
    co_await engine::Until([video] {
      const engine::VideoPlayerComponent* v = video.get();
      return !v || v->player.isPrepared() || v->player.hasError();
    });
    engine::VideoPlayerComponent* v = video.get();
    if (v && !v->player.hasError()) {
      co_await engine::Seconds(v->player.length() + 1.0);
      v = video.get();
    } else if (v) {
      engine::Log().warn("Sequence: the video of {} cannot be played; passed over", v->gameObject().name());
    }
    if (v) {
      v->player.Stop();
      v->gameObject().SetActive(false);
    }
    co_return;
  }
  if (auto* frames = object->GetComponent<ImageAnimate>()) {
    // A frame animation plays its frames once, then hides.
    object->SetActive(true);
    frames->isLoop = false;
    frames->Play();
    const float seconds = std::max(0.0f, frames->timeChange) * static_cast<float>(frames->spriteList.size());
    co_await engine::Seconds(seconds);
    if (engine::GameObject* o = handle.get()) PutAway(*o);
    co_return;
  }
  engine::Log().error("Co animation null hoac khong hop le");
}

// Skipping -------------------------------------------------------------------------------------

void GameController::SkipAnimation() {
  if (!animationRoutine.running()) return;
  for (const auto& handle : currentAnimations) {
    engine::GameObject* object = handle.get();
    if (!object) continue;
    InGameAnimationControl& control = ControlOf(*object);
    if (control.isPlayed) continue;
    if (!control.canIgnore) break;
    control.isPlayed = true;
  }
  StopRoutine(animationRoutine);
  // A stream video cut short keeps no hold on the player.
  if (engine::VideoPlayerComponent* video = activeVideoPlayer.get()) video->player.Pause();
  activeVideoPlayer = {};
  animationRoutine = StartRoutine(SkipAnimationRoutine());
}

engine::Routine GameController::SkipAnimationRoutine() {
  const auto list = currentAnimations;
  for (std::size_t i = 0; i < list.size(); ++i) {
    engine::GameObject* object = list[i].get();
    if (!object) continue;
    if (ControlOf(*object).isPlayed) {
      object->SetActive(false);
      continue;
    }
    animationsAhead.assign(list.begin() + static_cast<std::ptrdiff_t>(i) + 1, list.end());
    engine::Routine run = RunAnimation(list[i]);
    co_await std::move(run);
  }
  animationsAhead.clear();
  if (auto* hud = Hud()) hud->EndAnimation();
  const auto end = animationEndAction;
  if (end) end();
}

void GameController::SkipAnimationOld() {
  const auto end = animationEndAction;
  if (end) end();
  StopRoutine(animationRoutine);
  if (const MapData* map = mapData.get())
    for (const auto* list : {&map->listStartAnimation, &map->listEndAnimation, &map->listLoseAnimation})
      for (const auto& handle : *list)
        if (engine::GameObject* object = handle.get(); object && object->activeSelf()) object->SetActive(false);
  if (auto* hud = Hud()) hud->EndAnimation();
}

// Time jumps -------------------------------------------------------------------------------------

namespace {

/// The scene's time triggers in the order of their times (ties keep scene order).
std::vector<TimeMusicTrigger*> TriggersByTime() {
  auto triggers = engine::Engine::Get().world().FindObjectsOfType<TimeMusicTrigger>();
  std::stable_sort(triggers.begin(), triggers.end(),
                   [](const TimeMusicTrigger* a, const TimeMusicTrigger* b) { return a->timeTrigger < b->timeTrigger; });
  return triggers;
}

}  // namespace

double GameController::JumpMusicBy(float seconds) {
  MusicController* music = musicController.get();
  const double target = MusicTime() + seconds;
  if (music) music->SetTimePlayMusic(target);
  ForEachNotePool([](ObjectPool& pool) { pool.ReleaseAll(); });
  notesInPlay.Clear();
  boxNumPool.ReleaseAll();
  // Released notes go back to their pools and are reused by the next feed: the feed's links to
  // the last notes would otherwise point at recycled, unrelated notes.
  lastBoxByLane.fill(NoteRef{});
  lastBoxTransform.reset();
  lastGeneratedBox.reset();
  if (musicStarted) {
    timeBoxMoving += timeMoving + seconds;
    timeGenerateNote = target + timeMoving;
  } else {
    // Before the music starts (the song's start time, or a jump in the lead-in) the music
    // starts at the new place when the lead-in ends.
    pendingMusicStart = target;
    timeGenerateNote = target + leadInMoved;
  }
  MoveBoxes();
  if (music) music->SkipNoteToTime(target);
  return target;
}

void GameController::SkipTime(float seconds) { ReplayTimeTo(JumpMusicBy(seconds)); }

void GameController::ReplayTimeTo(double target) {
  auto triggers = TriggersByTime();
  std::size_t next = 0;
  // The last step lands on the target: nothing after it fires.
  const auto steps = static_cast<long long>(std::ceil(target / kSkipReplayStep - 1e-9));
  for (long long i = 1; i <= steps; ++i) {
    const auto g = static_cast<float>(std::min(target, static_cast<double>(i) * kSkipReplayStep));
    // Triggers not reached yet would stay quiet at g: the cursor only passes those that fire.
    while (next < triggers.size() && triggers[next]->timeTrigger < g) {
      triggers[next]->CheckAndTrigger(g);
      ++next;
    }
    // Looked up each step: an event may replace the stage and its handler.
    if (DataEventHandler* events = DataEventHandler::ins.get()) events->TriggerEvent(g);
  }
}

void GameController::DebugSkipTime(float seconds) {
  const auto target = static_cast<float>(JumpMusicBy(seconds));
  for (TimeMusicTrigger* trigger : engine::Engine::Get().world().FindObjectsOfType<TimeMusicTrigger>())
    trigger->CheckAndTrigger(target);
  if (DataEventHandler* events = DataEventHandler::ins.get()) events->TriggerEvent(target);
}

void GameController::DebugSkipTimeStatic(float seconds) {
  if (GameController* controller = THIS.get()) controller->DebugSkipTime(seconds);
}

}  // namespace game
