// SoundManager and Setting: a mixer switch and its settings row. SoundManager sets the mixer
// parameter "Music Volume" to 0 dB (on) or -80 dB (off) and plays a two-tone beat (`BitSound`:
// blip, then blop three times, repeating) on a source of its own. The music of the audio
// manager plays through that group, so the switch silences it; effects and voices do not.
// Setting shows `on` or `off` by the int stored under its key (default 1) and flips it.
// Main thread only.
#pragma once

#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "frame/core/SceneSingleton.h"

namespace game {

class SoundManager final : public SceneSingleton<SoundManager> {
 public:
  static constexpr std::string_view kTypeName = "SoundManager";
  /// The preference key Start reads (int, 1 = on; missing = on).
  static constexpr std::string_view kSoundKey = "Sound";

  /// Base step, then its own source and the running audio system's mixer.
  void Awake() override;
  /// Applies the stored switch.
  void Start() override;
  void Sounds(bool on);
  void BitSound();

  engine::AudioSource SFX{engine::AudioSource::Invalid{}};
  engine::AudioMixer* mainMixer = nullptr;
  engine::AudioClipPtr blip;
  engine::AudioClipPtr blop;
  int beatCount = 0;
};

class Setting final : public engine::Component {
 public:
  Setting(std::string key, engine::GameObject* onObject, engine::GameObject* offObject)
      : settingName(std::move(key)), on(onObject), off(offObject) {}
  /// Reads the stored switch and shows `on` or `off`.
  void Awake() override;
  /// Flips, shows, stores 1 or 0 and switches the shared SoundManager.
  void ChangeSetting();

  std::string settingName;
  engine::GameObject* on = nullptr;
  engine::GameObject* off = nullptr;
  bool isOn = true;

 private:
  void Show() const;
};

}  // namespace game
