/*
 * Both components hand their clip lists to one shared helper, which plays nothing when there is no
 * audio manager.
 */
#include "frame/audio/PlaySoundOnEnable.h"

#include "frame/audio/AudioManager2.h"
#include "frame/core/DelayedCall.h"

namespace game {

void PlayClips(const std::vector<engine::AudioClipPtr>& clips) {
  auto* audio = AudioManager2::Instance();
  if (!audio) return;
  for (const auto& clip : clips) audio->PlaySFX(clip);
}

void PlaySoundOnEnable::OnEnable() {
  // Zero must bypass the routine, which would wait for a later frame even then.
  if (timeDelay > 0)
    StartRoutine(DelayedCall::Run(timeDelay, [this] { PlayAllClips(); }));
  else
    PlayAllClips();
}

void PlaySoundOnEnable::PlayAllClips() const { PlayClips(listAudioClip); }

void PlaySoundOnDisable::OnDisable() { PlayClips(listAudioClip); }

}  // namespace game
