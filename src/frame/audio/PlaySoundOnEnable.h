// PlaySoundOnEnable / PlaySoundOnDisable: play a list of clips through the audio manager when
// the object is enabled (after `timeDelay` game seconds when > 0; never if the object goes
// first) or disabled. The clips are given when the component is added. Main thread only.
#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace game {

class PlaySoundOnEnable final : public engine::Component {
 public:
  explicit PlaySoundOnEnable(std::vector<engine::AudioClipPtr> clips = {}, float delay = 0)
      : listAudioClip(std::move(clips)), timeDelay(delay) {}
  void OnEnable() override;
  void PlayAllClips() const;

  std::vector<engine::AudioClipPtr> listAudioClip;
  float timeDelay = 0;
};

class PlaySoundOnDisable final : public engine::Component {
 public:
  explicit PlaySoundOnDisable(std::vector<engine::AudioClipPtr> clips = {}) : listAudioClip(std::move(clips)) {}
  void OnDisable() override;

  std::vector<engine::AudioClipPtr> listAudioClip;
};

/// Plays each clip once on the manager's effect pool, in order.
void PlayClips(const std::vector<engine::AudioClipPtr>& clips);

}  // namespace game
