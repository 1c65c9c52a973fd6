/*
 * Plays music on one source of its own and effects and voices on two growing pools, with the
 * volumes kept in the preferences. A volume change is stored first and then read back, clamped,
 * for the sources. Play calls resolve a name to a clip through `clips_`, take a source and start
 * it. Music changes run as a coroutine that fades, and a second coroutine keeps playback inside a
 * time range. Awake must have set `musicSource_` before any music call, since music() dereferences
 * it.
 */
#include "frame/audio/AudioManager2.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "frame/storage/AudioPrefsKeys.h"
#include "platform/prefs/Prefs.h"

namespace game {

namespace {

using Keys = AudioPrefsKeys;

/// 0..1, NaN as 0: what may be stored and handed to the mixer.
float Level(float v) { return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }

float Load(std::string_view key, float fallback) { return platform::Prefs().GetFloat(key, fallback); }
void Store(std::string_view key, float v) { platform::Prefs().SetFloat(key, Level(v)); }

// Empty without an audio system; callers then leave the source's output as it is.
std::optional<engine::MixerGroup> Group(const char* name) {
  if (!engine::AudioSystem::Exists()) return std::nullopt;
  return engine::Audio().mixer().Find(name);
}

}  // namespace

// Stored values -------------------------------------------------------------------------------
float AudioManager2::musicVolume() { return Level(Load(Keys::MUSIC_VOLUME_KEY, DEFAULT_MUSIC_VALUE)); }
void AudioManager2::setMusicVolume(float v) { Store(Keys::MUSIC_VOLUME_KEY, v); }
float AudioManager2::sfxVolume() { return Level(Load(Keys::SFX_VOLUME_KEY, DEFAULT_VOLUME_VALUE)); }
void AudioManager2::setSfxVolume(float v) { Store(Keys::SFX_VOLUME_KEY, v); }
float AudioManager2::voiceVolume() { return Level(Load(Keys::VOICES_VOLUME_KEY, DEFAULT_VOLUME_VALUE)); }
void AudioManager2::setVoiceVolume(float v) { Store(Keys::VOICES_VOLUME_KEY, v); }
bool AudioManager2::bgmISLOOP() { return Load(Keys::BGM_ISLOOP_KEY, 1.0f) == 1.0f; }
void AudioManager2::setBgmISLOOP(bool loop) { platform::Prefs().SetFloat(Keys::BGM_ISLOOP_KEY, loop ? 1.0f : 0.0f); }
float AudioManager2::AllSoundValue() { return Load(Keys::ALL_SOUND_KEY, 1.0f); }
void AudioManager2::setAllSoundValue(float v) { Store(Keys::ALL_SOUND_KEY, v); }

// Lifecycle -----------------------------------------------------------------------------------
void AudioManager2::Awake() {
  // An object that is not kept stops here, without a music source and without writing preferences.
  if (!KeepIfInstance()) return;
  // A manager made on a fresh object (Instance) has no music source yet: give it one.
  musicSource_ = gameObject().GetComponent<engine::AudioSourceComponent>();
  if (!musicSource_) musicSource_ = &gameObject().AddComponent<engine::AudioSourceComponent>();
  if (auto g = Group("Music")) music().SetOutput(*g);
  ChangeBGMusicVolume(musicVolume());
  ChangeSFXVolume(sfxVolume());
  ChangeVoiceVolume(voiceVolume());
}

// Volumes -------------------------------------------------------------------------------------
void AudioManager2::ApplyMusicVolume(float scale) {
  // The stored volume is read on every call, so a fade follows a level changed while it runs. With
  // a stored 0.3 and a factor of 1, a scale of 0.5 gives 0.15.
  music().SetVolume(Level(scale * musicVolume() * musicVolumeFactor_));
}

void AudioManager2::ChangeBGMusicVolume(float v) {
  setMusicVolume(v);
  ApplyMusicVolume();
}

void AudioManager2::ChangeSFXVolume(float v) {
  setSfxVolume(v);
  // Reaches every source in the pool, so an effect started with its own volume also drops to the
  // stored level.
  for (auto& s : audioSourcesSFX_) s.SetVolume(sfxVolume());
}

void AudioManager2::ChangeVoiceVolume(float v) {
  setVoiceVolume(v);
  for (auto& s : audioSourcesVoices_) s.SetVolume(voiceVolume());
}

void AudioManager2::ChangeMasterVolume(float v) {
  ChangeBGMusicVolume(v);
  ChangeSFXVolume(v);
  ChangeVoiceVolume(v);
}

void AudioManager2::MusicOn(bool on) { ChangeBGMusicVolume(on ? DEFAULT_MUSIC_VALUE : 0.0f); }
void AudioManager2::EffectOn(bool on) { ChangeSFXVolume(on ? DEFAULT_VOLUME_VALUE : 0.0f); }

void AudioManager2::Mute(bool mute) {
  // Remembered because TakeSource must also silence sources created while muted.
  muted_ = mute;
  music().SetMute(mute);
  for (auto& s : audioSourcesSFX_) s.SetMute(mute);
  for (auto& s : audioSourcesVoices_) s.SetMute(mute);
  if (!mute) {
    ChangeBGMusicVolume(musicVolume());
    ChangeSFXVolume(sfxVolume());
    ChangeVoiceVolume(voiceVolume());
  }
}

bool AudioManager2::IsMute() const {
  // Turning off music and effects alone does not count as mute: voices at 0.5 keep this false.
  return muted_ || (musicVolume() == 0.0f && voiceVolume() == 0.0f && sfxVolume() == 0.0f);
}

// Clips ---------------------------------------------------------------------------------------
std::string AudioManager2::GetChannelFolder(AudioChannel channel) {
  switch (channel) {
    case AudioChannel::Background: return std::string(Keys::MUSIC_FOLDER);
    case AudioChannel::Voice: return std::string(Keys::VOICE_FOLDER);
    case AudioChannel::SFX: return std::string(Keys::SFX_FOLDER);
  }
  // Reached only by a value outside the enum.
  return {};
}

engine::AudioClipPtr AudioManager2::LoadClip(AudioChannel channel, const std::string& name, const std::string& folder) {
  // The parts are simply joined, so a given `folder` must end with its own slash.
  return LoadClipAt((folder.empty() ? GetChannelFolder(channel) : folder) + name);
}

engine::AudioClipPtr AudioManager2::LoadClipAt(const std::string& path) {
  // A hit may be null: that path failed before and is not tried again.
  if (auto it = clips_.find(path); it != clips_.end()) return it->second;
  // Not remembered, so the same path can still load once an audio system exists.
  if (!engine::AudioSystem::Exists()) return nullptr;
  // A failure is logged there with its path; it is remembered so it is not decoded again. A long
  // clip is found again through the audio system's cache while something still plays it.
  engine::AudioClipPtr clip = engine::Audio().LoadClip(path);
  // A 3 second effect is kept for good, a 180 second song is not. A null clip is stored to mark
  // the failure.
  if (!clip || clip->length() <= kKeptClipSeconds) clips_.emplace(path, clip);
  return clip;
}

engine::ClipLoadPtr AudioManager2::LoadClipAtAsync(const std::string& path) {
  // Also answers for a remembered failure, with a null clip. A clip loaded by the call below is
  // not entered into `clips_` here.
  if (auto it = clips_.find(path); it != clips_.end()) return engine::ClipLoad::Finished(path, {it->second, {}});
  if (!engine::AudioSystem::Exists()) return engine::ClipLoad::Finished(path, {nullptr, "no audio"});
  return engine::Audio().LoadClipAsync(path);
}

engine::AudioClipPtr AudioManager2::GetBgmClip() const { return musicSource_->source.clip(); }

// Pools ---------------------------------------------------------------------------------------
engine::AudioSource* AudioManager2::TakeSource(std::deque<engine::AudioSource>& pool, int cap, const char* group) {
  for (auto& s : pool)
    if (!s.isPlaying()) return &s;
  // The pool never shrinks: with 6 sources and a cap lowered to 3, all 6 stay in use but none is
  // added.
  if (!pool.empty() && static_cast<int>(pool.size()) >= cap) {
    pool.front().Stop();
    return &pool.front();
  }
  // A deque does not move its elements when growing at the end, so source pointers handed out
  // earlier stay valid.
  auto& added = pool.emplace_back();
  added.SetVolume(sfxVolume());
  added.SetMute(muted_);
  if (auto g = Group(group)) added.SetOutput(*g);
  return &added;
}

engine::AudioSource* AudioManager2::GetAudioSourceSFX() { return TakeSource(audioSourcesSFX_, maxSfxSources_, "SFX"); }
engine::AudioSource* AudioManager2::GetAudioSourceVoice() {
  return TakeSource(audioSourcesVoices_, maxVoiceSources_, "Voices");
}

// At least one source, so a play call has something to use. Sources already made are kept.
void AudioManager2::SetAudioSourceSFXMax(int n) { maxSfxSources_ = std::max(1, n); }
void AudioManager2::SetAudioSourceVoiceMax(int n) { maxVoiceSources_ = std::max(1, n); }

// Effects and voices --------------------------------------------------------------------------
void AudioManager2::PlaySFX(const std::string& name, const std::string& folder, float volume) {
  auto clip = LoadClip(AudioChannel::SFX, name, folder);
  if (!clip) {
    engine::Log().warn("Not found");
    return;
  }
  auto* source = GetAudioSourceSFX();
  // Set on every play because a reused source still has its last level. -1, 0 and NaN select the
  // stored volume; 1.5 is cut to 1.
  source->SetVolume(volume > 0 ? Level(volume) : sfxVolume());
  source->SetClip(clip);
  source->Play();
}

// The folder is ignored, since the clip is already loaded.
void AudioManager2::PlaySFX(const engine::AudioClipPtr& clip, const std::string&) {
  if (!clip) {
    engine::Log().warn("Not found");
    return;
  }
  auto* source = GetAudioSourceSFX();
  source->SetVolume(sfxVolume());
  source->SetClip(clip);
  source->Play();
}

void AudioManager2::PlayVoiceClip(const std::string& name) {
  auto clip = LoadClip(AudioChannel::Voice, name, {});
  if (!clip) {
    engine::Log().warn("Not found");
    return;
  }
  auto* source = GetAudioSourceVoice();
  source->SetVolume(voiceVolume());
  source->SetClip(clip);
  source->Play();
}

// Music ---------------------------------------------------------------------------------------
void AudioManager2::StopBGM() { music().Stop(); }
void AudioManager2::PauseBGM() { music().Pause(); }

void AudioManager2::PlayBGMusic(const std::string& name) {
  // A bare name lives in the music folder; a map names its music by resource path
  // ("MusicData/<id>_Inst"), which is used as it is.
  const bool isPath = name.find('/') != std::string::npos;
  auto clip = isPath ? LoadClipAt(name) : LoadClip(AudioChannel::Background, name, {});
  if (!clip) {
    engine::Log().warn("Not found BGMusic: {}", name);
    return;
  }
  PlayBGMusic(clip, true);
}

void AudioManager2::PlayBGMusic(const engine::AudioClipPtr& clip, bool fade) {
  // Asking again for the running music does not restart it. A null clip passes on, and with `fade`
  // it means fade out and stop.
  if (clip && music().clip() == clip && music().isPlaying()) return;
  if (fade) {
    StopRoutine(fadeRoutine_);  // the newer fade takes over the volume
    fadeRoutine_ = StartRoutine(FadeToClip(clip));
    return;
  }
  music().SetClip(clip);
  music().Play();
  ApplyMusicVolume();
  // The loop flag belongs to the source, so the stored choice is applied again with each new clip.
  music().SetLoop(bgmISLOOP());
}

engine::Routine AudioManager2::FadeToClip(engine::AudioClipPtr to) {
  // The gain follows t / 0.3 so the level runs 1 -> 0 -> 1 with no jump; real time, so the
  // fade finishes while the game is paused.
  float t = kFadeSeconds;
  // With no clip there is nothing to fade out. At 0.15 s a frame the gain is 1, then 0.5, and the
  // clip is swapped on the next frame.
  if (music().clip()) {
    while (t > 0) {
      ApplyMusicVolume(t / kFadeSeconds);
      t -= engine::GameTime().unscaledDeltaTime;
      co_await engine::NextFrame{};
    }
  }
  music().SetClip(to);
  // No new clip: the fade-out was the whole job.
  if (!to) {
    music().Stop();
    co_return;
  }
  t = 0;
  if (!music().isPlaying()) music().Play();
  while (t < kFadeSeconds) {
    ApplyMusicVolume(t / kFadeSeconds);
    t += engine::GameTime().unscaledDeltaTime;
    co_await engine::NextFrame{};
  }
  // The loop ends before its gain reaches 1 (0, then 0.5 at 0.15 s a frame), so the full level is
  // set here.
  ApplyMusicVolume();
  music().SetLoop(bgmISLOOP());
}

void AudioManager2::SetBGMLoop(bool loop) {
  setBgmISLOOP(loop);
  music().SetLoop(bgmISLOOP());
}

void AudioManager2::SetBGMLoop(bool isLoop, float loopStart, float loopEnd) {
  // Written as a negation so that a NaN bound is refused too.
  if (!(loopStart < loopEnd)) {
    engine::Log().error("Loop end time must be bigger than loop start time");
    return;
  }
  if (loopStart < 0 || loopEnd < 0) {
    engine::Log().error("Loop time must be bigger than 0");
    return;
  }
  // A bound past the clip is only logged; SetRangeBGMMusic cuts the end to the clip's length.
  const auto clip = music().clip();
  if (music().isPlaying() && clip && (loopStart > clip->length() || loopEnd > clip->length()))
    engine::Log().error("Loop time must be bigger than audio clip length");
  // Two range routines would both seek the same source, so the old one ends first.
  StopRoutine(loopRoutine_);
  loopRoutine_ = StartRoutine(SetRangeBGMMusic(isLoop, loopStart, loopEnd));
}

// Watches the play position once a frame and seeks back when it reaches the end. It ends at once
// if no music is playing.
engine::Routine AudioManager2::SetRangeBGMMusic(bool isLoop, float loopStart, float loopEnd) {
  auto& src = music();
  if (!src.isPlaying() || !src.clip()) co_return;
  if (loopStart == 0 && loopEnd == 0) {
    src.SetTime(0);
    src.SetLoop(bgmISLOOP());
    src.Play();
    co_return;
  }
  // Stored rather than kept local: the flag is read again at each end of the range, so
  // SetBGMLoop(false) during playback makes the current pass the last.
  setBgmISLOOP(isLoop);
  // The source's own loop would return to 0, not to `loopStart`.
  src.SetLoop(false);
  src.SetTime(loopStart);
  const double length = src.clip()->length();
  // In a clip of 180 s, a range of 10 to 500 ends at 180.
  const double end = std::min<double>(loopEnd, length);
  for (;;) {
    co_await engine::NextFrame{};
    // The clip was taken away between two frames, so no range is left to watch.
    if (!src.clip()) co_return;
    // Stopped from outside (rewound to 0): the range is over. Ended at the clip's end: the
    // bound lies past the clip, which counts as reaching it.
    const bool endedAtClipEnd = !src.isPlaying() && src.time() >= length - 1e-6;
    if (!src.isPlaying() && !endedAtClipEnd) co_return;
    if (src.time() < end && !endedAtClipEnd) continue;
    if (!bgmISLOOP()) {
      src.Stop();
      // With the clip cleared, the next FadeToClip skips its fade-out and starts the new music at
      // once.
      src.SetClip(nullptr);
      co_return;
    }
    if (!src.isPlaying()) src.Play();  // a finished source restarts from 0: seek after
    src.SetTime(loopStart);
  }
}

}  // namespace game
