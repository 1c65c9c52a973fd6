// IAudioManager: what the game asks of its audio manager (music, effects, voices and the
// stored volumes). AudioManager2 is the one implementation. Main thread only.
#pragma once

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

namespace game {

/// Which folder a clip name is looked up in (every channel uses "Audio/").
enum class AudioChannel : int { Background = 0, Voice = 1, SFX = 2 };

class IAudioManager {
 public:
  virtual ~IAudioManager() = default;

  virtual void StopBGM() = 0;
  virtual void PauseBGM() = 0;
  virtual void Mute(bool mute) = 0;
  virtual void MusicOn(bool on) = 0;
  virtual void EffectOn(bool on) = 0;
  /// Plays the effect "Audio/" + name (or folder + name) once; volume > 0 overrides the stored
  /// effects volume. A missing clip logs "Not found" and plays nothing.
  virtual void PlaySFX(const std::string& name, const std::string& folder, float volume) = 0;
  virtual void PlayBGMusic(const std::string& name) = 0;
  virtual void SetBGMLoop(bool loop) = 0;
  virtual void SetAudioSourceSFXMax(int n) = 0;
  virtual void SetAudioSourceVoiceMax(int n) = 0;
  virtual void PlayVoiceClip(const std::string& name) = 0;
  virtual void ChangeMasterVolume(float v) = 0;
  virtual void ChangeBGMusicVolume(float v) = 0;
  virtual void ChangeSFXVolume(float v) = 0;
  virtual void ChangeVoiceVolume(float v) = 0;
  virtual bool IsMute() const = 0;
  /// A source of the voice or effect pool (never null).
  virtual engine::AudioSource* GetAudioSourceVoice() = 0;
  virtual engine::AudioSource* GetAudioSourceSFX() = 0;
};

}  // namespace game
