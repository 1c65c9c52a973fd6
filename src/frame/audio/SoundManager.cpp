/*
 * Setting flips a stored int and pushes the new state to SoundManager, which turns it into a mixer
 * level. Start reads kSoundKey, so a row's choice is reapplied there only if its settingName is
 * that key.
 */
#include "frame/audio/SoundManager.h"

#include "engine/audio/AudioSystem.h"
#include "platform/prefs/Prefs.h"

namespace game {

void SoundManager::Awake() {
  if (!KeepIfInstance()) return;
  if (!engine::AudioSystem::Exists()) return;
  SFX = engine::AudioSource(engine::Audio());
  if (!mainMixer) mainMixer = &engine::Audio().mixer();
}

void SoundManager::Start() { Sounds(platform::Prefs().GetInt(kSoundKey, 1) == 1); }

void SoundManager::Sounds(bool on) {
  if (mainMixer) mainMixer->SetFloat("Music Volume", on ? 0.0f : -80.0f);
}

void SoundManager::BitSound() {
  // beatCount runs 0, 1, 2, 3, then 0 again; it advances even when the clip is unset.
  const auto& clip = beatCount == 0 ? blip : blop;
  if (clip) SFX.PlayOneShot(clip);
  beatCount = (beatCount + 1) % 4;
}

void Setting::Awake() {
  isOn = platform::Prefs().GetInt(settingName, 1) == 1;
  Show();
}

void Setting::ChangeSetting() {
  isOn = !isOn;
  Show();
  platform::Prefs().SetInt(settingName, isOn ? 1 : 0);
  if (auto* sounds = SoundManager::Instance()) sounds->Sounds(isOn);
}

void Setting::Show() const {
  if (on) on->SetActive(isOn);
  if (off) off->SetActive(!isOn);
}

}  // namespace game
