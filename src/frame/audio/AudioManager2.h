// AudioManager2: the game's audio manager. Background music plays on the audio source of the
// manager's own object (through the mixer's "Music" group) with a short fade between clips on
// real time; effects and voices play on two pools of sources (at most 6 each; when all are
// busy the first-created source is stopped and reused). Volumes and the music-loop flag live
// in the preferences under AudioPrefsKeys; every write stores at once.
//
//   SceneSingleton<AudioManager2>::Instance()->PlaySFX("confirmMenu", "", -1);
//
// Clips are loaded by name ("Audio/" + name) from the running audio system and kept, so a
// clip is decoded once. With no audio system every play call does nothing (logged as a
// missing clip). Volumes are clamped to 0..1 (NaN counts as 0) before they are stored or
// reach the mixer. Main thread only.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/audio/AudioSourceComponent.h"
#include "engine/audio/ClipLoad.h"
#include "frame/audio/IAudioManager.h"
#include "frame/core/SceneSingleton.h"

namespace game {

class AudioManager2 final : public SceneSingleton<AudioManager2>, public IAudioManager {
 public:
  static constexpr std::string_view kTypeName = "AudioManager2";
  static constexpr float DEFAULT_VOLUME_VALUE = 0.5f;
  static constexpr float DEFAULT_MUSIC_VALUE = 0.3f;
  /// Length of each half of the music fade (real seconds).
  static constexpr float kFadeSeconds = 0.3f;

  /// Base step, then takes (or adds) the music source and applies the stored volumes, which
  /// writes the defaults on the first run.
  void Awake() override;

  // Stored values ---------------------------------------------------------------------------
  static float musicVolume();
  static void setMusicVolume(float v);
  static float sfxVolume();
  static void setSfxVolume(float v);
  static float voiceVolume();
  static void setVoiceVolume(float v);
  /// True when missing or stored as exactly 1.
  static bool bgmISLOOP();
  static void setBgmISLOOP(bool loop);
  static float AllSoundValue();
  static void setAllSoundValue(float v);

  // IAudioManager ---------------------------------------------------------------------------
  void StopBGM() override;
  void PauseBGM() override;
  /// Mutes or unmutes every source; the stored volumes are kept, and unmuting re-applies them.
  void Mute(bool mute) override;
  /// On stores 0.3 (whatever the level was), off stores 0.
  void MusicOn(bool on) override;
  /// On stores 0.5, off stores 0.
  void EffectOn(bool on) override;
  void PlaySFX(const std::string& name, const std::string& folder, float volume) override;
  /// Plays `clip` once at the stored effects volume; null logs "Not found".
  void PlaySFX(const engine::AudioClipPtr& clip, const std::string& folder = {});
  /// Loads "Audio/" + name (a name with a folder, "MusicData/x_Inst", as it is) and fades to
  /// it; a missing clip logs "Not found BGMusic: " + name.
  void PlayBGMusic(const std::string& name) override;
  /// Nothing when `clip` is already playing. With `fade` the music fades out over 0.3 real
  /// seconds and the new clip fades in over 0.3 (a newer fade replaces a running one).
  void PlayBGMusic(const engine::AudioClipPtr& clip, bool fade);
  void SetBGMLoop(bool loop) override;
  /// Plays the music between `loopStart` and `loopEnd` (seconds of the clip): again and again
  /// while `isLoop`, else once, stopping at `loopEnd`. Both 0 plays the whole clip from 0.
  /// Reversed or negative bounds log an error and change nothing.
  void SetBGMLoop(bool isLoop, float loopStart, float loopEnd);
  void SetAudioSourceSFXMax(int n) override;
  void SetAudioSourceVoiceMax(int n) override;
  void PlayVoiceClip(const std::string& name) override;
  void ChangeMasterVolume(float v) override;
  void ChangeBGMusicVolume(float v) override;
  void ChangeSFXVolume(float v) override;
  void ChangeVoiceVolume(float v) override;
  /// True while muted, or when the three stored volumes are all 0.
  bool IsMute() const override;
  engine::AudioSource* GetAudioSourceVoice() override;
  engine::AudioSource* GetAudioSourceSFX() override;

  /// The clip of folder + name (the channel's folder when `folder` is empty), or null.
  engine::AudioClipPtr LoadClip(AudioChannel channel, const std::string& name, const std::string& folder);
  /// The clip of a resource path, cached (a failure is remembered too).
  engine::AudioClipPtr LoadClipAt(const std::string& path);
  /// The same clip decoding on a worker (a whole song is too long for one frame); done at once
  /// when it is cached or there is no audio (then with no clip).
  engine::ClipLoadPtr LoadClipAtAsync(const std::string& path);
  static std::string GetChannelFolder(AudioChannel channel);
  engine::AudioClipPtr GetBgmClip() const;

  engine::AudioSource& music() { return musicSource_->source; }
  const std::deque<engine::AudioSource>& sfxPool() const { return audioSourcesSFX_; }
  const std::deque<engine::AudioSource>& voicePool() const { return audioSourcesVoices_; }
  int maxSfxSources() const { return maxSfxSources_; }
  int maxVoiceSources() const { return maxVoiceSources_; }

 private:
  engine::AudioSource* TakeSource(std::deque<engine::AudioSource>& pool, int cap, const char* group);
  void ApplyMusicVolume(float scale = 1.0f);
  engine::Routine FadeToClip(engine::AudioClipPtr to);
  engine::Routine SetRangeBGMMusic(bool isLoop, float loopStart, float loopEnd);

  engine::AudioSourceComponent* musicSource_ = nullptr;
  std::deque<engine::AudioSource> audioSourcesSFX_;
  std::deque<engine::AudioSource> audioSourcesVoices_;
  float musicVolumeFactor_ = 1.0f;
  engine::RoutineHandle loopRoutine_;
  engine::RoutineHandle fadeRoutine_;
  int maxSfxSources_ = 6;
  int maxVoiceSources_ = 6;
  bool muted_ = false;
  // Short clips (effects, voices) kept for the run; a long one (a song's music) is held only
  // by what plays it, so it is freed with the scene that played it. A failed name maps to null.
  static constexpr double kKeptClipSeconds = 20.0;
  std::unordered_map<std::string, engine::AudioClipPtr> clips_;
};

}  // namespace game
