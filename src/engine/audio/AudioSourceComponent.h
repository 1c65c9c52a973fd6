// AudioSourceComponent: an AudioSource that lives on a scene object, for "the audio source on
// this object" (a music player's tracks, an effect pool). The source is made on the running
// audio system when the component is created and released (its sound stopped) when the
// component is destroyed; with playOnAwake and a clip set before Awake it starts by itself.
//
// Threads: main thread only, like every component.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSourceComponent : public Component {
 public:
  AudioSourceComponent() = default;
  explicit AudioSourceComponent(AudioClipPtr clip, bool playOnAwake = false)
      : playOnAwake(playOnAwake) {
    source.SetClip(std::move(clip));
  }

  void Awake() override {
    if (playOnAwake) source.Play();
  }
  void OnDestroy() override { source = AudioSource(AudioSource::Invalid{}); }

  AudioSource source;
  bool playOnAwake = false;
};

}  // namespace engine
