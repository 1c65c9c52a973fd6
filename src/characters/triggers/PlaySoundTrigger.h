// PlaySoundTrigger: a DoTrigger that plays every clip of `listAudioClip` as a sound effect
// through the audio manager, in list order, in the same frame. Clips are named as the audio
// manager names effects ("cheeringppl" is "Audio/cheeringppl"); a clip that cannot be found is
// logged once and skipped. Without an audio manager nothing plays. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "frame/views/characters/Triggers.h"

namespace game {

class PlaySoundTrigger : public DoTrigger {
 public:
  std::vector<std::string> listAudioClip;

  void Trigger() override;

 private:
  std::vector<std::string> warned_;
};

}  // namespace game
