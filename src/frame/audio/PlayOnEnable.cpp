/*
 * Starts particles before testing `soundFx`, so an empty name skips only the sound, and a missing
 * audio manager leaves the particles playing.
 */
#include "frame/audio/PlayOnEnable.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "frame/audio/AudioManager2.h"

namespace game {

void PlayOnEnable::OnEnable() {
  if (auto* particles = gameObject().GetComponent<engine::ParticleSystem>()) particles->Play();
  if (soundFx.empty()) return;
  if (auto* audio = AudioManager2::Instance()) audio->PlaySFX(soundFx, "", -1);
}

}  // namespace game
