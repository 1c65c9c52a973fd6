/*
 * Plays a list of named clips through the audio manager when fired. Clips are asked for by name on
 * each firing; names that gave none are remembered to keep the log short.
 */
#include "characters/triggers/PlaySoundTrigger.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "frame/audio/AudioManager2.h"

namespace game {

void PlaySoundTrigger::Trigger() {
  AudioManager2* audio = AudioManager2::Instance();
  if (!audio) return;
  for (const std::string& name : listAudioClip) {
    if (name.empty()) continue;
    engine::AudioClipPtr clip = audio->LoadClip(AudioChannel::SFX, name, "");
    if (!clip) {
      // Only the warning is held back: a missing clip is looked up again on the next firing.
      if (std::find(warned_.begin(), warned_.end(), name) == warned_.end()) {
        warned_.push_back(name);
        engine::Log().warn("Sound trigger '{}': no clip \"{}\"", gameObject().name(), name);
      }
      continue;
    }
    audio->PlaySFX(clip);
  }
}

}  // namespace game
