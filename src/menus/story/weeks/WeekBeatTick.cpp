/*
 * Each update either follows the playing music's position or falls back to the base ticker's own
 * count.
 */
#include "menus/story/weeks/WeekBeatTick.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "frame/audio/AudioManager2.h"
#include "frame/views/BeatLength.h"

namespace game {

void WeekBeatTick::Restart() {
  beatIndex = 0;
  elapsedTime = 0;
  // Below any real position, so the next reading does not look like a jump back.
  lastMusicTime_ = -1;
}

void WeekBeatTick::Update() {
  AudioManager2* audio = engine::Engine::Exists() ? AudioManager2::Instance() : nullptr;
  const engine::AudioSource* music = audio ? &audio->music() : nullptr;
  if (!music || !music->clip() || !music->isPlaying()) {
    BPMTick::Update();
    return;
  }
  const double now = music->time();
  // Going from 92.0 to 0.3 restarts the count.
  if (now < lastMusicTime_) beatIndex = 0;
  lastMusicTime_ = now;
  timePerBeat = static_cast<float>(BeatLength(bpm));
  if (BeatDue(now, bpm, beatIndex)) TickAll(bpm);
}

}  // namespace game
