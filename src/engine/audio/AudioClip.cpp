#include "engine/audio/AudioClip.h"

#include <cassert>

namespace engine {

AudioClip::AudioClip(std::string name, int channels, int frequency, std::vector<float> samples)
    : name_(std::move(name)),
      channels_(channels),
      frequency_(frequency),
      frames_(channels > 0 ? static_cast<int64_t>(samples.size()) / channels : 0),
      samples_(std::move(samples)) {
  assert((channels_ == 1 || channels_ == 2) && "clips hold mono or stereo samples");
  assert(samples_.size() % static_cast<std::size_t>(channels_) == 0 && "a partial frame");
}

}  // namespace engine
